// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/CloseRequests.h"

#include "ui/platform/Application.h"

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

// Only sends the request; the 0 makes the server create the atom if it does not exist yet.
xcb_intern_atom_cookie_t askAtom(xcb_connection_t *connection, const char *name)
{
    return xcb_intern_atom(connection, 0, static_cast<quint16>(qstrlen(name)), name);
}

// Blocks until the answer to askAtom's request is there. The caller owns an xcb reply and must
// free it; a failed request gives 0, which is no valid atom.
quint32 atom(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const quint32 value = reply ? reply->atom : 0;
    free(reply);
    return value;
}

} // namespace

CloseRequests::CloseRequests(QWidget *window)
    : m_window(window)
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    // Both questions go out before either answer is awaited: one round trip to the server.
    const auto protocols = askAtom(x11->connection(), "WM_PROTOCOLS");
    const auto deleteWindow = askAtom(x11->connection(), "WM_DELETE_WINDOW");
    m_protocols = atom(x11->connection(), protocols);
    m_deleteWindow = atom(x11->connection(), deleteWindow);
    qApp->installNativeEventFilter(this);
}

CloseRequests::~CloseRequests()
{
    // qApp is null once the application object is gone, and then there is nothing to unregister
    // from.
    if (qApp)
        qApp->removeNativeEventFilter(this);
}

bool CloseRequests::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    // With no modal box open, the request goes on to Qt, which closes the window in the normal
    // way.
    if (eventType != "xcb_generic_event_t" || !QApplication::activeModalWidget())
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks events sent by another client, so it is masked off before the type is
    // compared.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *client = static_cast<const xcb_client_message_event_t *>(message);
    // A close request carries WM_PROTOCOLS as its type and WM_DELETE_WINDOW in its first 32-bit
    // word.
    if (client->format != 32 || client->type != m_protocols
        || client->data.data32[0] != m_deleteWindow || client->window != m_window->winId())
        return false;
    Application::Terminate();
    return true;
}
