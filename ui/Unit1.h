// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/Drill.h"
#include "drill/DrillForm.h"

#include <QWidget>

#include <memory>
#include <span>

class AnswerBox;
class CaretBlink;
class CloseRequests;
class Bevel;
class GlyphButton;
class Image;
class KeyboardPaths;
class Label;
class Narrator;
class PaintBox;
class QFrame;
class RadioGroup;
class ScreenCover;

// The one window: the question, the equation and its answer box, the picture, the score, the
// two choices and the buttons. It only wires: handlers read the controls, call the drill, and the
// drill writes the controls back through the DrillForm side of this class.
class TForm1 : public QWidget, public drill::DrillForm
{
    Q_OBJECT

public:
    static inline const QString FormCaption = QStringLiteral(" Contafila");
    static inline const QString Credit = QStringLiteral("contafila@example.org  Italia, 2026");

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Fills the primary screen without a frame, above any panel, the focus in the answer box.
    void showFullScreenFrameless();

    drill::Drill &drill() { return m_drill; }

    // DrillForm: the exercise logic's view of the controls.
    std::string caption(drill::DrillForm::Caption label) const override;
    void setCaption(drill::DrillForm::Caption label, const std::string &text) override;
    std::string Edit1Text() const override;
    void setEdit1Text(const std::string &text) override;
    void Edit1SetFocus() override;
    void setBitBtn1Enabled(bool enabled) override;
    int RadioGroup1ItemIndex() const override;
    void setImage1Visible(bool visible) override;
    void setImage16Visible(bool visible) override;
    void ProcessMessages(drill::DrillForm::Input input) override;
    void PaintBox1Repaint() override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The controls, in the order of the form description, and the handlers of their events.
    QFrame *Panel1;
    Label *Label1;
    Label *Label2;
    Label *Label3;
    Label *Label4;
    Label *Label5;
    Label *Label6;
    Label *Label7;
    Label *Label8;
    Image *Image16;
    Label *Label30;
    Label *Label29;
    Bevel *Bevel12;
    Label *Label9;
    Label *Label10;
    Bevel *Bevel1;
    Image *Image1;
    Label *Label11;
    GlyphButton *BitBtnChiudi;
    GlyphButton *BitBtn2;
    GlyphButton *BitBtn1;
    RadioGroup *RadioGroup1;
    AnswerBox *Edit1;
    RadioGroup *RadioGroup2;
    PaintBox *PaintBox1;
    Bevel *Bevel2;
    Label *Label14;
    Label *Label15;

    void BitBtnChiudiClick();
    void Edit1KeyPress(char &Key);
    void BitBtn1Click();
    void BitBtn2Click();
    void PaintBox1Paint();
    void FormCreate();
    // The panel's place for a screen of this width, as start-up chooses it.
    static QPoint panelPlace(int screenWidth);
    void placePanel(int screenWidth);
    QSize layoutSize(int screenWidth) const;
    void RadioGroup1Click();
    void RadioGroup2Click();

    void NewExercise();
    void DrawRows(PaintBox *box, int D, int Q);
    void DrawRowsSlowly(PaintBox *box, int D, int Q);

    // Every handler runs through here, so an error ends the handler, is reported, and the event
    // loop goes on.
    template<void (TForm1::*Handler)()> void guarded();
    void reportError(const std::exception &error);
    // After a modal box: the window is active again with the focus in the answer box, and a box
    // that stood over the picture leaves it to be painted again.
    void boxClosed(const QRect &globalArea);
    // What the first frame need not wait for: the program's icon (the installed one's pictures,
    // built in) and the watch for close requests while a box is open.
    void finishStartUp();

    // The controls are made from one table, a row for each; they come back in tab order.
    struct ControlRow;
    template<auto Field> QWidget *make(const ControlRow &row, QWidget *parent);
    static std::span<const ControlRow> formDescription();
    QList<QWidget *> createControls();
    ::Label *labelFor(drill::DrillForm::Caption label) const;
    int scaled(int value) const;
    void place(QWidget *control, int left, int top, int width, int height) const;
    QFont scaledFont(const QString &family, int pixelSize, bool bold = false,
                     bool italic = false) const;

    drill::Drill m_drill {*this};
    KeyboardPaths *m_keyboardPaths = nullptr;
    CaretBlink *m_caretBlink = nullptr;
    bool m_startUpFinished = false;
    Narrator *m_narrator = nullptr;
    ScreenCover *m_screenCover = nullptr;
    std::unique_ptr<CloseRequests> m_closeRequests;
    int m_scaleNumerator = 1;
    int m_scaleDenominator = 1;
    QPoint m_cornerLabelOffset;
};
