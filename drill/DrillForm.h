// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace drill {

// The window as the exercise logic sees it. The labels' captions are the record of the exercise
// and of the score, so the logic reads and writes them here rather than keeping copies: a handler
// that runs while pending events are processed then sees exactly what the screen shows.
class DrillForm
{
public:
    enum class Caption { Label1, Label3, Label5, Label7, Label10, Label29 };

    virtual ~DrillForm() = default;

    virtual std::string caption(Caption label) const = 0;
    virtual void setCaption(Caption label, const std::string &text) = 0;

    virtual std::string Edit1Text() const = 0;
    virtual void setEdit1Text(const std::string &text) = 0;
    virtual void Edit1SetFocus() = 0;

    virtual void setBitBtn1Enabled(bool enabled) = 0;
    virtual int RadioGroup1ItemIndex() const = 0;
    virtual void setImage1Visible(bool visible) = 0;
    virtual void setImage16Visible(bool visible) = 0;

    // What processing pending events does with queued keys and clicks.
    enum class Input { Handle, Hold };

    // Handles queued events, paints included, until none is left; with Input::Hold, keys and
    // clicks stay queued, in order, for a later call.
    virtual void ProcessMessages(Input input) = 0;
    // Returns only when the picture area has been painted completely, pauses included.
    virtual void PaintBox1Repaint() = 0;

    int FDividend = 0;
    int FDivisor = 0;
};

} // namespace drill
