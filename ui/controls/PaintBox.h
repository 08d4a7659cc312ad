// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/PictureStep.h"
#include "ui/controls/PicturePainter.h"

#include <QWidget>

#include <optional>

// The picture area. It paints no background of its own; whoever handles Paint draws a plan.
// A plan with pauses is shown stage by stage: each stage is painted and stays on screen for its
// pause, while user input waits in the queue.
class PaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit PaintBox(QWidget *parent = nullptr);

    // Paints the area now and returns when the whole picture is shown, pauses included.
    void Repaint();
    // Only valid while Paint is being handled.
    void draw(const picture::PicturePlan &plan);

    bool isBuilding() const { return m_stage > 0; }

    // Waits this long after each stage instead of the plan's own pause; for tests and benchmarks
    // that need many staged pictures quickly.
    void setPauseOverride(std::optional<int> milliseconds) { m_pauseOverride = milliseconds; }

    // A stage's pause waits in a local event loop that leaves user input queued. A platform
    // where such a loop cannot always wait says when it can; when it cannot, the stage is shown
    // without its pause.
    using CanWait = bool (*)();
    static void setCanWait(CanWait canWait) { s_canWait = canWait; }

signals:
    void Paint();
    // A stage has been painted and is about to stay on screen for its pause.
    void stageShown(int stage);
    // A picture shown stage by stage is complete, and the input it held is handled next.
    void built();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void replay();
    static void wait(int milliseconds);

    QPainter *m_painter = nullptr;
    int m_stage = 0;
    PicturePainter::Stop m_stop;
    bool m_replayQueued = false;
    std::optional<int> m_pauseOverride;
    static inline CanWait s_canWait = nullptr;
};
