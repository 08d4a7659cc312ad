// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/Announcer.h"

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

// A screen reader speaks a notification when it shows; the name is set while it is hidden.
void Announcer::say(const QString &sentence)
{
    hide();
    setAccessibleName(sentence);
    show();
}
