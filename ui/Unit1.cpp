// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit1.h"

#include "common/Colour.h"
#include "drill/IntegerText.h"
#include "picture/DivisionPicture.h"
#include "ui/KeyboardPaths.h"
#include "ui/accessibility/AccessibleRoles.h"
#include "ui/accessibility/Narrator.h"
#include "ui/controls/AnswerBox.h"
#include "ui/controls/Bevel.h"
#include "ui/controls/ClassicLook.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/MessageBox.h"
#include "ui/controls/PaintBox.h"
#include "ui/controls/PictureFile.h"
#include "ui/controls/PicturePainter.h"
#include "ui/controls/RadioGroup.h"
#include "ui/platform/Application.h"
#include "ui/platform/CloseRequests.h"
#include "ui/platform/Page.h"
#include "ui/services/CaretBlink.h"
#include "ui/services/ScreenCover.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QIcon>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include <map>

using Caption = drill::DrillForm::Caption;

namespace {

// Text height that the form's measurements belong to. When the screen's dpi differs from the
// design's, the constructor divides the measured text height by this to get the form's scale.
constexpr int DesignTextHeight = 13;
constexpr QSize DesignClientSize(627, 474);
// Used twice, for Label15's row in the table and for the offset from the window's corner in
// createControls, so both follow one change here.
constexpr QPoint CornerLabelPlace(472, 456);
// Widths below this count as narrow; this width itself does not. FormCreate also passes it when
// there is no primary screen, which therefore gives the wide placement.
constexpr int NarrowScreen = 800;
// References, not copies: rows keep the address of these strings in FontSpec::family, and binding
// them reads nothing while static objects are still being built.
const QString &DialogFont = ClassicLook::DialogFamily;
const QString &Arial = ClassicLook::Arial;

} // namespace

// Adapts a member function without arguments to a slot, so the same wrapper serves every signal
// connected to it and the direct call to FormCreate. What the handler gave the narrator is
// announced once it has returned. Only exceptions derived from std::exception are caught here.
template<void (TForm1::*Handler)()> void TForm1::guarded()
{
    try {
        (this->*Handler)();
        m_narrator->announce();
    } catch (const std::exception &error) {
        // The handler may have changed controls before it threw, so this announcement comes before
        // the error box opens.
        m_narrator->announce();
        reportError(error);
    }
}

