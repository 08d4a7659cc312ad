// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEventPoint>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <functional>

class PaintBox;
class QEvent;
class QWidget;
class QWindow;
class QPointingDevice;

// One wait at a time. In a browser the program's stack goes away to the page while it waits (a
// stage of a calm picture, a box's loop), and the browser goes on calling in with the child's
// input: handled then, a handler that waits in turn would find the one place for a waiting stack
// taken. So every key, click and touch that comes while a wait is away is kept, in order, and put
// into the window system's queue once the stack is back: at the end of a calm build (where the
// desktop handles what was typed meanwhile) or, after any other wait, as soon as it has returned.
// A box's own input goes to it while it is open: its loop is the wait then, and Qt keeps the rest
// of the program from the child until it closes.
class HeldInput : public QObject
{
    Q_OBJECT

public:
    // Whether a wait has the stack away now.
    using Waiting = std::function<bool()>;
    // Asks for release() to be called again soon, from the browser's own loop.
    using Retry = std::function<void()>;

    HeldInput(PaintBox *picture, Waiting waiting, Retry retry);
    ~HeldInput() override;

    static HeldInput *instance() { return s_instance; }

    // Whether input that comes now is kept for later.
    bool holding() const;
    // Keeps a press of CONTROL that reached the program another way (a page element of Qt's, as
    // a screen reader presses it) as a click in its middle, in turn with the rest.
    void holdPress(QWidget *control);
    // Puts what was kept into the window system's queue, unless a wait other than a box's is
    // still away; false then.
    bool release();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Held
    {
        QPointer<QWindow> window;
        int type = 0;
        // The window system's time of it, which it comes back from the queue with.
        quint64 timestamp = 0;
        int modifiers = 0;
        // A key's
        int key = 0;
        QString text;
        bool autoRepeat = false;
        ushort count = 1;
        // A mouse button's
        QPointF local;
        QPointF global;
        int buttons = 0;
        int button = 0;
        // A touch's
        const QPointingDevice *device = nullptr;
        QList<QEventPoint> points;
    };

    void keep(const Held &held);

    static HeldInput *s_instance;
    Waiting m_waiting;
    Retry m_retry;
    QList<Held> m_held;
    // What was put into the queue and has not come back yet, by its time and kind (Qt sends a
    // move of the same time before a press elsewhere).
    struct Queued
    {
        quint64 timestamp = 0;
        int type = 0;
        bool operator==(const Queued &) const = default;
    };
    mutable QList<Queued> m_queued;
    quint64 m_lastTimestamp = 0;
    // Whether the last press was kept, and with it the double click Qt makes of it.
    bool m_pressKept = false;
};
