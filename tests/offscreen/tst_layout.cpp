// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UiTest.h"

#include "ui/controls/Bevel.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/PaintBox.h"
#include "ui/controls/RadioGroup.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

// Where a button draws its glyph: left of the caption, 4 pixels apart, the two centred together.
QPoint glyphOrigin(const GlyphButton *button)
{
    // The '&' only marks the shortcut letter and is not drawn, so it must not count in the width:
    // "&ESCI" is measured as "ESCI".
    const int textWidth
        = button->fontMetrics().horizontalAdvance(QString(button->Caption()).remove('&'));
    // The glyph, the gap and the caption are centred as one block, with whole-number division.
    // With a 16-pixel glyph, a 4-pixel gap and a 35-pixel caption in an 81 x 24 button, the origin
    // is ((81 - 16 - 4 - 35) / 2, (24 - 16) / 2) = (13, 4).
    return QPoint((button->width() - GlyphButton::GlyphSize - GlyphButton::Spacing - textWidth) / 2,
                  (button->height() - GlyphButton::GlyphSize) / 2);
}

// Binding a reference reads no colour value, so these two do not depend on the order in which
// static objects are initialised.
const QColor &cream = UiTest::cream;
const QColor &btnFace = UiTest::buttonFace;

} // namespace

// Qt Test runs init() and cleanup() around every test function, and around every row of a
// data-driven one, so each starts with a new form and may change it freely. The _data functions
// run before init() and must not touch m_form.
class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowFillsTheScreen();
    void fixedControls_data();
    void fixedControls();
    void labels_data();
    void labels();
    void panelIsCreamWithARaisedEdge();
    void stackingFollowsTheDescription();
    void threeDigitDividendUnderTheQuestionMark();
    void cornerLabelFollowsTheCorner_data();
    void cornerLabelFollowsTheCorner();
    void radioGroupsStartAsDescribed();
    void glyphs_data();
    void glyphs();
    void disabledButtonShowsTheDisabledGlyph();
    void facesDrawWithCreamAroundThem();
    void missingPictureIsReported();
    void theTestsKnowTheWindowsColours_data();
    void theTestsKnowTheWindowsColours();

private:
    // Searches the whole tree below the form and returns null unless a child has both this name
    // and type T or a class derived from it. The name must match the control's objectName exactly.
    template<class T> T *control(const char *name) const
    {
        return m_form->findChild<T *>(QString::fromLatin1(name));
    }

    // Owns the form, which owns its controls as their parent: a pointer from control() must not be
    // kept beyond cleanup().
    std::unique_ptr<TForm1> m_form;
};

void TestLayout::init()
{
    m_form = UiTest::shownForm();
    // When this fails, Qt Test skips the test function, which is why the tests use m_form without
    // checking it.
    QVERIFY(m_form);
}

void TestLayout::cleanup()
{
    // Without this the assignment in init() would create the next form while the old one still
    // existed, and two windows would compete for focus and activation.
    m_form.reset();
}

void TestLayout::windowFillsTheScreen()
{
    // At this screen size the panel is placed at (85, 75), the offset the pixel tests below add to
    // panel coordinates.
    QCOMPARE(m_form->geometry(), QRect(0, 0, 1024, 768));
    QVERIFY(m_form->windowFlags() & Qt::FramelessWindowHint);
    // pixelSize() is -1 for a font set in points, so this also proves that the size was given in
    // pixels.
    QCOMPARE(m_form->font().pixelSize(), 11);
    // QFontInfo names the font really in use, not the one asked for, so a silent fallback to
    // another family fails here.
    QCOMPARE(QFontInfo(m_form->font()).family(), "MS Sans Serif");
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("Edit1"));
    QCOMPARE(TForm1::FormCaption, " Contafila");
}

