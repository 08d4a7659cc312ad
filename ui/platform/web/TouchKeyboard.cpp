// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/web/TouchKeyboard.h"

#include "ui/platform/web/PageFit.h"
#include "ui/platform/web/PageNames.h"
#include "ui/platform/web/TouchKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

TouchKeyboard *TouchKeyboard::s_instance = nullptr;

namespace {

val field()
{
    return val::global("document").call<val>("getElementById", val(PageNames::TouchFieldId));
}

// The page's keys go back to the window Qt draws, or to the box open over it: activating the
// window below would raise it over the box.
void focusWindow(QWidget *control, QWidget *box = nullptr)
{
    QWidget *top = box ? box : QApplication::activeModalWidget();
    if (!top)
        top = control->window();
    if (QWindow *window = top->windowHandle())
        window->requestActivate();
}

// Keys go where the system's keys go, in the same queue, so that keys typed while the rows are
// drawn one by one wait for the drawing as the keyboard's do.

void sendKey(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        return;
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
}

void onFocus(val)
{
    TouchKeyboard::focused();
}

// What the field holds is taken once a composition is over (a keyboard that composes shows its
// text in the field meanwhile): taken earlier, its text would come again with the commit.
void take(val target, bool pasted)
{
    const QString text = QString::fromStdString(target["value"].as<std::string>());
    target.set("value", std::string());
    if (pasted)
        TouchKeyboard::pasted(text);
    else
        TouchKeyboard::typed(text);
}

void onInput(val event)
{
    if (event["isComposing"].as<bool>())
        return;
    const std::string kind
        = event["inputType"].isUndefined() ? std::string() : event["inputType"].as<std::string>();
    take(event["target"], kind.rfind("insertFromPaste", 0) == 0);
}

void onCompositionEnd(val event)
{
    take(event["target"], false);
}

void onKeyDown(val event)
{
    const int modifiers = (event["altKey"].as<bool>() ? int(Qt::AltModifier) : 0)
        | (event["ctrlKey"].as<bool>() ? int(Qt::ControlModifier) : 0)
        | (event["shiftKey"].as<bool>() ? int(Qt::ShiftModifier) : 0);
    if (TouchKeyboard::pressed(QString::fromStdString(event["key"].as<std::string>()), modifiers))
        event.call<void>("preventDefault");
}

} // namespace

EMSCRIPTEN_BINDINGS(contafila_touch_keyboard)
{
    emscripten::function("contafilaFieldFocus", &onFocus);
    emscripten::function("contafilaFieldInput", &onInput);
    emscripten::function("contafilaFieldCompositionEnd", &onCompositionEnd);
    emscripten::function("contafilaFieldKeyDown", &onKeyDown);
}

TouchKeyboard::TouchKeyboard(QLineEdit *answerBox)
    : QObject(answerBox)
    , m_edit(answerBox)
{
    s_instance = this;
    const val document = val::global("document");
    if (field().isNull()) {
        val input = document.call<val>("createElement", val("input"));
        input.set("id", val(PageNames::TouchFieldId));
        input.set("type", val("text"));
        input.set("inputMode", val("numeric"));
        input.call<void>("setAttribute", val("enterkeyhint"), val("done"));
        input.call<void>("setAttribute", val("autocomplete"), val("off"));
        input.call<void>("setAttribute", val("aria-hidden"), val("true"));
        // Invisible, at least 16 pixels high so that no phone zooms in, above Qt's windows, and
        // not there until the answer box is.
        input.call<void>("setAttribute", val("style"),
                         val("position:fixed;z-index:2147483647;opacity:0;border:0;padding:0;"
                             "margin:0;font-size:16px;display:none"));
        input.call<void>("addEventListener", val("focus"),
                         val::module_property("contafilaFieldFocus"));
        input.call<void>("addEventListener", val("input"),
                         val::module_property("contafilaFieldInput"));
        input.call<void>("addEventListener", val("compositionend"),
                         val::module_property("contafilaFieldCompositionEnd"));
        input.call<void>("addEventListener", val("keydown"),
                         val::module_property("contafilaFieldKeyDown"));
        document["body"].call<void>("appendChild", input);
    }
    QCoreApplication::instance()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &TouchKeyboard::focusChanged);
}

TouchKeyboard::~TouchKeyboard()
{
    s_instance = nullptr;
}

