// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/services/ScreenCover.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

ScreenCover::ScreenCover(QWidget *window, PlaceContent placeContent)
    : QObject(window)
    , m_window(window)
    , m_placeContent(std::move(placeContent))
{ }

// The geometry is set as well, because without a window manager a state alone does not size the
// window.
void ScreenCover::show()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_window->setGeometry(screen->geometry());
    m_window->showFullScreen();
}

void ScreenCover::follow()
{
    QWindow *window = m_window->windowHandle();
    followScreen(window->screen());
    connect(window, &QWindow::screenChanged, this, &ScreenCover::followScreen);
    // A Wayland compositor whose output under the window goes away moves the window to another
    // as an ordinary one: the window asks for full screen again there, once it has drawn a frame
    // in its new state (weston takes a request made before that frame for the state it has).
    // Minimised is the child's choice.
    connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state == Qt::WindowFullScreen || state == Qt::WindowMinimized)
            return;
        m_fullScreenAfterFrame = true;
        m_window->update();
    });
    m_window->installEventFilter(this);
}

// A screen that changes size (a projector plugged in, the resolution lowered) or goes away, so
// that the window moves to another, leaves the window covering the screen it is on, with its
// content placed as start-up would place it on that screen: no control is left off the screen.
void ScreenCover::followScreen(QScreen *screen)
{
    if (!screen)
        return;
    if (screen != m_screen) {
        if (m_screen)
            disconnect(m_screen, &QScreen::geometryChanged, this, nullptr);
        m_screen = screen;
        connect(screen, &QScreen::geometryChanged, this, [this] { coverScreen(); });
    }
    coverScreen();
}

void ScreenCover::coverScreen()
{
    const QRect screen = m_screen->geometry();
    if (m_window->geometry() != screen)
        m_window->setGeometry(screen);
    if (!m_window->isFullScreen())
        m_window->showFullScreen();
    m_placeContent(screen.width());
}

// Queued, the request follows the frame this paint is part of.
bool ScreenCover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Paint && m_fullScreenAfterFrame) {
        m_fullScreenAfterFrame = false;
        QMetaObject::invokeMethod(this, &ScreenCover::coverScreen, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
