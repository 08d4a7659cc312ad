// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;

// Tells a screen reader one sentence at a time. With Qt 6.8 or later it sends Qt's announcement
// event from the window, which Qt's bridges carry to AT-SPI, UI Automation and macOS; before,
// it is a notification that shows itself with the sentence in a label. Either way it has no
// size, draws nothing and takes no input, so a sighted user never sees it.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    // How a sentence may interrupt what the screen reader is saying.
    enum class Urgency { Polite, Assertive };

    explicit Announcer(QWidget *parent);

    void say(const QString &sentence, Urgency urgency = Urgency::Polite);

signals:
    // Each sentence as it is said, for a page that speaks them itself.
    void said(const QString &sentence, Urgency urgency);

private:
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QLabel *m_text = nullptr;
#endif
};