void TestLayout::fixedControls_data()
{
    QTest::addColumn<QString>("name");
    // Geometry is relative to the parent: the window for Panel1, the panel for the other rows.
    // Bevel2 at (8, 64) therefore appears in the window at (85 + 8, 75 + 64) = (93, 139).
    QTest::addColumn<QRect>("geometry");
    // clang-format off
    QTest::newRow("Panel1 after start-up") << "Panel1" << QRect(85, 75, 609, 449);
    QTest::newRow("Image16") << "Image16" << QRect(504, 304, 73, 65);
    QTest::newRow("Bevel12") << "Bevel12" << QRect(493, 232, 92, 65);
    QTest::newRow("Bevel1") << "Bevel1" << QRect(493, 64, 92, 65);
    QTest::newRow("Image1") << "Image1" << QRect(504, 136, 73, 65);
    QTest::newRow("PaintBox1") << "PaintBox1" << QRect(16, 72, 305, 257);
    // This frame surrounds PaintBox1 with 8 pixels on each side: 16 - 8 = 8, 72 - 64 = 8, 305 + 16
    // = 321 and 257 + 16 = 273. A change to one rectangle needs the matching change to the other.
    QTest::newRow("Bevel2") << "Bevel2" << QRect(8, 64, 321, 273);
    QTest::newRow("BitBtnChiudi") << "BitBtnChiudi" << QRect(528, 392, 65, 33);
    QTest::newRow("BitBtn2") << "BitBtn2" << QRect(472, 395, 49, 30);
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(304, 401, 81, 24);
    QTest::newRow("RadioGroup1") << "RadioGroup1" << QRect(360, 56, 105, 265);
    QTest::newRow("Edit1") << "Edit1" << QRect(200, 368, 89, 53);
    QTest::newRow("RadioGroup2") << "RadioGroup2" << QRect(368, 328, 97, 57);
    // clang-format on
}

void TestLayout::fixedControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto *widget = m_form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
}

void TestLayout::labels_data()
{
    QTest::addColumn<QString>("name");
    // Only the place is listed, because labels() works out the expected size from the font and the
    // caption. Label14 is placed in the window, the others in the panel.
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QColor>("colour");
    const QColor black(0, 0, 0), fuchsia(255, 0, 255);
    const QString arial = "Liberation Sans";
    // clang-format off
    QTest::newRow("Label14") << "Label14" << QPoint(20, 10) << "SCRIVI IL RISULTATO..." << arial << 37 << "bold" << fuchsia;
    QTest::newRow("Label2") << "Label2" << QPoint(88, 368) << ":" << arial << 40 << "" << black;
    QTest::newRow("Label4") << "Label4" << QPoint(160, 376) << "=" << arial << 40 << "" << black;
    QTest::newRow("Label6") << "Label6" << QPoint(8, 8) << "QUANTE  VOLTE" << arial << 27 << "" << black;
    QTest::newRow("Label8") << "Label8" << QPoint(272, 8) << "E' CONTENUTO  NEL" << arial << 27 << "" << black;
    QTest::newRow("Label11") << "Label11" << QPoint(578, 8) << "?" << arial << 27 << "" << black;
    QTest::newRow("Label30") << "Label30" << QPoint(503, 240) << "ERRORI" << arial << 19 << "" << black;
    QTest::newRow("Label29") << "Label29" << QPoint(529, 264) << "0" << arial << 24 << "" << fuchsia;
    QTest::newRow("Label9") << "Label9" << QPoint(503, 72) << "GIUSTE" << arial << 19 << "" << black;
    QTest::newRow("Label10") << "Label10" << QPoint(529, 96) << "0" << arial << 24 << "" << fuchsia;
    // Label1 and Label7 show the exercise's dividend, Label3 and Label5 its divisor. Those numbers
    // vary, so these rows fix the place, font and colour but no caption.
    QTest::newRow("Label1 keeps its left edge") << "Label1" << QPoint(16, 368) << "" << arial << 40 << "" << black;
    QTest::newRow("Label3") << "Label3" << QPoint(112, 368) << "" << arial << 40 << "" << black;
    QTest::newRow("Label5") << "Label5" << QPoint(232, 8) << "" << arial << 27 << "" << black;
    QTest::newRow("Label7") << "Label7" << QPoint(544, 8) << "" << arial << 27 << "" << black;
    // clang-format on
}

