// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/services/Translation.h"

#include <QLocale>
#include <QTranslator>

#include <memory>

QString Translation::text(const char *context, const char *source)
{
    // The program carries its catalogues as resources, contafila_it.qm and so on.
    static const std::unique_ptr<QTranslator> translator = [] {
        auto loaded = std::make_unique<QTranslator>();
        if (!loaded->load(QLocale::system(), QStringLiteral("contafila"), QStringLiteral("_"),
                          QStringLiteral(":/i18n")))
            loaded.reset();
        return loaded;
    }();
    const QString translated = translator ? translator->translate(context, source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}
