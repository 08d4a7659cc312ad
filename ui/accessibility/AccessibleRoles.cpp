// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/AccessibleRoles.h"

#include "ui/accessibility/Announcer.h"
#include "ui/accessibility/LabelAccessible.h"
#include "ui/controls/Bevel.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/PaintBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QWidget>

namespace {

const QMetaObject *windowClass = nullptr;

} // namespace

void AccessibleRoles::install()
{
    QAccessible::installFactory(&AccessibleRoles::create);
}

void AccessibleRoles::setWindowClass(const QMetaObject &window)
{
    windowClass = &window;
}

// Qt asks for the most derived class first, and an object is matched by its own class's
// meta-object, so a plain frame is the window's panel, and a renamed class keeps its role.
QAccessibleInterface *AccessibleRoles::create(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QMetaObject *type = object->metaObject();
    if (type == windowClass)
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (type == &QFrame::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (type == &Label::staticMetaObject)
        return new LabelAccessible(widget);
    if (type == &Announcer::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (type == &Image::staticMetaObject || type == &PaintBox::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (type == &Bevel::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Separator);
    return nullptr;
}