// The order matters. The control pointers hold nothing usable until createControls has run, and
// m_drill already has a reference to this form by then, so no exercise may start earlier. The
// narrator, page, caret and keyboard helpers take finished controls, and FormCreate runs last
// because it starts an exercise that writes to all of this.
TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    AccessibleRoles::setWindowClass(staticMetaObject);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Application::Title());
    setAccessibleName(FormCaption.trimmed());

    // At the design dpi the scale stays 1/1 and the table's numbers are used as they are. At
    // another dpi the scale is a ratio of text heights, not of dpi values: a measured height of 16
    // gives 16/13.
    const int dpi = logicalDpiY();
    int windowFont = ClassicLook::WindowFontPixels;
    if (dpi != ClassicLook::DesignDpi) {
        windowFont = ClassicLook::windowFontPixels(dpi);
        const QFontMetrics metrics(ClassicLook::font(DialogFont, windowFont));
        m_scaleNumerator = ClassicLook::textHeight(metrics);
        m_scaleDenominator = DesignTextHeight;
    }
    setFont(ClassicLook::font(DialogFont, windowFont));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ClassicLook::clBtnFace);
    palette.setColor(QPalette::WindowText, ClassicLook::clWindowText);
    setPalette(palette);
    setAutoFillBackground(true);
    // The window is still hidden, so Qt holds back the resize event until it is shown. That
    // matters because resizeEvent moves Label15, which does not exist yet.
    resize(scaled(DesignClientSize.width()), scaled(DesignClientSize.height()));

    const QList<QWidget *> tabOrder = createControls();
    m_narrator = new Narrator(this, {Label5, Label7, Label10, Label29, Edit1, PaintBox1});
    // In a browser, the page speaks the announcer's sentences, brings the device's keyboard up
    // over the answer box and keeps input for after a calm build; elsewhere nothing.
    // Application-wide event filters run newest first: the caret's rest and the keyboard paths,
    // made after the page's, see each event before them. Input the page keeps during a wait it
    // takes as the window system hands it to the window, before Qt gives it to a control, so
    // that the keyboard paths see it only once the wait is back.
    Page::attachWindow(Edit1, m_narrator->announcer(), PaintBox1);
    Page::fitLayout([this](int screenWidth) { return layoutSize(screenWidth); });
    m_caretBlink = new CaretBlink(this);
    m_keyboardPaths = new KeyboardPaths(this, tabOrder, BitBtn1, BitBtnChiudi);
    m_screenCover = new ScreenCover(this, [this](int screenWidth) { placePanel(screenWidth); });
    // The key is passed by reference, so whatever the drill writes into it reaches the caller of
    // the hook. This path does not go through guarded().
    Edit1->setKeyPressHook([this](char &key) { Edit1KeyPress(key); });
    connect(BitBtnChiudi, &QPushButton::clicked, this,
            &TForm1::guarded<&TForm1::BitBtnChiudiClick>);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::guarded<&TForm1::BitBtn1Click>);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::guarded<&TForm1::BitBtn2Click>);
    connect(PaintBox1, &PaintBox::Paint, this, &TForm1::guarded<&TForm1::PaintBox1Paint>);
    connect(RadioGroup1, &RadioGroup::Click, this, &TForm1::guarded<&TForm1::RadioGroup1Click>);
    connect(RadioGroup2, &RadioGroup::Click, this, &TForm1::guarded<&TForm1::RadioGroup2Click>);
    // Later stages are ignored, so the narrator hears of the start of a drawing at its first stage
    // and of the end through built.
    connect(PaintBox1, &PaintBox::stageShown, this, [this](int stage) {
        if (stage == 1)
            m_narrator->drawingStarted();
    });
    connect(PaintBox1, &PaintBox::built, m_narrator, &Narrator::drawingFinished);

    // Comes after the narrator is made, because setCaption calls it without a null check. Going
    // through guarded() means a std::exception here is reported and construction still completes.
    guarded<&TForm1::FormCreate>();
}

// The keyboard layer follows the application's focus changes; it goes first, so that nothing
// walks the controls while they are being destroyed.
TForm1::~TForm1()
{
    // QWidget's destructor deletes the remaining children only after this body has run and the
    // members, m_drill among them, are gone. Deleting a QObject directly also takes it out of its
    // parent's list, so it is not deleted a second time.
    delete m_keyboardPaths;
    m_keyboardPaths = nullptr;
    delete m_caretBlink;
    m_caretBlink = nullptr;
}

namespace {

enum class On { Window, Panel };
enum class Look { Plain, Bold, Italic };

// A control's font as the form description gives it: a classic family and a character height
// in pixels at 96 dpi. No family: the window's font.
struct FontSpec
{
    const QString *family = nullptr;
    int pixels = 0;
    Look look = Look::Plain;
};

// Each kind of control made from its row and kept in its field.
template<class Row> QWidget *makeControl(QFrame *&field, const Row &, QWidget *parent)
{
    // Row is a template parameter in these overloads because ControlRow is a private type of
    // TForm1 that is defined further down; its members are looked up only when make() instantiates
    // them. The type of the field picks the overload.
    field = new QFrame(parent);
    field->setFrameStyle(QFrame::Panel | QFrame::Raised);
    field->setLineWidth(1);
    QPalette cream = field->palette();
    cream.setColor(QPalette::Window, PicturePainter::toQColor(common::clCream));
    field->setPalette(cream);
    // Without this a child widget does not fill its own background, and the cream colour would not
    // show.
    field->setAutoFillBackground(true);
    return field;
}

template<class Row> QWidget *makeControl(::Label *&field, const Row &row, QWidget *parent)
{
    field = new ::Label(row.text, parent);
    field->setColour(row.colour);
    return field;
}

template<class Row> QWidget *makeControl(Image *&field, const Row &row, QWidget *parent)
{
    return field = new Image(row.picture, parent);
}

template<class Row> QWidget *makeControl(Bevel *&field, const Row &row, QWidget *parent)
{
    return field = new Bevel(row.bevel, parent);
}

template<class Row> QWidget *makeControl(GlyphButton *&field, const Row &row, QWidget *parent)
{
    return field = new GlyphButton(row.text, row.picture, parent);
}

template<class Row> QWidget *makeControl(RadioGroup *&field, const Row &row, QWidget *parent)
{
    return field
        = new RadioGroup(QLatin1String(row.name), row.text, row.items, row.itemIndex, parent);
}

template<class Row> QWidget *makeControl(AnswerBox *&field, const Row &, QWidget *parent)
{
    return field = new AnswerBox(parent);
}

template<class Row> QWidget *makeControl(PaintBox *&field, const Row &, QWidget *parent)
{
    return field = new PaintBox(parent);
}

// A radio group is entered at its selected item.
QWidget *focusTarget(QWidget *control)
{
    // The cast gives null for any other kind of control, which is then its own target.
    const auto *group = qobject_cast<RadioGroup *>(control);
    return group ? group->focusItem() : control;
}

} // namespace

