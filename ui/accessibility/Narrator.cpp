// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/Narrator.h"

#include "ui/accessibility/Announcer.h"
#include "ui/accessibility/Italian.h"
#include "ui/controls/Label.h"

#include <QFocusEvent>
#include <QStringList>
#include <QWidget>

Narrator::Narrator(QWidget *window, const Controls &controls)
    : QObject(window)
    , m_window(window)
    , m_controls(controls)
    , m_announcer(new Announcer(window))
{
    m_controls.answerBox->installEventFilter(this);
}

// Spoken, the question says what the screen shows in words Italian puts together; the screen
// keeps its own caption, "E' CONTENUTO  NEL".
QString Narrator::question() const
{
    return QStringLiteral("Quante volte %1 è contenuto %2?")
        .arg(m_controls.divisor->Caption(), Italian::inThe(m_controls.dividend->Caption()));
}

void Narrator::announce()
{
    QStringList sentence;
    if (!m_choice.isEmpty())
        sentence << m_choice + QLatin1Char('.');
    if (m_verdict != Verdict::None)
        sentence << (m_verdict == Verdict::Right ? QStringLiteral("Giusto!")
                                                 : QStringLiteral("Sbagliato."))
                 << QStringLiteral("Giuste %1, errori %2.")
                        .arg(m_controls.right->Caption(), m_controls.wrong->Caption());
    if (m_questionChanged)
        sentence << question();
    // A verdict is said at once, over what is being said; the rest waits its turn.
    using Urgency = Announcer::Urgency;
    const Urgency urgency = m_verdict != Verdict::None ? Urgency::Assertive : Urgency::Polite;
    m_choice.clear();
    m_verdict = Verdict::None;
    m_questionChanged = false;
    if (!sentence.isEmpty() && m_window->isVisible())
        m_announcer->say(sentence.join(QLatin1Char(' ')), urgency);
}

// Reached by the keyboard or with the window, the answer box brings the question, the first time
// with the instruction the screen shows under it; reached from a choice or a check, nothing yet:
// what that action brings is announced next. The question is said, not set as the box's
// description: a screen reader keeps what it read of a control for a while (Orca 48 keeps a
// description up to two seconds, whatever the program sets meanwhile), and would say an old
// question. It is said once the focus has moved, so that the box is named first.
bool Narrator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_controls.answerBox && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::ActiveWindowFocusReason) {
            QString sentence = question();
            if (!m_instructionSpoken)
                sentence.prepend(QStringLiteral("Scrivi il risultato. "));
            m_instructionSpoken = true;
            QMetaObject::invokeMethod(
                this,
                [this, sentence] {
                    if (m_controls.answerBox->hasFocus())
                        m_announcer->say(sentence);
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void Narrator::describePicture(int dividend, int divisor)
{
    if (divisor <= 0)
        return;
    const int rows = dividend / divisor;
    const QString name = QStringLiteral("Disegno: %1 palline").arg(dividend);
    const QString description
        = QStringLiteral("%1 palline in %2 %3 da %4")
              .arg(dividend)
              .arg(rows)
              .arg(rows == 1 ? QStringLiteral("fila") : QStringLiteral("file"))
              .arg(divisor);
    QWidget *picture = m_controls.picture;
    if (picture->accessibleName() != name)
        picture->setAccessibleName(name);
    if (picture->accessibleDescription() != description)
        picture->setAccessibleDescription(description);
}

// Keys wait while the rows are drawn one by one: a child who cannot see them hears when.
void Narrator::drawingStarted()
{
    m_announcer->say(QStringLiteral("Aspetta: disegno le file."));
}

void Narrator::drawingFinished()
{
    m_announcer->say(QStringLiteral("Ora puoi scrivere il risultato."));
}
