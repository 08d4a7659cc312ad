// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit1.h"

#include "common/Colour.h"
#include "drill/IntegerText.h"
#include "picture/DivisionPicture.h"
#include "ui/Announcer.h"
#include "ui/AnswerBox.h"
#include "ui/Application.h"
#include "ui/Bevel.h"
#include "ui/CaretBlink.h"
#include "ui/ClassicLook.h"
#include "ui/CloseRequests.h"
#include "ui/GlyphButton.h"
#include "ui/Image.h"
#include "ui/KeyboardPaths.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"
#include "ui/PaintBox.h"
#include "ui/PictureFile.h"
#include "ui/PicturePainter.h"
#include "ui/RadioGroup.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QIcon>
#include <QRadioButton>
#include <QScreen>

#include <type_traits>
#include <variant>

using Caption = drill::DrillForm::Caption;

namespace {

constexpr int DesignTextHeight = 13;
constexpr QSize DesignClientSize(627, 474);
constexpr QPoint CornerLabelPlace(472, 456);
constexpr int NarrowScreen = 800;
const QString &DialogFont = ClassicLook::DialogFamily;
const QString &Arial = ClassicLook::Arial;

QColor toQColor(common::Colour colour)
{
    return PicturePainter::toQColor(colour);
}

} // namespace

template<void (TForm1::*Handler)()> void TForm1::guarded()
{
    try {
        (this->*Handler)();
        announce();
    } catch (const std::exception &error) {
        announce();
        reportError(error);
    }
}

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Application::Title());
    setAccessibleName(FormCaption.trimmed());

    const int dpi = logicalDpiY();
    int windowFont = ClassicLook::WindowFontPixels;
    if (dpi != ClassicLook::DesignDpi) {
        windowFont = ClassicLook::windowFontPixels(dpi);
        const QFontMetrics metrics(ClassicLook::font(DialogFont, windowFont));
        m_scaleNumerator = metrics.ascent() + metrics.descent();
        m_scaleDenominator = DesignTextHeight;
    }
    setFont(ClassicLook::font(DialogFont, windowFont));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ClassicLook::clBtnFace);
    palette.setColor(QPalette::WindowText, ClassicLook::clWindowText);
    setPalette(palette);
    setAutoFillBackground(true);
    resize(scaled(DesignClientSize.width()), scaled(DesignClientSize.height()));

    createControls();

    nameControls();
    m_caretBlink = new CaretBlink(this);
    m_keyboardPaths
        = new KeyboardPaths(this, {Edit1, BitBtnChiudi, BitBtn2, BitBtn1, RadioGroup1, RadioGroup2},
                            BitBtn1, BitBtnChiudi);
    Edit1->setKeyPressHook([this](char &key) { Edit1KeyPress(key); });
    connect(BitBtnChiudi, &QPushButton::clicked, this,
            &TForm1::guarded<&TForm1::BitBtnChiudiClick>);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::guarded<&TForm1::BitBtn1Click>);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::guarded<&TForm1::BitBtn2Click>);
    connect(PaintBox1, &PaintBox::Paint, this, &TForm1::guarded<&TForm1::PaintBox1Paint>);
    connect(RadioGroup1, &RadioGroup::Click, this, &TForm1::guarded<&TForm1::RadioGroup1Click>);
    connect(RadioGroup2, &RadioGroup::Click, this, &TForm1::guarded<&TForm1::RadioGroup2Click>);

    guarded<&TForm1::FormCreate>();
}

// The keyboard layer follows the application's focus changes; it goes first, so that nothing
// walks the controls while they are being destroyed.
TForm1::~TForm1()
{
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

} // namespace

// One control of the form description: its field, name, parent, text, place and size at 96 dpi,
// font, colour, and the picture or glyph it shows or the shape of a bevel. Labels take their size
// from their caption; the sizes they have in the description are kept here for reading.
struct TForm1::ControlRow
{
    Member member;
    const char *name;
    On on;
    QString text;
    QRect place;
    FontSpec font {};
    QColor colour {};
    QString picture {};
    Bevel::Shape bevel = Bevel::Shape::Box;
};

