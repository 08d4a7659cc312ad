// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/KeyboardPaths.h"

#include "ui/controls/GlyphButton.h"
#include "ui/controls/RadioGroup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>

// Filters key presses for the whole application but acts just on those sent to widgets of one
// window, before the widget itself sees them. eventFilter picks the action: it clicks a button,
// asks focusStep to move the focus along the given list, swallows the key, or lets it pass. Focus
// changes rerun updateActiveButton, so the button shown as active is the one activeButton returns
// and Enter clicks. The window is watched through a QPointer, which turns null once the window is
// destroyed.
KeyboardPaths::KeyboardPaths(QWidget *window, QList<QWidget *> tabOrder, GlyphButton *defaultButton,
                             GlyphButton *closeButton)
    : QObject(window)
    , m_window(window)
    , m_tabOrder(std::move(tabOrder))
    , m_defaultButton(defaultButton)
    , m_closeButton(closeButton)
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &KeyboardPaths::updateActiveButton);
    updateActiveButton();
}

GlyphButton *KeyboardPaths::activeButton() const
{
    if (auto *focused = qobject_cast<GlyphButton *>(QApplication::focusWidget());
        focused && focused->window() == m_window)
        return focused;
    return m_defaultButton;
}

void KeyboardPaths::focusStep(QWidget *from, int step)
{
    const auto count = static_cast<int>(m_tabOrder.size());
    int current = -1;
    // The focus may sit inside a listed control, as on a radio button in its group, so an ancestor
    // counts as a match too.
    for (int i = 0; i < count; ++i)
        if (m_tabOrder.at(i) == from || m_tabOrder.at(i)->isAncestorOf(from))
            current = i;
    int index = current < 0 ? 0 : current;
    for (int tried = 0; tried < count; ++tried) {
        // Adding count keeps the remainder from going negative: with six entries, a step of -1
        // from 0 gives (0 - 1 + 6) % 6 = 5.
        index = (index + step + count) % count;
        QWidget *next = m_tabOrder.at(index);
        if (!next->isEnabled() || !next->isVisible())
            continue;
        if (auto *group = qobject_cast<RadioGroup *>(next))
            next = group->focusItem();
        next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

bool KeyboardPaths::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !m_window || widget->window() != m_window)
        return false;

    const auto *key = static_cast<QKeyEvent *>(event);
    // Enter on the number pad carries KeypadModifier, which would otherwise fail the NoModifier
    // test below.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool onRadio = qobject_cast<QRadioButton *>(widget) != nullptr;
    const bool onButton = qobject_cast<GlyphButton *>(widget) != nullptr;

    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers == Qt::NoModifier)
            activeButton()->click();
        return true;
    case Qt::Key_E:
        // Windows reports AltGr as Ctrl+Alt, so with Ctrl held the key goes on to the control.
        if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier)) {
            m_closeButton->click();
            return true;
        }
        // A bare E closes just from a button or radio button; in the answer box it stays an
        // ordinary key.
        if ((onButton || onRadio) && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
            m_closeButton->click();
            return true;
        }
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        focusStep(widget,
                  key->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier) ? -1 : 1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right:
        // On a radio button the arrows are left to Qt, which moves within the group.
        if (!onButton)
            return false;
        focusStep(widget, key->key() == Qt::Key_Up || key->key() == Qt::Key_Left ? -1 : 1);
        return true;
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

void KeyboardPaths::updateActiveButton()
{
    if (!m_window)
        return;
    const GlyphButton *active = activeButton();
    for (auto *button : m_window->findChildren<GlyphButton *>())
        button->setActive(button == active);
}
