// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/DrillForm.h"
#include "drill/RandomSource.h"

namespace drill {

// The exercises and the score, worked on the window's controls.
class Drill
{
public:
    static constexpr int AllDivisors = 10;
    static constexpr int ScoreCap = 999;
    // Queued input can start an exercise inside the one being made, and that one another, for
    // as long as input keeps coming. Past this many exercises in progress, input waits until
    // the innermost is finished, so the stack stays bounded whatever arrives.
    static constexpr int MaxNesting = 4;

    explicit Drill(DrillForm &form);

    RandomSource &random() { return m_random; }
    // How many calls of NewExercise are in progress.
    int nesting() const { return m_nesting; }

    void NewExercise();
    // Throws ConvertError when the answer box holds a text that is not a number.
    void BitBtn1Click();
    // Lets Backspace and digits through; any other key becomes 0, which the answer box drops.
    static void Edit1KeyPress(char &key);

private:
    void raiseCounter(DrillForm::Caption counter);

    DrillForm &m_form;
    RandomSource m_random;
    int m_nesting = 0;
};

} // namespace drill
