// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/PaintBox.h"

#include <QEventLoop>
#include <QPainter>
#include <QTimer>

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent)
{ }

// A paint that returns flushes the stage to the screen; the wait then runs a nested event loop
// that excludes user input, so paints and window-system events go on while keys and clicks stay
// queued, in order, until the build is over.
void PaintBox::Repaint()
{
    if (isBuilding())
        return;
    bool staged = false;
    for (int stage = 1;; ++stage) {
        m_stage = stage;
        m_stop = {};
        repaint();
        const PicturePainter::Stop stop = m_stop;
        if (stop.pauseMilliseconds <= 0)
            break;
        staged = true;
        emit stageShown(stage);
        wait(m_pauseOverride.value_or(stop.pauseMilliseconds));
        if (!stop.more)
            break;
    }
    m_stage = 0;
    if (staged)
        emit built();
}

void PaintBox::draw(const picture::PicturePlan &plan)
{
    if (!m_painter)
        return;
    PicturePainter painter(*m_painter, logicalDpiY());
    if (isBuilding()) {
        m_stop = painter.play(plan, m_stage);
        return;
    }
    // Qt asked for this paint (the area was uncovered or resized). A staged picture starts its
    // build over from the first stage, as soon as this paint has returned.
    if (painter.play(plan, 1).pauseMilliseconds > 0 && !m_replayQueued) {
        m_replayQueued = true;
        QMetaObject::invokeMethod(this, &PaintBox::replay, Qt::QueuedConnection);
    }
}

void PaintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_painter = &painter;
    emit Paint();
    m_painter = nullptr;
}

void PaintBox::replay()
{
    m_replayQueued = false;
    Repaint();
}

void PaintBox::wait(int milliseconds)
{
    if (s_canWait && !s_canWait())
        return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(milliseconds);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