void TestLayout::labels()
{
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(QString, style);
    QFETCH(QColor, colour);
    auto *label = m_form->findChild<Label *>(name);
    QVERIFY(label);
    QCOMPARE(label->pos(), place);
    if (!text.isEmpty())
        QCOMPARE(label->Caption(), text);
    QCOMPARE(QFontInfo(label->font()).family(), family);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), style == "bold");
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    const QFontMetrics metrics(label->font());
    // A label fits its text exactly: the caption's advance wide, ascent plus descent high, with no
    // margin and no line spacing.
    QCOMPARE(
        label->size(),
        QSize(metrics.horizontalAdvance(label->Caption()), metrics.ascent() + metrics.descent()));
    // A new caption must resize the label to the right only. If the left edge moved, numbers of
    // different lengths would shift along the line.
    label->setCaption("100");
    QCOMPARE(label->pos(), place);
    QCOMPARE(label->width(), metrics.horizontalAdvance("100"));
}

void TestLayout::panelIsCreamWithARaisedEdge()
{
    // The grab has the window's own coordinates, provided that one logical pixel is one image
    // pixel.
    const QImage shot = m_form->grab().toImage();
    QCOMPARE(shot.pixelColor(85, 75), QColor(255, 255, 255));
    // The panel is 609 x 449, so its last column and row are at offsets 608 and 448. The edge is
    // one pixel wide: the four points one pixel further in are already cream.
    QCOMPARE(shot.pixelColor(85 + 608, 75 + 448), QColor(128, 128, 128));
    QCOMPARE(shot.pixelColor(85 + 1, 75 + 1), cream);
    QCOMPARE(shot.pixelColor(85 + 607, 75 + 1), cream);
    QCOMPARE(shot.pixelColor(85 + 1, 75 + 447), cream);
    QCOMPARE(shot.pixelColor(85 + 607, 75 + 447), cream);
    QCOMPARE(shot.pixelColor(84, 74), btnFace);
    // The picture area paints no background: the panel shows through where nothing is drawn.
    QCOMPARE(shot.pixelColor(85 + 16 + 304, 75 + 72 + 256), cream);
    // The frame line around it, etched.
    QCOMPARE(shot.pixelColor(85 + 8, 75 + 64 + 100), QColor(128, 128, 128));
    // Bevel2 begins at x = 8 in the panel, so its double line takes columns 8 and 9. Row 100 of
    // the frame is well clear of its corners.
    QCOMPARE(shot.pixelColor(85 + 9, 75 + 64 + 100), QColor(255, 255, 255));
    // The counters' lowered boxes: shadow above and left, highlight below and right.
    QCOMPARE(shot.pixelColor(85 + 493, 75 + 100), QColor(128, 128, 128));
    // Bevel1 is 92 pixels wide from x = 493, so its right edge is at 493 + 91 = 584. Row 100 lies
    // inside its height, which runs from 64 to 128.
    QCOMPARE(shot.pixelColor(85 + 493 + 91, 75 + 100), QColor(255, 255, 255));
}

void TestLayout::stackingFollowsTheDescription()
{
    // Qt keeps child widgets in stacking order, the lowest first, so a later name is drawn over an
    // earlier one where they overlap. Label11 must come after Label7 for the "?" to cover a long
    // dividend.
    const QStringList order {"Label1",  "Label2",  "Label3",      "Label4",  "Label5",
                             "Label6",  "Label7",  "Label8",      "Image16", "Label30",
                             "Label29", "Bevel12", "Label9",      "Label10", "Bevel1",
                             "Image1",  "Label11", "PaintBox1",   "Bevel2",  "BitBtnChiudi",
                             "BitBtn2", "BitBtn1", "RadioGroup1", "Edit1",   "RadioGroup2"};
    QStringList children;
    for (QObject *child : control<QWidget>("Panel1")->children())
        if (child->isWidgetType())
            children << child->objectName();
    QCOMPARE(children, order);
    // The screen reader's announcer has no size and draws nothing: it is not a control.
    QStringList onWindow;
    for (QObject *child : m_form->children())
        if (child->isWidgetType() && child->objectName() != "Announcer")
            onWindow << child->objectName();
    QCOMPARE(onWindow, QStringList({"Label14", "Label15", "Panel1"}));
}

