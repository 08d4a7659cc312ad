// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

// The caret blinks at the desktop's flash time while the child is at work, and stops, shown,
// after a spell without input, as the desktop's own text fields do; the idle program then runs no
// timer at all. Any key or click starts it blinking again.
class CaretBlink : public QObject
{
    Q_OBJECT

public:
    static constexpr int BlinkingSpan = 10000;

    explicit CaretBlink(QObject *parent = nullptr);
    ~CaretBlink() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start();
    void stop();

    int m_flashTime;
    bool m_blinking = false;
    QTimer m_rest;
};
