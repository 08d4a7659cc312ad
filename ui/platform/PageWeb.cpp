// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/Page.h"

#include "ui/platform/PageSpeech.h"
#include "ui/platform/TouchKeyboard.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/val.h>

namespace {

void end(void *)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    const emscripten::val page = emscripten::val::global("window");
    if (page["contafilaEnded"].typeOf().as<std::string>() == "function")
        page.call<void>("contafilaEnded");
    emscripten_force_exit(0);
}

} // namespace

// A browser gives Qt no fonts of the system's: the window's own travel with it as resources.
void Page::attach(QApplication &application)
{
    QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")});
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    new PageSpeech(&application);
    new TouchKeyboard(&application);
}

// The browser calls back once the call stack that asked is over, the handler and any loop it ran.
void Page::endOnceIdle()
{
    emscripten_async_call(end, nullptr, 0);
}