void TestLayout::threeDigitDividendUnderTheQuestionMark()
{
    auto *dividend = control<Label>("Label7");
    auto *mark = control<Label>("Label11");
    dividend->setCaption("100");
    // Makes sure that the two labels really overlap, or the comparison below would prove nothing.
    // With Label7 at 544 and Label11 at 578, "100" must be at least 35 pixels wide, since right()
    // is the last column inside.
    QVERIFY(dividend->geometry().right() >= mark->x());
    const QImage shot = m_form->grab().toImage();
    // Grabbed alone, the "?" has no sibling beneath it. Equality over its whole rectangle shows
    // that it covers the dividend with its background too, not just with the strokes of the
    // character.
    const QImage alone = mark->grab().toImage();
    const QPoint origin = mark->mapTo(m_form.get(), QPoint(0, 0));
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            QCOMPARE(shot.pixel(origin + QPoint(x, y)), alone.pixel(x, y));
    // Left of the "?" the last digit of 100 shows.
    int ink = 0;
    // Here x counts in the panel, from 544 + 30 = 574 to 577, the last columns before the "?".
    // Taking dividend->x() from its mapped position leaves the panel's own offset, 85, so the
    // pixels read are 659 to 662 in the window. Each dark one adds 1.
    for (int y = 0; y < alone.height(); ++y)
        for (int x = dividend->x() + 30; x < mark->x(); ++x)
            ink += QColor(shot.pixel(dividend->mapTo(m_form.get(), QPoint(0, 0)).x() - dividend->x()
                                         + x,
                                     origin.y() + y))
                       .lightness()
                < 100;
    QVERIFY(ink > 10);
}

void TestLayout::cornerLabelFollowsTheCorner_data()
{
    QTest::addColumn<QSize>("window");
    // clang-format off
    QTest::newRow("1024 x 768") << QSize(1024, 768);
    QTest::newRow("800 x 600") << QSize(800, 600);
    // clang-format on
}

void TestLayout::cornerLabelFollowsTheCorner()
{
    QFETCH(QSize, window);
    // A maximised or full-screen window may not accept a new size, so that state is cleared before
    // the resize.
    m_form->setWindowState(Qt::WindowNoState);
    m_form->resize(window);
    auto *corner = control<Label>("Label15");
    // The label keeps fixed distances from the right and bottom edges: in an 800 x 600 window it
    // stands at (645, 582), in a 1024 x 768 one at (869, 750).
    QCOMPARE(corner->pos(), QPoint(window.width() - 155, window.height() - 18));
    QCOMPARE(corner->Caption(), "Contafila");
    QVERIFY(corner->font().italic());
    QCOMPARE(corner->font().pixelSize(), 11);
}

void TestLayout::radioGroupsStartAsDescribed()
{
    auto *divisions = control<RadioGroup>("RadioGroup1");
    QCOMPARE(divisions->title(), "DIVISIONI");
    QStringList items;
    for (auto *button : divisions->buttons())
        items << button->text();
    QCOMPARE(items,
             QStringList({"PER  1", "PER  2", "PER  3", "PER  4", "PER  5", "PER  6", "PER  7",
                          "PER  8", "PER  9", "PER 10", "TUTTE"}));
    // Indexes count from 0, so 10 is the eleventh item, "TUTTE". The index and the checked button
    // are tested separately because both must agree.
    QCOMPARE(divisions->ItemIndex(), 10);
    QVERIFY(divisions->buttons().at(10)->isChecked());
    // Eleven equal rows under the caption's line, inside the group.
    QCOMPARE(divisions->buttons().at(0)->geometry(), QRect(8, 16, 95, 22));
    // The last row starts at 16 + 10 * 22 = 236 and ends at 257, as bottom() is the last row
    // inside; the group is 265 high.
    QCOMPARE(divisions->buttons().at(10)->geometry().bottom(), 16 + 11 * 22 - 1);

    auto *pace = control<RadioGroup>("RadioGroup2");
    QCOMPARE(pace->title(), "");
    QCOMPARE(pace->buttons().at(0)->text(), "CON CALMA");
    QCOMPARE(pace->buttons().at(1)->text(), "IN FRETTA");
    QCOMPARE(pace->ItemIndex(), 1);
}

