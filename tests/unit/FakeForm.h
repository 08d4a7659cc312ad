// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/DrillForm.h"

#include <functional>
#include <map>
#include <string>

// The controls the exercise logic works on, as plain values, with the window's start texts.
class FakeForm : public drill::DrillForm
{
public:
    std::map<Caption, std::string> captions {{Caption::Label1, "4"},  {Caption::Label3, "2"},
                                             {Caption::Label5, "2"},  {Caption::Label7, "4"},
                                             {Caption::Label10, "0"}, {Caption::Label29, "0"}};
    std::string edit1;
    bool bitBtn1Enabled = true;
    int radioGroup1ItemIndex = 10;
    bool image1Visible = false;
    bool image16Visible = false;
    int edit1Focused = 0;
    std::function<void()> onProcessMessages;
    std::function<void()> onRepaint;

    std::string caption(Caption label) const override { return captions.at(label); }
    void setCaption(Caption label, const std::string &text) override { captions[label] = text; }
    std::string Edit1Text() const override { return edit1; }
    void setEdit1Text(const std::string &text) override { edit1 = text.substr(0, 2); }
    void Edit1SetFocus() override { ++edit1Focused; }
    void setBitBtn1Enabled(bool enabled) override { bitBtn1Enabled = enabled; }
    int RadioGroup1ItemIndex() const override { return radioGroup1ItemIndex; }
    void setImage1Visible(bool visible) override { image1Visible = visible; }
    void setImage16Visible(bool visible) override { image16Visible = visible; }
    int inputHeld = 0;
    // Stands for the queued input: it runs only when the logic lets input be handled.
    void ProcessMessages(Input input) override
    {
        if (input == Input::Hold)
            ++inputHeld;
        else if (onProcessMessages)
            onProcessMessages();
    }
    void PaintBox1Repaint() override
    {
        if (onRepaint)
            onRepaint();
    }
};
