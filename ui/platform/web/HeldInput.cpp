// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/web/HeldInput.h"

#include "ui/controls/PaintBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QScreen>
#include <QTouchEvent>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <utility>

namespace {

// The window system speaks in the screen's own pixels, which Qt's scale for a small screen
// (ScreenFit) makes other than the window's; the page's screen starts at its origin.
qreal nativeScale(const QWindow *window)
{
    const QPlatformWindow *platform = window->handle();
    return platform && platform->devicePixelRatio() > 0
        ? window->devicePixelRatio() / platform->devicePixelRatio()
        : 1.0;
}

} // namespace

HeldInput *HeldInput::s_instance = nullptr;

HeldInput::HeldInput(PaintBox *picture, Waiting waiting, Retry retry)
    : QObject(picture)
    , m_waiting(std::move(waiting))
    , m_retry(std::move(retry))
{
    s_instance = this;
    QCoreApplication::instance()->installEventFilter(this);
    connect(picture, &PaintBox::built, this, &HeldInput::release);
}

HeldInput::~HeldInput()
{
    if (s_instance == this)
        s_instance = nullptr;
}

// While a box is open its loop is the wait, and what the child does goes to the box; Qt keeps
// it from the window below. Otherwise input waits while a wait is away, and after it, until
// what was kept before it has been handled: it would overtake that.
bool HeldInput::holding() const
{
    if (QApplication::activeModalWidget())
        return false;
    if (m_waiting() || !m_held.isEmpty())
        return true;
    // What was put into the queue and is not handled yet; what Qt dropped (a click on a window
    // below a box) is gone once the queue is empty.
    if (!m_queued.isEmpty() && !QWindowSystemInterface::windowSystemEventsQueued())
        m_queued.clear();
    return !m_queued.isEmpty();
}

// Taken as the window system hands it to a window, before Qt makes mouse clicks of touches or
// finds the control under them.
bool HeldInput::eventFilter(QObject *watched, QEvent *event)
{
    if (!event->spontaneous())
        return false;
    // What was kept, coming back from the queue, and mouse clicks Qt makes of touches it let
    // through.
    if (event->isInputEvent()) {
        const auto *input = static_cast<QInputEvent *>(event);
        const Queued queued {input->timestamp(), int(event->type())};
        if (event->type() == QEvent::ShortcutOverride) {
            if (m_queued.contains(Queued {queued.timestamp, QEvent::KeyPress}))
                return false;
        } else if (m_queued.removeOne(queued)) {
            if (event->type() == QEvent::MouseButtonPress)
                m_pressKept = false;
            return false;
        }
        m_lastTimestamp = std::max(m_lastTimestamp, input->timestamp());
        if (input->device() && input->device()->type() == QInputDevice::DeviceType::TouchScreen
            && (event->type() == QEvent::MouseButtonPress
                || event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove
                || event->type() == QEvent::MouseButtonDblClick))
            return false;
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride) {
        // Taken by the focused control for now, so that no shortcut acts before its key.
        if (!holding())
            return false;
        event->accept();
        return true;
    }
    auto *window = qobject_cast<QWindow *>(watched);
    if (!window)
        return false;
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (!holding())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        Held held;
        held.window = window;
        held.type = type;
        held.timestamp = key->timestamp();
        held.key = key->key();
        held.modifiers = key->modifiers();
        held.text = key->text();
        held.autoRepeat = key->isAutoRepeat();
        held.count = key->count();
        keep(held);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        if (type == QEvent::MouseButtonPress)
            m_pressKept = holding();
        if (!holding())
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        Held held;
        held.window = window;
        held.type = type;
        held.timestamp = mouse->timestamp();
        held.local = mouse->position();
        held.global = mouse->globalPosition();
        held.buttons = mouse->buttons();
        held.button = mouse->button();
        held.modifiers = mouse->modifiers();
        keep(held);
        return true;
    }
    // Qt makes a double click of a press that follows another soon: kept with its press, and
    // made again when the press comes back. Moves change nothing the child sees while the
    // program waits.
    case QEvent::MouseButtonDblClick:
        return m_pressKept;
    case QEvent::MouseMove:
        return holding();
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        if (!holding())
            return false;
        const auto *touch = static_cast<QTouchEvent *>(event);
        Held held;
        held.window = window;
        held.type = type;
        held.timestamp = touch->timestamp();
        held.modifiers = touch->modifiers();
        held.device = touch->pointingDevice();
        held.points = touch->points();
        keep(held);
        return true;
    }
    default:
        break;
    }
    return false;
}

void HeldInput::holdPress(QWidget *control)
{
    QWidget *top = control->window();
    if (!top->windowHandle())
        return;
    const QPointF local = control->mapTo(top, QPointF(control->rect().center()));
    const QPointF global = control->mapToGlobal(QPointF(control->rect().center()));
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        Held held;
        held.window = top->windowHandle();
        held.type = type;
        held.timestamp = m_lastTimestamp;
        held.local = local;
        held.global = global;
        held.buttons = type == QEvent::MouseButtonPress ? int(Qt::LeftButton) : 0;
        held.button = Qt::LeftButton;
        keep(held);
    }
}

void HeldInput::keep(const Held &held)
{
    m_held.append(held);
    if (m_held.size() == 1 && m_retry)
        m_retry();
}

// Queued, not delivered here: the handler that is running goes on to its end first, and takes
// what was kept where it lets pending events run, as on the desktop.
bool HeldInput::release()
{
    if (m_held.isEmpty())
        return true;
    // A box's loop takes what was kept before it opened, as the desktop's does.
    if (m_waiting() && !QApplication::activeModalWidget()) {
        if (m_retry)
            m_retry();
        return false;
    }
    const QList<Held> held = std::exchange(m_held, {});
    for (const Held &input : held) {
        if (!input.window)
            continue;
        m_queued.append(Queued {input.timestamp, input.type});
        const auto type = QEvent::Type(input.type);
        const auto modifiers = Qt::KeyboardModifiers(input.modifiers);
        const qreal scale = nativeScale(input.window);
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                input.window, input.timestamp, type, input.key, modifiers, input.text,
                input.autoRepeat, input.count);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                input.window, input.timestamp, input.local * scale, input.global * scale,
                Qt::MouseButtons(input.buttons), Qt::MouseButton(input.button), type, modifiers);
            break;
        default: {
            QList<QWindowSystemInterface::TouchPoint> points;
            const QScreen *screen = input.window->screen();
            const QRectF area = screen ? QRectF(screen->geometry()) : QRectF(0, 0, 1, 1);
            for (const QEventPoint &point : input.points) {
                QWindowSystemInterface::TouchPoint touch;
                touch.id = point.id();
                touch.state = point.state();
                touch.pressure = point.pressure();
                QSizeF size = point.ellipseDiameters();
                if (size.isEmpty())
                    size = QSizeF(1, 1);
                touch.area = QRectF(QPointF(), size * scale);
                touch.area.moveCenter(point.globalPosition() * scale);
                touch.normalPosition
                    = QPointF((point.globalPosition().x() - area.left()) / area.width(),
                              (point.globalPosition().y() - area.top()) / area.height());
                points.append(touch);
            }
            QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::AsynchronousDelivery>(
                input.window, input.timestamp, input.device, points, modifiers);
            break;
        }
        }
    }
    return true;
}
