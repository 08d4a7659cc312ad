// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/AccessibleRoles.h"

#include "ui/accessibility/LabelAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

void AccessibleRoles::install()
{
    QAccessible::installFactory(&AccessibleRoles::create);
}

// Qt asks for the most derived class first, so "QFrame" arrives here only for a plain frame:
// the window's panel.
QAccessibleInterface *AccessibleRoles::create(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("QFrame"))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (className == QLatin1String("Label"))
        return new LabelAccessible(widget);
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("Image") || className == QLatin1String("PaintBox"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("Bevel"))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    return nullptr;
}