void TestLayout::glyphs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // A colour that must occur somewhere in the enabled glyph, which tells the three pictures
    // apart.
    QTest::addColumn<QColor>("ink");
    // clang-format off
    QTest::newRow("close") << "BitBtnChiudi" << "&ESCI" << QColor(255, 0, 0);
    QTest::newRow("info") << "BitBtn2" << "Info" << QColor(255, 255, 0);
    QTest::newRow("done") << "BitBtn1" << "FATTO" << QColor(255, 255, 255);
    // clang-format on
}

void TestLayout::glyphs()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QColor, ink);
    auto *button = m_form->findChild<GlyphButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->Caption(), caption);
    const QImage normal = button->glyph(true);
    const QImage disabled = button->glyph(false);
    QCOMPARE(normal.size(), QSize(16, 16));
    // The bottom-left pixel's colour is see-through in both images.
    QCOMPARE(qAlpha(normal.pixel(0, 15)), 0);
    QCOMPARE(qAlpha(disabled.pixel(0, 15)), 0);
    bool inkFound = false;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The expected ink is opaque, so a see-through pixel with the same red, green and blue
            // does not count.
            inkFound |= normal.pixelColor(x, y) == ink;
            const QColor grey = disabled.pixelColor(x, y);
            // Pixels that are not fully see-through may only be shadow grey or highlight white, so
            // no colour of the enabled glyph survives in the disabled one.
            if (grey.alpha() != 0)
                QVERIFY2(grey == QColor(128, 128, 128) || grey == QColor(255, 255, 255),
                         qPrintable(grey.name()));
        }
    QVERIFY(inkFound);
    // The glyph stands in the button, left of the caption, the two centred together.
    const QImage shot = button->grab().toImage();
    // Only fully opaque glyph pixels are compared below, because the button's face shows through
    // the others.
    const QPoint origin = glyphOrigin(button);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (qAlpha(normal.pixel(x, y)) == 255)
                QCOMPARE(shot.pixel(origin + QPoint(x, y)), normal.pixel(x, y));
}

void TestLayout::disabledButtonShowsTheDisabledGlyph()
{
    auto *button = control<GlyphButton>("BitBtn1");
    QVERIFY(button->isActive());
    const QImage enabledShot = button->grab().toImage();
    // The active button has a black outline, which reaches its corner pixel.
    QCOMPARE(enabledShot.pixelColor(0, 0), QColor(0, 0, 0));
    button->setEnabled(false);
    const QImage shot = button->grab().toImage();
    const QImage disabled = button->glyph(false);
    const int textWidth = button->fontMetrics().horizontalAdvance("FATTO");
    const QPoint origin = glyphOrigin(button);
    const int left = origin.x();
    int compared = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (qAlpha(disabled.pixel(x, y)) == 255) {
                QCOMPARE(shot.pixel(origin + QPoint(x, y)), disabled.pixel(x, y));
                ++compared;
            }
    // Guards against an empty success: a fully see-through glyph would pass the loop without a
    // single comparison.
    QVERIFY(compared > 10);
    // The caption is embossed: its strokes in the shadow colour, a highlight one pixel lower
    // right; nothing in the caption is black any more.
    int shadow = 0;
    // Two rows at the top and bottom are left out to keep the button's edges out of the count. The
    // caption starts 20 pixels after the glyph's left edge: 16 for the glyph and 4 for the gap.
    for (int y = 2; y < shot.height() - 2; ++y)
        for (int x = left + 20; x < left + 20 + textWidth; ++x) {
            QVERIFY(shot.pixelColor(x, y) != QColor(0, 0, 0));
            shadow += shot.pixelColor(x, y) == QColor(128, 128, 128);
        }
    QVERIFY(shadow > 10);
}

