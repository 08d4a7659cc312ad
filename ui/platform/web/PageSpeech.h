// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class Announcer;

// Qt gives a browser no accessibility tree, so a screen reader there (ChromeVox, VoiceOver,
// TalkBack) hears what a desktop one would from a live region of the page: the window's
// announcements, a box's text when it opens, and the name and description of the control the
// keyboard reaches.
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

    Announcer *m_announcer;
};
