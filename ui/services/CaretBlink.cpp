// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/services/CaretBlink.h"

#include <QApplication>
#include <QEvent>
#include <QStyleHints>

CaretBlink::CaretBlink(QObject *parent)
    : QObject(parent)
    , m_flashTime(QGuiApplication::styleHints()->cursorFlashTime())
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(BlinkingSpan);
    connect(&m_rest, &QTimer::timeout, this, &CaretBlink::stop);
    qApp->installEventFilter(this);
    start();
}

CaretBlink::~CaretBlink()
{
    QApplication::setCursorFlashTime(m_flashTime);
}

bool CaretBlink::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        start();
        break;
    default:
        break;
    }
    return false;
}

// Text fields follow the flash time as it changes: zero leaves the caret shown, without a timer.
void CaretBlink::start()
{
    if (!m_blinking) {
        m_blinking = true;
        QApplication::setCursorFlashTime(m_flashTime);
    }
    m_rest.start();
}

void CaretBlink::stop()
{
    m_blinking = false;
    QApplication::setCursorFlashTime(0);
}
