// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/Italian.h"

// The choice rests on the caption's text alone: exactly "1" or "11", or one or two characters
// starting with 8.
QString Italian::inThe(const QString &number)
{
    const bool vowel = number == QLatin1String("1") || number == QLatin1String("11")
        || (number.startsWith(QLatin1Char('8')) && number.size() <= 2);
    return vowel ? QStringLiteral("nell'") + number : QStringLiteral("nel ") + number;
}
