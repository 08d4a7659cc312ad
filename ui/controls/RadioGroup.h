// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>
#include <QList>

class QRadioButton;

// A group of radio items in one column with an item index. Click is emitted only when the user
// selects another item, by the mouse or by an arrow key (the selection follows the focus), never
// for the item already selected nor when the index is set in code.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    RadioGroup(const QString &name, const QString &caption, const QStringList &items, int itemIndex,
               QWidget *parent);

    int ItemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);
    QList<QRadioButton *> buttons() const { return m_buttons; }
    // The selected item's text as shown, or nothing.
    QString selectedText() const;
    // The item that takes the focus when the group is entered.
    QRadioButton *focusItem() const;

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(int index);
    void arrangeButtons();

    QList<QRadioButton *> m_buttons;
    int m_itemIndex = -1;
};