// One control of the form description and everything about it: the field it is kept in and the
// object name made from that, its parent, text, place and size at 96 dpi, font and colour, the
// picture or glyph it shows or a bevel's shape, a radio group's items and first index, its place
// in the tab order, whether it starts hidden, and what a screen reader is told of it. Labels take
// their size from their caption; the sizes they have in the description are kept for reading.
struct TForm1::ControlRow
{
    // A pointer to a member function, so that one static table can name fields without having a
    // form at hand; createControls calls it on the form being built.
    QWidget *(TForm1::*make)(const ControlRow &row, QWidget *parent);
    const char *name;
    On on = On::Panel;
    QString text {};
    // Relative to the parent chosen by on, and not yet scaled.
    QRect place {};
    FontSpec font {};
    QColor colour {};
    QString picture {};
    Bevel::Shape bevel = Bevel::Shape::Box;
    QStringList items {};
    // -1 stands for no item selected.
    int itemIndex = -1;
    // -1 keeps the control out of the tab order. Numbers must be unique, since createControls uses
    // them as map keys and a later duplicate would replace the earlier control.
    int tabOrder = -1;
    bool hidden = false;
    // An object name and not a pointer, because the target may be made by a later row: Label14
    // comes first and names Edit1.
    const char *labelFor = nullptr;
    QString accessibleName {};
    QString accessibleDescription {};
};

// Each field gets its own instance. CONTROL(Edit1) gives make<&TForm1::Edit1>, whose field is an
// AnswerBox pointer, so the AnswerBox overload runs and stores the new control there.
template<auto Field> QWidget *TForm1::make(const ControlRow &row, QWidget *parent)
{
    return makeControl(this->*Field, row, parent);
}

// The field a row makes, and its object name.
#define CONTROL(field) .make = &TForm1::make<&TForm1::field>, .name = #field

