// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/web/PageSpeech.h"

#include "ui/platform/web/PageNames.h"

#include "ui/accessibility/Announcer.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <string>
#include <utility>

QStringList PageSpeech::s_waiting;
int PageSpeech::s_framesLeft = 0;

PageSpeech::PageSpeech(Announcer *announcer)
    : QObject(announcer)
{
    connect(announcer, &Announcer::said, this, [](const QString &sentence) { say(sentence); });
    QCoreApplication::instance()->installEventFilter(this);
}

bool PageSpeech::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (const auto *box = qobject_cast<QMessageBox *>(watched))
            say(box->text());
    } else if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        // Those who watch the focus describe the control as it comes; what they set is read
        // once they have.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::ActiveWindowFocusReason) {
            QPointer<QWidget> control(static_cast<QWidget *>(watched));
            QMetaObject::invokeMethod(
                this,
                [control] {
                    if (!control || !control->hasFocus())
                        return;
                    QString sentence = control->accessibleName();
                    if (!control->accessibleDescription().isEmpty())
                        sentence += QStringLiteral(". ") + control->accessibleDescription();
                    if (!sentence.isEmpty())
                        say(sentence);
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

// A browser tells screen readers of a frame's changes to the page before its events (the window's
// focus, the page's load ended), and a screen reader still reading another page drops a line
// added to one it is not in (Orca does, as the page starts). So each sentence waits for the frame
// after the one it was said in, and for the page's load to be over, and comes in its turn.
void PageSpeech::say(const QString &sentence)
{
    s_waiting.append(sentence);
    if (s_waiting.size() == 1) {
        s_framesLeft = 2;
        emscripten_request_animation_frame(&PageSpeech::nextFrame, nullptr);
    }
}

EM_BOOL PageSpeech::nextFrame(double, void *)
{
    const bool loaded
        = emscripten::val::global("document")["readyState"].as<std::string>() == "complete";
    if (--s_framesLeft > 0 || !loaded) {
        emscripten_request_animation_frame(&PageSpeech::nextFrame, nullptr);
        return EM_FALSE;
    }
    const QStringList sentences = std::exchange(s_waiting, {});
    for (const QString &sentence : sentences)
        addLine(sentence);
    return EM_FALSE;
}

// Each sentence is a new line of the region, which screen readers speak as an addition. Orca
// drops an addition equal to the one before it (a box opened twice in a row would be heard once):
// a sentence said again ends with a zero-width space, which no one hears, so that it differs.
void PageSpeech::addLine(const QString &sentence)
{
    using emscripten::val;
    const val document = val::global("document");
    val region = document.call<val>("getElementById", val(PageNames::SpeechId));
    if (region.isNull() || region.isUndefined())
        return;
    std::string text = sentence.toStdString();
    const val last = region["lastElementChild"];
    if (!last.isNull() && last["textContent"].as<std::string>() == text)
        text += "\u200b";
    val line = document.call<val>("createElement", val("p"));
    line.set("textContent", text);
    region.call<void>("appendChild", line);
    while (region["childElementCount"].as<int>() > Kept)
        region.call<void>("removeChild", region["firstElementChild"]);
}
