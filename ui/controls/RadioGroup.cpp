// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/RadioGroup.h"

#include "ui/controls/ClassicLook.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>

// Keeps a column of radio buttons and an item index in step. Mouse clicks and the arrow keys
// caught by the event filter on each button both end in choose, which emits Click after a change,
// while code calls setItemIndex, which stays silent. The rows are laid out by hand, again after
// each resize or font change.
RadioGroup::RadioGroup(const QString &name, const QString &caption, const QStringList &items,
                       int itemIndex, QWidget *parent)
    : QGroupBox(caption, parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), this);
        button->setObjectName(objectName() + QString::number(i));
        button->setFocusPolicy(Qt::StrongFocus);
        button->installEventFilter(this);
        const int index = static_cast<int>(i);
        connect(button, &QRadioButton::clicked, this, [this, index] { choose(index); });
        m_buttons << button;
    }
    setItemIndex(itemIndex);
    arrangeButtons();
}

// An index outside the list is stored but checks no button; selectedText is then empty and
// focusItem falls back to the first button.
void RadioGroup::setItemIndex(int index)
{
    m_itemIndex = index;
    if (index >= 0 && index < m_buttons.size())
        m_buttons.at(index)->setChecked(true);
}

QString RadioGroup::selectedText() const
{
    const QRadioButton *item = m_buttons.value(m_itemIndex);
    return item ? item->text() : QString();
}

QRadioButton *RadioGroup::focusItem() const
{
    if (m_itemIndex >= 0 && m_itemIndex < m_buttons.size())
        return m_buttons.at(m_itemIndex);
    return m_buttons.value(0);
}

void RadioGroup::choose(int index)
{
    // Compared before setItemIndex overwrites the old index, because Qt emits clicked even for a
    // radio button that is already checked.
    const bool changed = index != m_itemIndex;
    setItemIndex(index);
    if (changed)
        emit Click();
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    arrangeButtons();
}

void RadioGroup::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        arrangeButtons();
    QGroupBox::changeEvent(event);
}

// Arrow keys move through the items, wrapping at the ends, and the selection follows the focus.
bool RadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        return false;
    }
    const auto current = static_cast<int>(m_buttons.indexOf(static_cast<QRadioButton *>(watched)));
    const auto count = static_cast<int>(m_buttons.size());
    if (current < 0 || count == 0)
        return false;
    // Adding count keeps the dividend from going negative: with 4 items, up from item 0 gives (0 -
    // 1 + 4) % 4 = 3.
    const int next = (current + step + count) % count;
    m_buttons.at(next)->setFocus(Qt::TabFocusReason);
    choose(next);
    // The key is consumed, so the button's own arrow handling does not move the selection a second
    // time.
    return true;
}

// One column of equal rows below the caption's line, as the classic radio group lays them out.
void RadioGroup::arrangeButtons()
{
    if (m_buttons.isEmpty())
        return;
    const int textHeight = ClassicLook::textHeight(fontMetrics());
    const auto count = static_cast<int>(m_buttons.size());
    const int available = height() - textHeight - 5;
    // The division's remainder is split above and below the column. With height 100, text height
    // 13 and 4 items, 82 pixels are available: rows of 20, remainder 2, first row at 13 + 1 + 1 =
    // 15.
    const int rowHeight = available / count;
    const int topMargin = textHeight + 1 + (available % count) / 2;
    for (int i = 0; i < count; ++i)
        m_buttons.at(i)->setGeometry(8, topMargin + i * rowHeight, width() - 10, rowHeight);
}