// The rows are built once, on the first call, and the span stays valid because they are static.
// Panel1 has to come before every row that sits on it. Row order is also stacking order, as Qt
// puts a newer sibling above older ones. The designated initialisers must keep the order in which
// ControlRow declares its members.
std::span<const TForm1::ControlRow> TForm1::formDescription()
{
    const QColor black = ClassicLook::clWindowText;
    const QColor fuchsia = PicturePainter::toQColor(common::clFuchsia);
    const QString *arial = &Arial;
    const QString *dialog = &DialogFont;
    const QPoint corner = CornerLabelPlace;
    const char *answer = "Edit1";

    // clang-format off
    static const ControlRow rows[] = {
        {CONTROL(Label14),      .on = On::Window, .text = "SCRIVI IL RISULTATO...", .place = {0, 430, 417, 44}, .font = {arial, 37, Look::Bold}, .colour = fuchsia, .labelFor = answer},
        {CONTROL(Label15),      .on = On::Window, .text = "Contafila",              .place = {corner, QSize(138, 14)}, .font = {arial, 11, Look::Italic}, .colour = black},
        {CONTROL(Panel1),       .on = On::Window,                                   .place = {8, 8, 609, 449}, .accessibleName = "Esercizio"},
        {CONTROL(Label1),       .text = "4",                 .place = {16, 368, 22, 45},   .font = {arial, 40}, .colour = black, .labelFor = answer},
        {CONTROL(Label2),       .text = ":",                 .place = {88, 368, 11, 45},   .font = {arial, 40}, .colour = black, .labelFor = answer},
        {CONTROL(Label3),       .text = "2",                 .place = {112, 368, 22, 45},  .font = {arial, 40}, .colour = black, .labelFor = answer},
        {CONTROL(Label4),       .text = "=",                 .place = {160, 376, 23, 45},  .font = {arial, 40}, .colour = black, .labelFor = answer},
        {CONTROL(Label5),       .text = "2",                 .place = {232, 8, 15, 32},    .font = {arial, 27}, .colour = black, .labelFor = answer},
        {CONTROL(Label6),       .text = "QUANTE  VOLTE",     .place = {8, 8, 214, 32},     .font = {arial, 27}, .colour = black, .labelFor = answer},
        {CONTROL(Label7),       .text = "4",                 .place = {544, 8, 15, 32},    .font = {arial, 27}, .colour = black, .labelFor = answer},
        {CONTROL(Label8),       .text = "E' CONTENUTO  NEL", .place = {272, 8, 268, 32},   .font = {arial, 27}, .colour = black, .labelFor = answer},
        {CONTROL(Image16),      .place = {504, 304, 73, 65}, .picture = ":/pictures/frown.face", .hidden = true, .accessibleName = "Sbagliato", .accessibleDescription = "Faccina triste: la risposta era sbagliata, correggila"},
        {CONTROL(Label30),      .text = "ERRORI",            .place = {503, 240, 71, 24},  .font = {dialog, 19}, .colour = black, .labelFor = "Label29"},
        {CONTROL(Label29),      .text = "0",                 .place = {529, 264, 13, 29},  .font = {dialog, 24}, .colour = fuchsia},
        {CONTROL(Bevel12),      .place = {493, 232, 92, 65}},
        {CONTROL(Label9),       .text = "GIUSTE",            .place = {503, 72, 68, 24},   .font = {dialog, 19}, .colour = black, .labelFor = "Label10"},
        {CONTROL(Label10),      .text = "0",                 .place = {529, 96, 13, 29},   .font = {dialog, 24}, .colour = fuchsia},
        {CONTROL(Bevel1),       .place = {493, 64, 92, 65}},
        {CONTROL(Image1),       .place = {504, 136, 73, 65}, .picture = ":/pictures/smile.face", .hidden = true, .accessibleName = "Giusto!", .accessibleDescription = "Faccina sorridente: la risposta era giusta"},
        {CONTROL(Label11),      .text = "?",                 .place = {578, 8, 15, 32},    .font = {arial, 27}, .colour = black, .labelFor = answer},
        {CONTROL(PaintBox1),    .place = {16, 72, 305, 257}},
        {CONTROL(Bevel2),       .place = {8, 64, 321, 273},  .bevel = Bevel::Shape::Frame},
        {CONTROL(BitBtnChiudi), .text = "&ESCI",             .place = {528, 392, 65, 33},  .picture = ":/pictures/door.bmp", .tabOrder = 1},
        {CONTROL(BitBtn2),      .text = "Info",              .place = {472, 395, 49, 30},  .picture = ":/pictures/question.bmp", .tabOrder = 2},
        {CONTROL(BitBtn1),      .text = "FATTO",             .place = {304, 401, 81, 24},  .picture = ":/pictures/hand.bmp", .tabOrder = 3},
        {CONTROL(RadioGroup1),  .text = "DIVISIONI",         .place = {360, 56, 105, 265}, .items = {"PER  1", "PER  2", "PER  3", "PER  4", "PER  5", "PER  6", "PER  7", "PER  8", "PER  9", "PER 10", "TUTTE"}, .itemIndex = drill::Drill::AllDivisors, .tabOrder = 4},
        {CONTROL(Edit1),        .place = {200, 368, 89, 53}, .font = {arial, 40}, .tabOrder = 0, .accessibleName = "Risposta"},
        {CONTROL(RadioGroup2),  .place = {368, 328, 97, 57}, .items = {"CON CALMA", "IN FRETTA"}, .itemIndex = 1, .tabOrder = 5, .accessibleName = "Velocità del disegno"},
    };
    // clang-format on
    return rows;
}

#undef CONTROL

