// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/web/HeldInput.h"

#include "ui/controls/PaintBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

// Watches the whole application's input and, while the picture is building, copies key and mouse
// button events from the window system into one list and swallows them. When the picture signals
// that it is built, the list goes back through Qt's event queue in the order it came. Those events
// pass this same filter again, so input that comes back during a further build is kept once more.
HeldInput::HeldInput(PaintBox *picture)
    : QObject(picture)
    , m_picture(picture)
{
    QCoreApplication::instance()->installEventFilter(this);
    connect(picture, &PaintBox::built, this, &HeldInput::buildOver);
}

bool HeldInput::eventFilter(QObject *watched, QEvent *event)
{
    // Events the program sends itself are not spontaneous and go through even during a build.
    if (!event->spontaneous())
        return false;
    switch (event->type()) {
    // Only swallowed, not kept: the key press that follows is what goes into the list.
    case QEvent::ShortcutOverride:
        // Taken by the focused control for now, so that no shortcut acts before its key.
        if (!m_picture->isBuilding())
            return false;
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (!m_picture->isBuilding())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        Held held;
        held.window = QGuiApplication::focusWindow();
        held.type = key->type();
        held.key = key->key();
        held.modifiers = key->modifiers();
        held.text = key->text();
        held.autoRepeat = key->isAutoRepeat();
        held.count = key->count();
        m_held.append(held);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // One click is seen here for the native window and again for the widget under it; keeping
        // only the widget's stores it once.
        if (!watched->isWidgetType() || !m_picture->isBuilding())
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        Held held;
        held.window = static_cast<QWidget *>(watched)->window()->windowHandle();
        held.type = mouse->type();
        // Relative to the top-level window, to match the window handle kept with it, and not to
        // the widget that was clicked.
        held.local = mouse->scenePosition();
        held.global = mouse->globalPosition();
        held.buttons = mouse->buttons();
        held.button = mouse->button();
        held.modifiers = mouse->modifiers();
        m_held.append(held);
        return true;
    }
    default:
        break;
    }
    return false;
}

// Queued, not delivered here (Qt for WebAssembly delivers the window system's events at once by
// default): the build's handler goes on to its end first, as on a desktop.
void HeldInput::buildOver()
{
    // The list is emptied before the loop, so input kept from here on starts a new list and cannot
    // change the one being walked.
    const QList<Held> held = std::exchange(m_held, {});
    for (const Held &input : held) {
        // Null when no window had the focus at a key, or when the window has been destroyed since;
        // that input is dropped.
        if (!input.window)
            continue;
        const auto type = QEvent::Type(input.type);
        const auto modifiers = Qt::KeyboardModifiers(input.modifiers);
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease)
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                input.window, type, input.key, modifiers, input.text, input.autoRepeat,
                input.count);
        else
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                input.window, input.local, input.global, Qt::MouseButtons(input.buttons),
                Qt::MouseButton(input.button), type, modifiers);
    }
}
