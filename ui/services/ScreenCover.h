// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QScreen>

#include <functional>

class QWidget;

// Keeps a frameless window covering its screen, above any panel: full screen, which covers a
// desktop's panels as a frameless maximised window does on the classic desktop, also when the
// screen changes size or the window moves to another screen. Each time, the window's content is
// placed for the screen's width.
class ScreenCover : public QObject
{
public:
    using PlaceContent = std::function<void(int screenWidth)>;

    ScreenCover(QWidget *window, PlaceContent placeContent);

    // Shows the window full screen on the primary screen.
    void show();
    // From now on the window follows its screen.
    void follow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followScreen(QScreen *screen);
    void coverScreen();

    QWidget *m_window;
    PlaceContent m_placeContent;
    QPointer<QScreen> m_screen;
    bool m_fullScreenAfterFrame = false;
};
