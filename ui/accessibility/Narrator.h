// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class Announcer;
class Label;
class QWidget;

// What the window tells a screen reader beyond its controls' names: one sentence after each
// action, made from what the screen then shows (the choice made, whether the answer was right
// with the score, the new question); the question when the child reaches the answer box; the
// picture's name and description; and, while rows are drawn one by one, when the keys wait and when
// the answer can be typed.
class Narrator : public QObject
{
public:
    // The captions the sentences are made from, and the controls they describe.
    struct Controls
    {
        const Label *divisor = nullptr;
        const Label *dividend = nullptr;
        const Label *right = nullptr;
        const Label *wrong = nullptr;
        QWidget *answerBox = nullptr;
        QWidget *picture = nullptr;
    };

    Narrator(QWidget *window, const Controls &controls);

    // What the next sentence tells.
    void choiceMade(const QString &choice) { m_choice = choice; }
    void judged(bool right) { m_verdict = right ? Verdict::Right : Verdict::Wrong; }
    void questionChanged() { m_questionChanged = true; }
    // Says what happened since the last sentence, once the window is shown.
    void announce();

    void describePicture(int dividend, int divisor);
    void drawingStarted();
    void drawingFinished();

    // Where the sentences are said.
    Announcer *announcer() const { return m_announcer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString question() const;

    QWidget *m_window;
    Controls m_controls;
    Announcer *m_announcer;
    enum class Verdict { None, Right, Wrong };
    Verdict m_verdict = Verdict::None;
    bool m_questionChanged = false;
    bool m_instructionSpoken = false;
    QString m_choice;
};
