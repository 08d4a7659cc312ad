// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/services/StartUpMessages.h"

#include "ui/services/Translation.h"

#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

// Qt's messages go to a handler that keeps them in static members, since a plain function pointer
// carries no object. Releasing restores the earlier handler and sends them on in order. A fatal
// message before that ends the process, naming the display settings gathered here.
StartUpMessages::StartUpMessages(int argc, char **argv)
{
    // What the program was given to reach a display, to say which one it could not reach.
    QList<QByteArray> given;
    // An option that comes last, without a value, is skipped; -display :1 is kept as -display
    // ':1'.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "-display") == 0)
            given << QByteArray(argv[i]) + " '" + argv[i + 1] + "'";
    for (const char *variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
        if (qEnvironmentVariableIsSet(variable))
            given << QByteArray(variable) + "=" + qgetenv(variable);
    s_display = given.join(", ");
    s_previous = qInstallMessageHandler(&StartUpMessages::handle);
}

StartUpMessages::~StartUpMessages()
{
    release();
}

void StartUpMessages::release()
{
    // Null once released, so the destructor's call after an explicit release does nothing.
    if (!s_previous)
        return;
    // Restored before the loop, or the messages sent there would be held again.
    qInstallMessageHandler(s_previous);
    s_previous = nullptr;
    const auto held = std::exchange(s_held, {});
    for (const Held &message : held)
        qt_message_output(message.type,
                          QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                          message.message);
}

void StartUpMessages::handle(QtMsgType type, const QMessageLogContext &context,
                             const QString &message)
{
    if (type != QtFatalMsg) {
        // The category is copied because the context's pointer may not outlive this call.
        s_held.append({type, QByteArray(context.category), message});
        return;
    }
    const QString said = Translation::text(
        "StartUpMessages",
        QT_TRANSLATE_NOOP("StartUpMessages", "contafila: cannot reach the graphical desktop (%1)"));
    std::fprintf(stderr, "%s\n",
                 said.arg(QString::fromLocal8Bit(s_display.isEmpty() ? "?" : s_display))
                     .toLocal8Bit()
                     .constData());
    // Returning would let Qt abort; destructors are skipped, so held messages stay unprinted.
    std::_Exit(1);
}