void TForm1::createControls()
{
    const QColor black = ClassicLook::clWindowText;
    const QColor fuchsia = toQColor(common::clFuchsia);
    const QString *arial = &Arial;
    const QString *dialog = &DialogFont;

    // clang-format off
    const ControlRow rows[] = {
        {&TForm1::Label14,      "Label14",      On::Window, "SCRIVI IL RISULTATO...",   {0, 430, 417, 44},    {arial, 37, Look::Bold}, fuchsia},
        {&TForm1::Label15,      "Label15",      On::Window, "Contafila",                {CornerLabelPlace, QSize(138, 14)}, {arial, 11, Look::Italic}, black},
        {&TForm1::Panel1,       "Panel1",       On::Window, {},                         {8, 8, 609, 449}},
        {&TForm1::Label1,       "Label1",       On::Panel,  "4",                        {16, 368, 22, 45},    {arial, 40}, black},
        {&TForm1::Label2,       "Label2",       On::Panel,  ":",                        {88, 368, 11, 45},    {arial, 40}, black},
        {&TForm1::Label3,       "Label3",       On::Panel,  "2",                        {112, 368, 22, 45},   {arial, 40}, black},
        {&TForm1::Label4,       "Label4",       On::Panel,  "=",                        {160, 376, 23, 45},   {arial, 40}, black},
        {&TForm1::Label5,       "Label5",       On::Panel,  "2",                        {232, 8, 15, 32},     {arial, 27}, black},
        {&TForm1::Label6,       "Label6",       On::Panel,  "QUANTE  VOLTE",            {8, 8, 214, 32},      {arial, 27}, black},
        {&TForm1::Label7,       "Label7",       On::Panel,  "4",                        {544, 8, 15, 32},     {arial, 27}, black},
        {&TForm1::Label8,       "Label8",       On::Panel,  "E' CONTENUTO  NEL",        {272, 8, 268, 32},    {arial, 27}, black},
        {&TForm1::Image16,      "Image16",      On::Panel,  {},                         {504, 304, 73, 65},   {}, {}, ":/pictures/frown.svg"},
        {&TForm1::Label30,      "Label30",      On::Panel,  "ERRORI",                   {503, 240, 71, 24},   {dialog, 19}, black},
        {&TForm1::Label29,      "Label29",      On::Panel,  "0",                        {529, 264, 13, 29},   {dialog, 24}, fuchsia},
        {&TForm1::Bevel12,      "Bevel12",      On::Panel,  {},                         {493, 232, 92, 65}},
        {&TForm1::Label9,       "Label9",       On::Panel,  "GIUSTE",                   {503, 72, 68, 24},    {dialog, 19}, black},
        {&TForm1::Label10,      "Label10",      On::Panel,  "0",                        {529, 96, 13, 29},    {dialog, 24}, fuchsia},
        {&TForm1::Bevel1,       "Bevel1",       On::Panel,  {},                         {493, 64, 92, 65}},
        {&TForm1::Image1,       "Image1",       On::Panel,  {},                         {504, 136, 73, 65},   {}, {}, ":/pictures/smile.svg"},
        {&TForm1::Label11,      "Label11",      On::Panel,  "?",                        {578, 8, 15, 32},     {arial, 27}, black},
        {&TForm1::PaintBox1,    "PaintBox1",    On::Panel,  {},                         {16, 72, 305, 257}},
        {&TForm1::Bevel2,       "Bevel2",       On::Panel,  {},                         {8, 64, 321, 273},    {}, {}, {}, Bevel::Shape::Frame},
        {&TForm1::BitBtnChiudi, "BitBtnChiudi", On::Panel,  "&ESCI",                    {528, 392, 65, 33},   {}, {}, ":/pictures/door.bmp"},
        {&TForm1::BitBtn2,      "BitBtn2",      On::Panel,  "Info",                     {472, 395, 49, 30},   {}, {}, ":/pictures/question.bmp"},
        {&TForm1::BitBtn1,      "BitBtn1",      On::Panel,  "FATTO",                    {304, 401, 81, 24},   {}, {}, ":/pictures/hand.bmp"},
        {&TForm1::RadioGroup1,  "RadioGroup1",  On::Panel,  "DIVISIONI",                {360, 56, 105, 265}},
        {&TForm1::Edit1,        "Edit1",        On::Panel,  {},                         {200, 368, 89, 53},   {arial, 40}},
        {&TForm1::RadioGroup2,  "RadioGroup2",  On::Panel,  {},                         {368, 328, 97, 57}},
    };
    // clang-format on

    QStringList divisors;
    for (int d = 1; d <= 9; ++d)
        divisors << QStringLiteral("PER  %1").arg(d);
    divisors << QStringLiteral("PER 10") << QStringLiteral("TUTTE");
    const QStringList paces {QStringLiteral("CON CALMA"), QStringLiteral("IN FRETTA")};

    for (const ControlRow &row : rows) {
        QWidget *parent = row.on == On::Window ? static_cast<QWidget *>(this) : Panel1;
        const QString name = QLatin1String(row.name);
        const QFont font = row.font.family
            ? scaledFont(*row.font.family, row.font.pixels, row.font.look == Look::Bold,
                         row.font.look == Look::Italic)
            : QFont();
        QWidget *control = std::visit(
            [&](auto member) -> QWidget * {
                using Control
                    = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                Control *made = nullptr;
                if constexpr (std::is_same_v<Control, ::Label>) {
                    made = new ::Label(row.text, parent);
                    made->setFont(font);
                    made->setColour(row.colour);
                } else if constexpr (std::is_same_v<Control, QFrame>) {
                    made = new QFrame(parent);
                    made->setFrameStyle(QFrame::Panel | QFrame::Raised);
                    made->setLineWidth(1);
                    QPalette cream = made->palette();
                    cream.setColor(QPalette::Window, toQColor(common::clCream));
                    made->setPalette(cream);
                    made->setAutoFillBackground(true);
                } else if constexpr (std::is_same_v<Control, Image>) {
                    made = new Image(row.picture, parent);
                } else if constexpr (std::is_same_v<Control, Bevel>) {
                    made = new Bevel(row.bevel, parent);
                } else if constexpr (std::is_same_v<Control, GlyphButton>) {
                    made = new GlyphButton(row.text, row.picture, parent);
                } else if constexpr (std::is_same_v<Control, RadioGroup>) {
                    const bool divisor = name == QLatin1String("RadioGroup1");
                    made = new RadioGroup(name, row.text, divisor ? divisors : paces,
                                          divisor ? drill::Drill::AllDivisors : 1, parent);
                } else if constexpr (std::is_same_v<Control, AnswerBox>) {
                    made = new AnswerBox(parent);
                    made->setFont(font);
                } else {
                    made = new Control(parent);
                }
                this->*member = made;
                return made;
            },
            row.member);
        control->setObjectName(name);
        if (qobject_cast<::Label *>(control))
            control->move(scaled(row.place.left()), scaled(row.place.top()));
        else
            place(control, row.place.left(), row.place.top(), row.place.width(),
                  row.place.height());
    }

    m_cornerLabelOffset = QPoint(scaled(DesignClientSize.width()) - scaled(CornerLabelPlace.x()),
                                 scaled(DesignClientSize.height()) - scaled(CornerLabelPlace.y()));
    Image16->hide();
    Image1->hide();

    setTabOrder(Edit1, BitBtnChiudi);
    setTabOrder(BitBtnChiudi, BitBtn2);
    setTabOrder(BitBtn2, BitBtn1);
    setTabOrder(BitBtn1, RadioGroup1->focusItem());
    setTabOrder(RadioGroup1->focusItem(), RadioGroup2->focusItem());
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::nameControls()
{
    setAccessibleName(FormCaption.trimmed());
    Panel1->setAccessibleName(QStringLiteral("Esercizio"));
    Image1->setAccessibleName(QStringLiteral("Giusto!"));
    Image1->setAccessibleDescription(QStringLiteral("Faccina sorridente: la risposta era giusta"));
    Image16->setAccessibleName(QStringLiteral("Sbagliato"));
    Image16->setAccessibleDescription(
        QStringLiteral("Faccina triste: la risposta era sbagliata, correggila"));
    RadioGroup2->setAccessibleName(QStringLiteral("Velocità del disegno"));
    Edit1->setAccessibleName(QStringLiteral("Risposta"));
    Edit1->installEventFilter(this);
    for (::Label *part :
         {Label14, Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label11})
        part->setLabelFor(Edit1);
    Label9->setLabelFor(Label10);
    Label30->setLabelFor(Label29);
    m_announcer = new Announcer(this);
}

QString TForm1::question() const
{
    return QStringLiteral("Quante volte %1 è contenuto nel %2?")
        .arg(Label5->Caption(), Label7->Caption());
}

// One sentence after each action, made from what the screen now shows: the choice made, whether
// the answer was right with the score, the new question.
void TForm1::announce()
{
    QStringList sentence;
    if (!m_choice.isEmpty())
        sentence << m_choice + QLatin1Char('.');
    if (m_verdict != Verdict::None)
        sentence
            << (m_verdict == Verdict::Right ? QStringLiteral("Giusto!")
                                            : QStringLiteral("Sbagliato."))
            << QStringLiteral("Giuste %1, errori %2.").arg(Label10->Caption(), Label29->Caption());
    if (m_questionChanged)
        sentence << question();
    m_choice.clear();
    m_verdict = Verdict::None;
    m_questionChanged = false;
    if (!sentence.isEmpty() && isVisible())
        m_announcer->say(sentence.join(QLatin1Char(' ')));
}

// Reached by the keyboard or with the window, the answer box is described by the question;
// reached from a choice or a check, by nothing yet: what that action brings is announced next.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool byTheChild = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::ActiveWindowFocusReason;
        const QString description = byTheChild ? question() : QString();
        if (Edit1->accessibleDescription() != description)
            Edit1->setAccessibleDescription(description);
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::describePicture()
{
    if (FDivisor <= 0)
        return;
    const int rows = FDividend / FDivisor;
    const QString name = QStringLiteral("Disegno: %1 palline").arg(FDividend);
    const QString description
        = QStringLiteral("%1 palline in %2 %3 da %4")
              .arg(FDividend)
              .arg(rows)
              .arg(rows == 1 ? QStringLiteral("fila") : QStringLiteral("file"))
              .arg(FDivisor);
    if (PaintBox1->accessibleName() != name)
        PaintBox1->setAccessibleName(name);
    if (PaintBox1->accessibleDescription() != description)
        PaintBox1->setAccessibleDescription(description);
}

// Full screen is what covers a desktop's panels, as a frameless maximised window does on the
// classic desktop; the geometry is set as well because without a window manager a state alone
// does not size the window.
void TForm1::showFullScreenFrameless()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    showFullScreen();
    activateWindow();
    Edit1->setFocus(Qt::ActiveWindowFocusReason);
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_startUpFinished) {
        m_startUpFinished = true;
        QMetaObject::invokeMethod(this, &TForm1::finishStartUp, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

// No box can be open before the first frame is out, and the icon is only drawn by the desktop.
void TForm1::finishStartUp()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(
            readPicture(QStringLiteral(":/pictures/icon/contafila-%1.png").arg(size), "png")));
    setWindowIcon(icon);
    m_closeRequests = std::make_unique<CloseRequests>(this);
}

