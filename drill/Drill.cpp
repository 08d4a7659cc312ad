// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/Drill.h"

#include "drill/IntegerText.h"

namespace drill {

using Caption = DrillForm::Caption;

// Keeps only a reference, so the form must outlive this object.
Drill::Drill(DrillForm &form)
    : m_form(form)
{ }

void Drill::NewExercise()
{
    ++m_nesting;
    const struct Unnest
    {
        // Refers to m_nesting itself, so the count also drops when StrToInt throws.
        int &depth;
        ~Unnest() { --depth; }
    } unnest {m_nesting};
    // The count already includes this call: depths 1 to 3 handle input, depth 4 holds it.
    const auto input = m_nesting < MaxNesting ? DrillForm::Input::Handle : DrillForm::Input::Hold;

    int D = StrToInt(m_form.caption(Caption::Label3));
    if (m_form.RadioGroup1ItemIndex() == AllDivisors) {
        D = m_random.Random(10) + 1;
        m_form.setCaption(Caption::Label3, IntToStr(D));
    }
    m_form.setCaption(Caption::Label5, m_form.caption(Caption::Label3));
    // The quotient is drawn and the dividend derived, so the division is exact: 7 and 8 give 56.
    const int Q = m_random.Random(10) + 1;
    const int N = D * Q;
    m_form.setCaption(Caption::Label7, IntToStr(N));
    m_form.setCaption(Caption::Label1, IntToStr(N));

    m_form.ProcessMessages(input);

    m_form.FDividend = N;
    m_form.FDivisor = D;
    m_form.setBitBtn1Enabled(false);
    m_form.PaintBox1Repaint();
    m_form.setBitBtn1Enabled(true);

    m_form.ProcessMessages(input);

    // Cleared last, so digits typed while events were handled do not stay.
    m_form.setEdit1Text({});
}

void Drill::BitBtn1Click()
{
    m_form.Edit1SetFocus();
    // An empty answer counts as neither right nor wrong.
    if (m_form.Edit1Text().empty())
        return;
    const int q
        = StrToInt(m_form.caption(Caption::Label1)) / StrToInt(m_form.caption(Caption::Label3));
    // Throws before a face or counter has changed, so such a text leaves the score alone.
    const int a = StrToInt(m_form.Edit1Text());
    if (a == q) {
        m_form.setEdit1Text({});
        m_form.setImage16Visible(false);
        m_form.setImage1Visible(true);
        raiseCounter(Caption::Label10);
        // Comes after the scoring, since it can handle further clicks before it returns.
        NewExercise();
    } else {
        m_form.setImage1Visible(false);
        m_form.setImage16Visible(true);
        raiseCounter(Caption::Label29);
    }
}

void Drill::Edit1KeyPress(char &key)
{
    if (key != '\b' && (key < '0' || key > '9'))
        key = 0;
}

void Drill::raiseCounter(Caption counter)
{
    int count = StrToInt(m_form.caption(counter));
    if (count < ScoreCap)
        ++count;
    m_form.setCaption(counter, IntToStr(count));
}

} // namespace drill
