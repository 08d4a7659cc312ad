// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/web/PageControls.h"

#include "ui/platform/web/HeldInput.h"
#include "ui/platform/web/PageFit.h"
#include "ui/platform/web/PageNames.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>
#include <QtGui/private/qaccessiblebridgeutils_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

PageControls *PageControls::s_instance = nullptr;

namespace {

QPlatformAccessibility *platformAccessibility()
{
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

// Qt's elements live in the shadow root it attaches to the page's screen element.
val qtRoot()
{
    const val screen
        = val::global("document").call<val>("getElementById", val(PageNames::ScreenId));
    if (screen.isNull())
        return val::null();
    const val container = screen.call<val>("querySelector", val("#qt-shadow-container"));
    return container.isNull() ? val::null() : val(container["shadowRoot"]);
}

val elementOf(QAccessibleInterface *control)
{
    const val root = qtRoot();
    if (root.isNull() || root.isUndefined())
        return val::null();
    // Qt leaves a closed box's elements in the page, and the next box's have the same ids: the
    // control's own is the one made last.
    const std::string id = QAccessibleBridgeUtils::accessibleId(control).toStdString();
    const val found = root.call<val>("querySelectorAll", val("[id=\"" + id + "\"]"));
    const int count = found["length"].as<int>();
    return count > 0 ? val(found[count - 1]) : val::null();
}

void setAttribute(val &element, const char *name, const QString &value)
{
    element.call<void>("setAttribute", val(name), val(value.toStdString()));
}

// The control whose page element has the id ID, in the tree under CONTROL.
QAccessibleInterface *controlWithId(QAccessibleInterface *control, const QString &id)
{
    if (!control)
        return nullptr;
    if (QAccessibleBridgeUtils::accessibleId(control) == id)
        return control;
    for (int i = 0; i < control->childCount(); ++i) {
        if (QAccessibleInterface *found = controlWithId(control->child(i), id))
            return found;
    }
    return nullptr;
}

// Qt acts on its page elements' clicks, changes and inputs at once, whatever the program is
// doing; the window's rules come first: what a box open over the window leaves out does nothing,
// and what comes while the program waits is a press kept for after the wait, as a click would be.
// A press of one of the window's buttons or items is always a click in turn with the rest of the
// child's input: Qt's own press animates a click that acts a tenth of a second later, after
// whatever came meanwhile (a box opened after the keys that came after Info's press).
void onElementEvent(val event)
{
    const val target = event["target"];
    if (target.isNull() || target.isUndefined() || target["id"].isUndefined())
        return;
    const QString id = QString::fromStdString(target["id"].as<std::string>());
    // Qt's own button that turns its elements on has none.
    if (id.isEmpty())
        return;
    QAccessibleInterface *control = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible()
            && (control = controlWithId(QAccessible::queryAccessibleInterface(window), id)))
            break;
    }
    // An element left behind by a closed box: Qt would act on a control that is gone.
    if (!control || !elementOf(control).strictlyEquals(target)) {
        event.call<void>("stopImmediatePropagation");
        event.call<void>("preventDefault");
        return;
    }
    if (!control->object() || !control->object()->isWidgetType())
        return;
    auto *widget = static_cast<QWidget *>(control->object());
    const QWidget *box = QApplication::activeModalWidget();
    HeldInput *held = HeldInput::instance();
    const bool boxLeavesOut = box && widget->window() != box;
    const bool waiting = !box && held && held->holding();
    const bool pressed = event["type"].as<std::string>() == "click"
        && (control->role() == QAccessible::Button || control->role() == QAccessible::RadioButton);
    const bool inTurn = !box && held && pressed;
    if (!boxLeavesOut && !waiting && !inTurn)
        return;
    event.call<void>("stopImmediatePropagation");
    event.call<void>("preventDefault");
    if (!boxLeavesOut && pressed)
        held->holdPress(widget);
}

} // namespace

EMSCRIPTEN_BINDINGS(contafila_page_controls)
{
    emscripten::function("contafilaElementEvent", &onElementEvent);
}

PageControls::PageControls(QWidget *window, QWidget *announcer)
    : QObject(window)
    , m_window(window)
    , m_announcer(announcer)
{
    s_instance = this;
    QAccessible::installUpdateHandler(&PageControls::updated);
    QCoreApplication::instance()->installEventFilter(this);
}

PageControls::~PageControls()
{
    QAccessible::installUpdateHandler(nullptr);
    s_instance = nullptr;
}

