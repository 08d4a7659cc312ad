// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/LabelAccessible.h"

#include "ui/controls/Label.h"

// Adds the control a label describes to the relations the base class reports, but only when labels
// are asked for and that control has an accessible interface.
LabelAccessible::LabelAccessible(QWidget *label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{ }

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
LabelAccessible::relations(QAccessible::Relation match) const
{
    auto relations = QAccessibleWidget::relations(match);
    // The cast is unchecked, so the widget given to the constructor must be a Label.
    const auto *label = static_cast<const Label *>(widget());
    if (label->labelFor() && (match & QAccessible::Label))
        if (QAccessibleInterface *described
            = QAccessible::queryAccessibleInterface(label->labelFor()))
            relations.append({described, QAccessible::Label});
    return relations;
}
