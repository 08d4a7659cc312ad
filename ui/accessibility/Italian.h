// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace Italian {

// "in" and the article before a number as it is said: "nell'8" (otto), "nell'11" (undici),
// "nell'80" (ottanta), "nell'1" (uno), but "nel 9" and "nel 18".
QString inThe(const QString &number);

} // namespace Italian
