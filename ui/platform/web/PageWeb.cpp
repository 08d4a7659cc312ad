// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/Page.h"

#include "ui/accessibility/Announcer.h"
#include "ui/controls/MessageBox.h"
#include "ui/controls/PaintBox.h"
#include "ui/platform/web/BoxFocus.h"
#include "ui/platform/web/HeldInput.h"
#include "ui/platform/web/PageControls.h"
#include "ui/platform/web/PageFit.h"
#include "ui/platform/web/PageNames.h"
#include "ui/platform/web/PageSpeech.h"
#include "ui/platform/web/TouchKeyboard.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QLineEdit>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/val.h>

namespace {

// Whether a wait has taken the program's stack away to the browser and not yet brought it back.
EM_JS(int, stackAway, (), { return Asyncify.currData ? 1 : 0; });

// A pause waits in Qt's own loop, which a timer wakes; while it is idle the stack is away to the
// browser, whose callbacks go on (paints, timers; the child's input, which HeldInput keeps for
// after). Only one stack can be away at a time: a pause asked for while another wait's is away
// (a paint Qt asks for then, which starts a staged picture over) cannot wait, and its picture is
// drawn without its pauses.
bool canWait()
{
    return !stackAway();
}

// Asked from the browser's loop until the wait that kept the input has returned: once a frame
// while it is away.
bool s_retryPending = false;

void retryRelease(void *)
{
    s_retryPending = false;
    if (HeldInput *held = HeldInput::instance())
        held->release();
}

void retryReleaseSoon()
{
    if (s_retryPending)
        return;
    s_retryPending = true;
    emscripten_async_call(retryRelease, nullptr, stackAway() ? 16 : 0);
}

void end(void *)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    const emscripten::val page = emscripten::val::global("window");
    if (page[PageNames::EndedHook].typeOf().as<std::string>() == "function")
        page.call<void>(PageNames::EndedHook);
}

} // namespace

// The answer box brings up the device's keyboard itself (TouchKeyboard); Qt's own way, a hidden
// field it focuses on some devices only, would take the keys from it.
void Page::prepare()
{
    qputenv("QT_IM_MODULE", "none");
    PageFit::prepare();
}

// A browser gives Qt no fonts of the system's: the window's own travel with it as resources.
void Page::attach(QApplication &)
{
    QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")});
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    PaintBox::setCanWait(canWait);
    // Qt 6.8 knows a control's page elements by where the control is and keeps those of a
    // control that is gone: a box made anew where the last one was found them, and lost its own
    // (no box on the page for a screen reader; the buttons of the boxes before it).
    MessageBox::keepOnePerWindow(true);
}

void Page::attachWindow(QLineEdit *answerBox, Announcer *announcer, PaintBox *picture)
{
    const auto waiting = [] {
        return stackAway() != 0;
    };
    new HeldInput(picture, waiting, retryReleaseSoon);
    new BoxFocus(picture);
    new PageSpeech(announcer);
    new PageControls(answerBox->window(), announcer);
    new TouchKeyboard(answerBox);
}

void Page::fitLayout(const std::function<QSize(int)> &layoutSize)
{
    PageFit::follow(layoutSize, [] {
        TouchKeyboard::rescaled();
        PageControls::rescaled();
    });
}

// The browser calls back once the call stack that asked is over, the handler and any loop it ran.
// The runtime stays as it is, with nothing shown and nothing to do: Qt's loader takes an exit of
// status 0 for a program that goes on, so an exit would come back to a caller that cannot return.
bool Page::endOnceIdle()
{
    emscripten_async_call(end, nullptr, 0);
    return true;
}
