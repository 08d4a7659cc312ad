// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// While the application object connects to its display, Qt's messages are held. A display that
// cannot be reached (a wrong DISPLAY or WAYLAND_DISPLAY, an unknown platform, a server that dies
// during start-up) makes Qt end the process with a fatal message and a core dump, suggesting to
// reinstall; here it ends with one line of the program's own, in Italian and English, and exit
// status 1. Once connected, the held messages go out as they came.
class StartUpMessages
{
public:
    StartUpMessages(int argc, char **argv);
    ~StartUpMessages();

    // The display is reached: the held messages go out, and Qt's own handler is back.
    void release();

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    static inline QtMessageHandler s_previous = nullptr;
    static inline QByteArray s_display;
    struct Held
    {
        QtMsgType type;
        QByteArray category;
        QString message;
    };
    static inline QList<Held> s_held;
};