// Works in three passes: make and set up each control, connect labels to the controls they
// describe, then chain the tab order. The list returned is the one KeyboardPaths gets, and it
// holds the radio groups themselves, not their items.
QList<QWidget *> TForm1::createControls()
{
    // Sorted by key, so rows may stand in any order: Edit1 has number 0 and comes first although
    // its row is near the end.
    std::map<int, QWidget *> tabOrder;
    QList<std::pair<::Label *, const char *>> labels;
    for (const ControlRow &row : formDescription()) {
        // Panel1 is read from its field, which is set only once its own row has been handled.
        QWidget *parent = row.on == On::Window ? static_cast<QWidget *>(this) : Panel1;
        QWidget *control = (this->*row.make)(row, parent);
        control->setObjectName(QLatin1String(row.name));
        // A control without a family is left alone and inherits the font set on the window.
        if (row.font.family)
            control->setFont(scaledFont(*row.font.family, row.font.pixels,
                                        row.font.look == Look::Bold,
                                        row.font.look == Look::Italic));
        // Labels are only moved, since their size comes from their caption; calling place() would
        // force the table's size on them.
        if (auto *label = qobject_cast<::Label *>(control)) {
            label->move(scaled(row.place.left()), scaled(row.place.top()));
            labels.append({label, row.labelFor});
        } else {
            place(control, row.place.left(), row.place.top(), row.place.width(),
                  row.place.height());
        }
        // An explicit hide, so that showing the window does not bring the control up with the
        // others.
        if (row.hidden)
            control->hide();
        if (!row.accessibleName.isEmpty())
            control->setAccessibleName(row.accessibleName);
        if (!row.accessibleDescription.isEmpty())
            control->setAccessibleDescription(row.accessibleDescription);
        if (row.tabOrder >= 0)
            tabOrder[row.tabOrder] = control;
    }
    // Needs all controls made and named, because findChild looks the target up by its object name.
    for (const auto &[label, target] : labels)
        if (target)
            label->setLabelFor(findChild<QWidget *>(QLatin1String(target)));
    QList<QWidget *> inTabOrder;
    for (const auto &[order, control] : tabOrder) {
        // setTabOrder links one pair at a time, so each control is linked to the one before it,
        // and the first has nothing to link to.
        if (!inTabOrder.isEmpty())
            setTabOrder(focusTarget(inTabOrder.last()), focusTarget(control));
        inTabOrder.append(control);
    }

    // Distance from the window's bottom right corner to the label's top left. Unscaled this is
    // (627 - 472, 474 - 456) = (155, 18). Each end is scaled before subtracting, to match where
    // the label was put.
    m_cornerLabelOffset = QPoint(scaled(DesignClientSize.width()) - scaled(CornerLabelPlace.x()),
                                 scaled(DesignClientSize.height()) - scaled(CornerLabelPlace.y()));
    Edit1->setFocus(Qt::OtherFocusReason);
    return inTabOrder;
}

