// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
struct QMetaObject;

// The roles a screen reader needs for the window's own kinds of controls, which Qt would
// otherwise expose as fillers, or as a frame for the panel, which a screen reader takes for an
// inactive window and then ignores every focus inside it.
class AccessibleRoles
{
public:
    // Call once the application object exists.
    static void install();
    // The class of the program's window, which lives above this layer.
    static void setWindowClass(const QMetaObject &window);

private:
    static QAccessibleInterface *create(const QString &className, QObject *object);
};