void TestLayout::facesDrawWithCreamAroundThem()
{
    auto *smile = control<Image>("Image1");
    auto *frown = control<Image>("Image16");
    // Both faces start hidden, so they must be shown by hand before the grab.
    QVERIFY(!smile->isVisible());
    QVERIFY(!frown->isVisible());
    smile->show();
    frown->show();
    const QImage shot = m_form->grab().toImage();
    QVERIFY(smile->isLoaded());
    QVERIFY(frown->isLoaded());
    for (Image *face : {smile, frown}) {
        const QPoint origin = face->mapTo(m_form.get(), QPoint(0, 0));
        QCOMPARE(shot.pixelColor(origin), cream);
        // The control is 73 x 65, so (72, 64) is its last pixel. Cream at two opposite corners
        // shows that the panel's colour surrounds the face.
        QCOMPARE(shot.pixelColor(origin + QPoint(72, 64)), cream);
        const QColor middle = shot.pixelColor(origin + QPoint(36, 50));
        QVERIFY2(middle != cream, qPrintable(middle.name()));
    }
    // The smile's middle sags below its corners; the frown's middle rises above them.
    const auto mouth = [&shot, this](const Image *face, int column) {
        // Finds the first and last strongly red rows of one column, from row 30 down so that the
        // upper part of the face is ignored. Both stay -1 if the column has no red.
        int top = -1, bottom = -1;
        for (int y = 30; y < face->height(); ++y) {
            const QColor c = shot.pixelColor(face->mapTo(m_form.get(), QPoint(column, y)));
            if (c.red() > 180 && c.green() < 60 && c.blue() < 60) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        return qMakePair(top, bottom);
    };
    // Rows count downwards, so a larger number is lower. Column 36 is the middle and column 27
    // lies nine pixels to its left; the difference must exceed 2, so 51 against 48 passes and 50
    // against 48 does not.
    QVERIFY(mouth(smile, 36).second > mouth(smile, 27).second + 2);
    QVERIFY(mouth(frown, 36).first < mouth(frown, 27).first - 2);
}

// A picture that cannot be read leaves its control blank, and says which and why, once.
void TestLayout::missingPictureIsReported()
{
    // The picture has the form as its parent but lives on the stack. It is destroyed on return,
    // before cleanup(), and so leaves the form's children in time not to be deleted twice.
    Image missing(QStringLiteral(":/pictures/missing.face"), m_form.get());
    missing.resize(73, 65);
    // Set after construction and before the first grab, so the warning has to come from drawing.
    // The test also fails if the message never arrives.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("cannot draw :/pictures/missing.face")));
    // The ignored message above takes up one warning; any further match fails the test. The second
    // grab must therefore be silent.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot draw")));
    missing.grab();
    missing.grab();
    QVERIFY(!missing.isLoaded());
}

int main(int argc, char *argv[])
{
    return UiTest::run<TestLayout>(argc, argv);
}

// The scripts and the web tests find the window by the colours real-window.json gives them.
void TestLayout::theTestsKnowTheWindowsColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("the panel's cream") << "cream" << cream;
    QTest::newRow("the buttons' face") << "buttonFace" << btnFace;
}

void TestLayout::theTestsKnowTheWindowsColours()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    // If the file is not found the path is empty, and the open below fails with a clear report.
    QFile file(QFINDTESTDATA("../lib/real-window.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Broken JSON or a missing "colours" key gives an empty object here, so the comparison fails
    // instead of the program crashing.
    const QJsonObject colours = QJsonDocument::fromJson(file.readAll())["colours"].toObject();
    // name() writes lower-case digits while the file is compared in upper case: pure red would be
    // "#FF0000".
    QCOMPARE(colours[name].toString(), colour.name(QColor::HexRgb).toUpper());
}

#include "tst_layout.moc"
