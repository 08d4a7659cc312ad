// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

// A label as a screen reader sees it: static text named by its caption, and the label of the
// control it describes, if any, so that it is not read out on its own.
class LabelAccessible : public QAccessibleWidget
{
public:
    explicit LabelAccessible(QWidget *label);

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
};
