// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <emscripten/em_types.h>

class Announcer;

// A screen reader in a browser (ChromeVox, VoiceOver, TalkBack, Orca) hears what a desktop one
// would say of the window from a live region of the page: the window's announcements, a box's
// text when it opens, and the name and description of the control the keyboard reaches (the
// page's focus stays on the window's canvas, whichever control has Qt's).
class PageSpeech : public QObject
{
    Q_OBJECT

public:
    // Says what ANNOUNCER says, and what the boxes and the controls reached by the keyboard do.
    explicit PageSpeech(Announcer *announcer);

    // The sentences the live region keeps, the newest last.
    static constexpr int Kept = 4;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void say(const QString &sentence);
    static EM_BOOL nextFrame(double time, void *);
    static void addLine(const QString &sentence);

    // What was said and is not yet in the region, and the frames it still waits for.
    static QStringList s_waiting;
    static int s_framesLeft;
};