void TForm1::reportError(const std::exception &error)
{
    boxClosed(Application::ShowException(error, this));
}

// Without a window manager nobody hands the activation back when a box closes, and the keyboard
// paths would then find no focused control.
void TForm1::boxClosed(const QRect &globalArea)
{
    activateWindow();
    Edit1->setFocus(Qt::OtherFocusReason);
    const QRect picture(PaintBox1->mapToGlobal(QPoint(0, 0)), PaintBox1->size());
    if (globalArea.intersects(picture))
        PaintBox1->Repaint();
}

void TForm1::BitBtnChiudiClick()
{
    Application::Terminate();
}

void TForm1::Edit1KeyPress(char &Key)
{
    drill::Drill::Edit1KeyPress(Key);
}

void TForm1::BitBtn1Click()
{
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
    if (FDivisor == 0)
        return;
    const int Q = FDividend / FDivisor;
    if (RadioGroup2->ItemIndex() == 0)
        DrawRowsSlowly(PaintBox1, FDivisor, Q);
    else
        DrawRows(PaintBox1, FDivisor, Q);
}

void TForm1::FormCreate()
{
    Panel1->move(85, 75);
    Label14->move(20, 10);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && screen->geometry().width() < NarrowScreen)
        Panel1->move(0, 0);
    m_drill.random().Randomize();
    NewExercise();
}