// Qt offers its elements once the window is in the page; they are turned on at once, before a
// screen reader can come upon Qt's English button, which goes with it.
bool PageControls::eventFilter(QObject *watched, QEvent *event)
{
    // Qt places its elements as they show and leaves them there: they follow the controls
    // when what holds them moves (the panel, when the screen's width crosses the start-up
    // rule's) or the window's size changes.
    if (m_on && !m_placeQueued && (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == m_window) {
        m_placeQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_placeQueued = false;
                placeAll(QAccessible::queryAccessibleInterface(m_window));
                orderAll(QAccessible::queryAccessibleInterface(m_window));
            },
            Qt::QueuedConnection);
    }
    if (watched == m_window && event->type() == QEvent::Show && !m_on) {
        m_on = true;
        QMetaObject::invokeMethod(
            this,
            [] {
                if (QPlatformAccessibility *accessibility = platformAccessibility())
                    accessibility->setActive(true);
                const val root = qtRoot();
                if (root.isNull() || root.isUndefined())
                    return;
                for (const char *type : {"click", "change", "input"})
                    root.call<void>("addEventListener", val(type),
                                    val::module_property("contafilaElementEvent"), true);
                const val buttons = root.call<val>(
                    "querySelectorAll", val("button.hidden-visually-read-by-screen-reader"));
                for (int i = 0; i < buttons["length"].as<int>(); ++i)
                    buttons[i].call<void>("click");
                completeAll(QAccessible::queryAccessibleInterface(s_instance->m_window));
                orderAll(QAccessible::queryAccessibleInterface(s_instance->m_window));
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

// Qt's page elements first, then what they lack.
void PageControls::updated(QAccessibleEvent *event)
{
    if (QPlatformAccessibility *accessibility = platformAccessibility())
        accessibility->notifyAccessibilityUpdate(event);
    if (!s_instance || !s_instance->m_on)
        return;
    QAccessibleInterface *control = event->accessibleInterface();
    if (!control)
        return;
    if (event->type() == QAccessible::ObjectShow)
        completeAll(control);
    else
        complete(control);
}

// A screen reader reads the page in its order, which is the order Qt made its elements in: the
// question's words came out of their order ("4, QUANTE VOLTE, 8, …"). Each window's elements go
// in the order of their lines on the screen, left to right on a line.
void PageControls::orderAll(QAccessibleInterface *window)
{
    QList<std::pair<QPoint, val>> elements;
    std::function<void(QAccessibleInterface *)> collect = [&](QAccessibleInterface *control) {
        if (!control)
            return;
        const val element = elementOf(control);
        if (!element.isNull() && !element.isUndefined() && control->object()
            && control->object()->isWidgetType()) {
            const auto *widget = static_cast<const QWidget *>(control->object());
            const QPoint centre = widget->mapTo(widget->window(), widget->rect().center());
            elements.append(
                {QPoint(widget->mapTo(widget->window(), QPoint(0, 0)).x(), centre.y()), element});
        }
        for (int i = 0; i < control->childCount(); ++i)
            collect(control->child(i));
    };
    collect(window);
    // On one line: centres within half a line of text of each other.
    std::stable_sort(elements.begin(), elements.end(), [](const auto &a, const auto &b) {
        if (std::abs(a.first.y() - b.first.y()) > LineTolerance)
            return a.first.y() < b.first.y();
        return a.first.x() < b.first.x();
    });
    for (auto &[at, element] : elements) {
        val parent = element["parentElement"];
        if (!parent.isNull() && !parent.isUndefined())
            parent.call<void>("appendChild", element);
    }
}

void PageControls::rescaled()
{
    if (s_instance && s_instance->m_on)
        placeAll(QAccessible::queryAccessibleInterface(s_instance->m_window));
}

void PageControls::placeAll(QAccessibleInterface *control)
{
    if (!control)
        return;
    val element = elementOf(control);
    const QObject *object = control->object();
    if (!element.isNull() && !element.isUndefined() && object && object->isWidgetType()) {
        const auto *widget = static_cast<const QWidget *>(object);
        const QPoint corner = widget->mapTo(widget->window(), QPoint(0, 0));
        const double scale = PageFit::scale();
        val style = element["style"];
        style.set("left", val(std::to_string(corner.x() * scale) + "px"));
        style.set("top", val(std::to_string(corner.y() * scale) + "px"));
        style.set("width", val(std::to_string(widget->width() * scale) + "px"));
        style.set("height", val(std::to_string(widget->height() * scale) + "px"));
    }
    for (int i = 0; i < control->childCount(); ++i)
        placeAll(control->child(i));
}

void PageControls::completeAll(QAccessibleInterface *control)
{
    if (!control)
        return;
    complete(control);
    for (int i = 0; i < control->childCount(); ++i)
        completeAll(control->child(i));
}

void PageControls::complete(QAccessibleInterface *control)
{
    val element = elementOf(control);
    if (element.isNull() || element.isUndefined())
        return;
    if (s_instance && control->object() == s_instance->m_announcer) {
        setAttribute(element, "aria-hidden", QStringLiteral("true"));
        return;
    }
    const QString name = control->text(QAccessible::Name);
    switch (control->role()) {
    case QAccessible::RadioButton: {
        setAttribute(element, "aria-label", name);
        element.set("checked", control->state().checked);
        QAccessibleInterface *group = control->parent();
        if (group)
            element.set("name", val(QAccessibleBridgeUtils::accessibleId(group).toStdString()));
        break;
    }
    case QAccessible::EditableText: {
        setAttribute(element, "aria-label", name);
        element.set("value", val(control->text(QAccessible::Value).toStdString()));
        break;
    }
    case QAccessible::Dialog:
    case QAccessible::AlertMessage: {
        setAttribute(element, "role",
                     control->role() == QAccessible::AlertMessage ? QStringLiteral("alertdialog")
                                                                  : QStringLiteral("dialog"));
        setAttribute(element, "aria-label", name);
        // Modal to the whole page, as it is to the program.
        setAttribute(element, "aria-modal", QStringLiteral("true"));
        QString text = control->text(QAccessible::Description);
        if (const auto *box = qobject_cast<const QMessageBox *>(control->object()))
            text = box->text();
        element.set("textContent", val(text.toStdString()));
        break;
    }
    case QAccessible::Button:
        setAttribute(element, "aria-label", name);
        break;
    case QAccessible::StaticText:
        // Qt makes a label a read-only text field that Tab stops at: it is text to read.
        setAttribute(element, "role", QStringLiteral("paragraph"));
        element.set("tabIndex", -1);
        break;
    default:
        break;
    }
}
