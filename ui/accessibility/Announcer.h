// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Tells a screen reader one sentence at a time: a notification that shows itself with the
// sentence as its name. It has no size, draws nothing and takes no input, so a sighted user
// never sees it.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void say(const QString &sentence);
};