void TForm1::RadioGroup1Click()
{
    const int index = RadioGroup1->ItemIndex();
    m_choice = RadioGroup1->selectedText();
    if (index >= 0 && index < drill::Drill::AllDivisors)
        Label3->setCaption(QString::fromStdString(drill::IntToStr(index + 1)));
    Edit1->clear();
    Edit1->setFocus(Qt::OtherFocusReason);
    NewExercise();
}

void TForm1::RadioGroup2Click()
{
    m_choice = RadioGroup2->selectedText();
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
    if (label != Caption::Label10 && label != Caption::Label29)
        m_questionChanged = true;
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
    if (visible)
        m_verdict = Verdict::Right;
    Image1->setVisible(visible);
}

void TForm1::setImage16Visible(bool visible)
{
    if (visible)
        m_verdict = Verdict::Wrong;
    Image16->setVisible(visible);
}

void TForm1::ProcessMessages(drill::DrillForm::Input input)
{
    announce();
    QCoreApplication::processEvents(input == drill::DrillForm::Input::Hold
                                        ? QEventLoop::ExcludeUserInputEvents
                                        : QEventLoop::AllEvents);
}

void TForm1::PaintBox1Repaint()
{
    describePicture();
    PaintBox1->Repaint();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Label15->move(width() - m_cornerLabelOffset.x(), height() - m_cornerLabelOffset.y());
}

::Label *TForm1::labelFor(Caption label) const
{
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
    return (value * m_scaleNumerator + m_scaleDenominator / 2) / m_scaleDenominator;
}

void TForm1::place(QWidget *control, int left, int top, int width, int height) const
{
    control->setGeometry(scaled(left), scaled(top), scaled(left + width) - scaled(left),
                         scaled(top + height) - scaled(top));
}

QFont TForm1::scaledFont(const QString &family, int pixelSize, bool bold, bool italic) const
{
    return ClassicLook::font(family, scaled(pixelSize), bold, italic);
}