// The field follows the answer box, and goes while a box is open over it: any control shown may
// be a box's, which is modal only once it is all shown.
bool TouchKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // A box that shows is not modal yet: the keys go to it, not back to the window below.
        place(watched->isWidgetType() && static_cast<QWidget *>(watched)->isModal()
                  ? static_cast<QWidget *>(watched)
                  : nullptr);
        break;
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        // A window, the answer box, or what holds it: the panel moves when the screen's width
        // crosses the start-up rule's.
        if (watched->isWidgetType()
            && (static_cast<QWidget *>(watched)->isWindow() || watched == m_edit
                || (m_edit && static_cast<QWidget *>(watched)->isAncestorOf(m_edit))))
            place();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Over the answer box, where the page shows it; nowhere while a box is open above the window.
void TouchKeyboard::place(QWidget *showingBox)
{
    val input = field();
    if (input.isNull())
        return;
    const bool shown
        = m_edit && m_edit->isVisible() && !showingBox && !QApplication::activeModalWidget();
    if (!shown) {
        // A box that opens over the answer box takes the keys, as it would on a desktop.
        const bool focused = val::global("document")["activeElement"].strictlyEquals(input);
        input["style"].set("display", val("none"));
        if (focused && m_edit)
            focusWindow(m_edit, showingBox);
        return;
    }
    const QPoint corner = m_edit->mapToGlobal(QPoint(0, 0));
    const QWindow *window = m_edit->window()->windowHandle();
    val screen = input["ownerDocument"].call<val>("getElementById", val(PageNames::ScreenId));
    double left = 0;
    double top = 0;
    if (!screen.isNull()) {
        const val bounds = screen.call<val>("getBoundingClientRect");
        left = bounds["left"].as<double>();
        top = bounds["top"].as<double>();
    }
    const QPoint screenCorner
        = window && window->screen() ? window->screen()->geometry().topLeft() : QPoint();
    val style = input["style"];
    const double scale = PageFit::scale();
    style.set("left", val(std::to_string(left + (corner.x() - screenCorner.x()) * scale) + "px"));
    style.set("top", val(std::to_string(top + (corner.y() - screenCorner.y()) * scale) + "px"));
    style.set("width", val(std::to_string(m_edit->width() * scale) + "px"));
    style.set("height", val(std::to_string(m_edit->height() * scale) + "px"));
    style.set("display", val("block"));
}

void TouchKeyboard::rescaled()
{
    if (s_instance)
        s_instance->place();
}

// Once the answer box has lost the focus in the program, the keys go back to the program's
// window, as they would after a click elsewhere.
void TouchKeyboard::focusChanged(QWidget *old, QWidget *now)
{
    if (old != m_edit || !m_edit)
        return;
    val input = field();
    const val active = val::global("document")["activeElement"];
    if (input.isNull() || !active.strictlyEquals(input))
        return;
    input.call<void>("blur");
    // To the window the focus went to: a box that is showing, not yet modal, would otherwise go
    // under the window below.
    QWidget *box = now && now->window() != m_edit->window() ? now->window() : nullptr;
    focusWindow(m_edit, box);
}

void TouchKeyboard::focused()
{
    if (!s_instance || !s_instance->m_edit)
        return;
    QLineEdit *edit = s_instance->m_edit;
    // Qt gives its window's canvas the page's focus as the window activates: the field takes it
    // back, or the device's keyboard would go; its focus comes back here, with the window active.
    if (!edit->isActiveWindow())
        edit->activateWindow();
    edit->setFocus(Qt::MouseFocusReason);
    val input = field();
    if (!input.isNull() && !val::global("document")["activeElement"].strictlyEquals(input))
        input.call<void>("focus");
}

void TouchKeyboard::typed(const QString &text)
{
    for (const QChar c : text) {
        const TouchKeys::Key key = TouchKeys::typed(c);
        sendKey(key.code, key.modifiers, key.text);
    }
}

// A paste is one text, as the desktop's Shift+Insert gives the clipboard's: the answer box takes
// it whole, so that what is not a number meets the conversion's error as it does there.
void TouchKeyboard::pasted(const QString &text)
{
    if (!text.isEmpty())
        sendKey(Qt::Key_Paste, Qt::NoModifier, text);
}

bool TouchKeyboard::pressed(const QString &key, int modifiers)
{
    const auto found = TouchKeys::named(key, Qt::KeyboardModifiers(modifiers));
    if (found)
        sendKey(found->code, found->modifiers, found->text);
    return found.has_value();
}
