// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/web/BoxFocus.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>

namespace {

void onFocusOut(emscripten::val)
{
    BoxFocus::focusLeft();
}

// A press on a window the box blocks would move the page's focus off the box, to the page itself
// where that window takes none (Chromium): the keys that came before the box took it back went
// nowhere (Enter straight after a click beside the box did not close it). The press keeps the
// focus where it is; Qt has its pointer events all the same, and leaves them to the box.
void onMouseDown(emscripten::val event)
{
    if (!QApplication::activeModalWidget())
        return;
    const emscripten::val path = event.call<emscripten::val>("composedPath");
    if (path["length"].as<int>() == 0)
        return;
    const emscripten::val target = path[0];
    if (target["closest"].isUndefined())
        return;
    if (!target.call<emscripten::val>("closest", emscripten::val(".qt-window.blocked")).isNull())
        event.call<void>("preventDefault");
}

} // namespace

EMSCRIPTEN_BINDINGS(contafila_box_focus)
{
    emscripten::function("contafilaFocusOut", &onFocusOut);
    emscripten::function("contafilaMouseDown", &onMouseDown);
}

BoxFocus::BoxFocus(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
    emscripten::val::global("document")
        .call<void>("addEventListener", emscripten::val("focusout"),
                    emscripten::val::module_property("contafilaFocusOut"), true);
    emscripten::val::global("document")
        .call<void>("addEventListener", emscripten::val("mousedown"),
                    emscripten::val::module_property("contafilaMouseDown"), true);
}

bool BoxFocus::eventFilter(QObject *watched, QEvent *event)
{
    // A box is modal only once it is all shown: whatever another window does meanwhile, the box
    // ends up on top with the focus.
    if (event->type() == QEvent::Show && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isModal()) {
        QMetaObject::invokeMethod(this, &BoxFocus::takeBack, Qt::QueuedConnection);
        // And once the page has drawn the frame it shows in: what the page does to the windows'
        // order as it activates one comes with that frame.
        emscripten_request_animation_frame(
            [](double, void *) -> EM_BOOL {
                takeBack();
                return EM_FALSE;
            },
            nullptr);
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::WindowActivate) {
        const QWidget *box = QApplication::activeModalWidget();
        auto *window = qobject_cast<QWindow *>(watched);
        if (box && window && window != box->windowHandle())
            QMetaObject::invokeMethod(this, &BoxFocus::takeBack, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

// Once the page has moved the focus (a focusout comes before it lands), the box takes it back if
// it lost it.
void BoxFocus::focusLeft()
{
    if (!QApplication::activeModalWidget())
        return;
    static bool pending = false;
    if (pending)
        return;
    pending = true;
    emscripten_async_call(
        [](void *) {
            pending = false;
            takeBack();
        },
        nullptr, 0);
}

void BoxFocus::takeBack()
{
    QWidget *box = QApplication::activeModalWidget();
    if (!box || !box->windowHandle())
        return;
    box->raise();
    box->activateWindow();
    box->windowHandle()->requestActivate();
}