// Full screen, the focus in the answer box; from then on the window follows its screen.
void TForm1::showFullScreenFrameless()
{
    m_screenCover->show();
    activateWindow();
    Edit1->setFocus(Qt::ActiveWindowFocusReason);
    m_screenCover->follow();
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_startUpFinished) {
        // Set when the call is queued, not when it has run, so further paint events cannot queue
        // it again. The queued call runs from the event loop, after this paint event has been
        // handled.
        m_startUpFinished = true;
        QMetaObject::invokeMethod(this, &TForm1::finishStartUp, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

// No box can be open before the first frame is out, and the icon is only drawn by the desktop.
void TForm1::finishStartUp()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/pictures/icon"));
    for (const QString &file : sizes.entryList(QDir::Files))
        icon.addPixmap(QPixmap::fromImage(readPicture(sizes.filePath(file), "png")));
    setWindowIcon(icon);
    m_closeRequests = std::make_unique<CloseRequests>(this);
}

void TForm1::reportError(const std::exception &error)
{
    // ShowException returns the area the box covered, which decides whether the picture is painted
    // again.
    boxClosed(Application::ShowException(error, this));
}

// Without a window manager nobody hands the activation back when a box closes, and the keyboard
// paths would then find no focused control.
void TForm1::boxClosed(const QRect &globalArea)
{
    activateWindow();
    Edit1->setFocus(Qt::OtherFocusReason);
    // Both rectangles must be in global coordinates to be compared, hence the mapping.
    const QRect picture(PaintBox1->mapToGlobal(QPoint(0, 0)), PaintBox1->size());
    // Repaints directly and not through PaintBox1Repaint, as the exercise is the same and the
    // narrator needs no new description.
    if (globalArea.intersects(picture))
        PaintBox1->Repaint();
}

void TForm1::BitBtnChiudiClick()
{
    Application::Terminate();
}

void TForm1::Edit1KeyPress(char &Key)
{
    // A static function of the drill, so it depends on the key alone and not on the state of the
    // exercise.
    drill::Drill::Edit1KeyPress(Key);
}

void TForm1::BitBtn1Click()
{
    // While this runs, the drill reads the answer and writes the outcome through the DrillForm
    // methods below; guarded() announces it afterwards.
    m_drill.BitBtn1Click();
}

void TForm1::BitBtn2Click()
{
    Edit1->setFocus(Qt::OtherFocusReason);
    boxClosed(
        MessageBox::show(QMessageBox::Information, QStringLiteral("Information"), Credit, this));
}

void TForm1::PaintBox1Paint()
{
    // With no divisor there is nothing to draw, and the division below would be by zero.
    if (FDivisor == 0)
        return;
    // Integer division: 12 and 3 give 4, and a remainder would be dropped.
    const int Q = FDividend / FDivisor;
    // Item 0 is "CON CALMA". Any other index, -1 included, takes DrawRows. The choice is read at
    // each paint, so nothing has to be stored when it changes.
    if (RadioGroup2->ItemIndex() == 0)
        DrawRowsSlowly(PaintBox1, FDivisor, Q);
    else
        DrawRows(PaintBox1, FDivisor, Q);
}

// The generator is seeded before the first exercise is drawn from it. The panel is placed here for
// the primary screen; ScreenCover has a callback to place it again for another width.
void TForm1::FormCreate()
{
    // Replaces the place from the table. These numbers, like those in panelPlace, do not pass
    // through scaled().
    Label14->move(20, 10);
    const QScreen *screen = QGuiApplication::primaryScreen();
    placePanel(screen ? screen->geometry().width() : NarrowScreen);
    m_drill.random().Randomize();
    NewExercise();
}

QPoint TForm1::panelPlace(int screenWidth)
{
    // A width of 799 gives (0, 0), and 800 gives (85, 75).
    return screenWidth < NarrowScreen ? QPoint(0, 0) : QPoint(85, 75);
}

void TForm1::placePanel(int screenWidth)
{
    Panel1->move(panelPlace(screenWidth));
}

// What must be on a screen that wide: the panel where it is placed for it, and the line below.
QSize TForm1::layoutSize(int screenWidth) const
{
    // QRect::right() is left + width - 1, hence the + 1 below. The size is counted from the
    // window's origin, not from the left edge of the united rectangle, so the margin is included.
    // An unscaled panel of 609 by 449 at (85, 75) needs 694 by 524, as long as the label does not
    // reach further.
    const QRect layout = QRect(panelPlace(screenWidth), Panel1->size()) | Label14->geometry();
    return {layout.right() + 1, layout.bottom() + 1};
}

void TForm1::RadioGroup1Click()
{
    const int index = RadioGroup1->ItemIndex();
    m_narrator->choiceMade(RadioGroup1->selectedText());
    // Items before AllDivisors stand for the divisor index + 1, so "PER  4" at index 3 shows "4".
    // For "TUTTE" or no selection the label is left as it is. Writing to the label directly, and
    // not through setCaption, does not tell the narrator that the question changed.
    if (index >= 0 && index < drill::Drill::AllDivisors)
        Label3->setCaption(QString::fromStdString(drill::IntToStr(index + 1)));
    // The old answer belongs to the exercise about to be replaced.
    Edit1->clear();
    Edit1->setFocus(Qt::OtherFocusReason);
    NewExercise();
}

// Only starts a new exercise; the speed itself is read from the group when the picture is painted.
void TForm1::RadioGroup2Click()
{
    m_narrator->choiceMade(RadioGroup2->selectedText());
    Edit1->clear();
    Edit1->setFocus(Qt::OtherFocusReason);
    NewExercise();
}

void TForm1::NewExercise()
{
    m_drill.NewExercise();
}

void TForm1::DrawRows(PaintBox *box, int D, int Q)
{
    box->draw(picture::DivisionPicture::DrawRows(D, Q));
}

void TForm1::DrawRowsSlowly(PaintBox *box, int D, int Q)
{
    box->draw(picture::DivisionPicture::DrawRowsSlowly(D, Q));
}

std::string TForm1::caption(Caption label) const
{
    return labelFor(label)->Caption().toStdString();
}

void TForm1::setCaption(Caption label, const std::string &text)
{
    labelFor(label)->setCaption(QString::fromStdString(text));
    // Label10 and Label29 are the counts under "GIUSTE" and "ERRORI". A change to any other
    // caption the drill can set alters the question.
    if (label != Caption::Label10 && label != Caption::Label29)
        m_narrator->questionChanged();
}

std::string TForm1::Edit1Text() const
{
    return Edit1->text().toStdString();
}

void TForm1::setEdit1Text(const std::string &text)
{
    Edit1->setText(QString::fromStdString(text));
}

void TForm1::Edit1SetFocus()
{
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::setBitBtn1Enabled(bool enabled)
{
    BitBtn1->setEnabled(enabled);
}

int TForm1::RadioGroup1ItemIndex() const
{
    return RadioGroup1->ItemIndex();
}

void TForm1::setImage1Visible(bool visible)
{
    // Only showing the face counts as a verdict; hiding it for the next question tells the
    // narrator nothing. Image16 works the same way for a wrong answer.
    if (visible)
        m_narrator->judged(true);
    Image1->setVisible(visible);
}

void TForm1::setImage16Visible(bool visible)
{
    if (visible)
        m_narrator->judged(false);
    Image16->setVisible(visible);
}

// Called by the drill from inside a running handler, so guarded() has not announced anything yet
// and it is done here first. Hold leaves mouse and keyboard events in Qt's queue for later. With
// other input modes they are delivered now, and another handler can run before this call returns.
void TForm1::ProcessMessages(drill::DrillForm::Input input)
{
    m_narrator->announce();
    QCoreApplication::processEvents(input == drill::DrillForm::Input::Hold
                                        ? QEventLoop::ExcludeUserInputEvents
                                        : QEventLoop::AllEvents);
}

void TForm1::PaintBox1Repaint()
{
    // Comes before the repaint, so that the narrator has the new numbers when the paint box's
    // signals reach it.
    m_narrator->describePicture(FDividend, FDivisor);
    PaintBox1->Repaint();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Keeps the label at a fixed distance from the bottom right corner. With the unscaled offset
    // (155, 18), a window of 1920 by 1080 puts it at (1765, 1062).
    Label15->move(width() - m_cornerLabelOffset.x(), height() - m_cornerLabelOffset.y());
}

::Label *TForm1::labelFor(Caption label) const
{
    // Without a default, a compiler can warn when Caption gains a value that has no case. The
    // return after the switch covers values outside those listed.
    switch (label) {
    case Caption::Label1:
        return Label1;
    case Caption::Label3:
        return Label3;
    case Caption::Label5:
        return Label5;
    case Caption::Label7:
        return Label7;
    case Caption::Label10:
        return Label10;
    case Caption::Label29:
        return Label29;
    }
    return Label1;
}

int TForm1::scaled(int value) const
{
    // Adding half the denominator rounds to the nearest pixel for zero and positive values. At
    // 16/13, 8 becomes (128 + 6) / 13 = 10. At 1/1 the addend is 0 and the value is unchanged.
    return (value * m_scaleNumerator + m_scaleDenominator / 2) / m_scaleDenominator;
}

void TForm1::place(QWidget *control, int left, int top, int width, int height) const
{
    // Scales both edges and subtracts, so controls that share an edge in the design still share
    // it. At 16/13, left 8 and width 609 give 759 - 10 = 749, where scaling the width alone would
    // give 750.
    control->setGeometry(scaled(left), scaled(top), scaled(left + width) - scaled(left),
                         scaled(top + height) - scaled(top));
}

QFont TForm1::scaledFont(const QString &family, int pixelSize, bool bold, bool italic) const
{
    // Scales the size itself, so callers pass the table's pixels and must not scale them first.
    return ClassicLook::font(family, scaled(pixelSize), bold, italic);
}
