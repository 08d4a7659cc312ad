// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/ConvertError.h"
#include "drill/IntegerText.h"

#include <QTest>

#include <climits>
#include <optional>

using drill::ConvertError;
using drill::IntToStr;
using drill::StrToInt;

// Pins down the conversions between integers and text with examples worked out by hand, along with
// the wording of the conversion error. The tables hold the limits and the cases just past them, so
// a change in the accepted syntax shows up as a named row. Conversion errors are checked in two
// stages: the message as thrown, and the text boxText makes of it for display.
class TestIntegerText : public QObject
{
    Q_OBJECT

private slots:
    void intToStr_data();
    void intToStr();
    void strToInt_data();
    void strToInt();
    void errorNamesTheWholeText();
    void boxText_data();
    void boxText();
};

void TestIntegerText::intToStr_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("one digit") << 7 << "7";
    QTest::newRow("largest product") << 100 << "100";
    QTest::newRow("score cap") << 999 << "999";
    QTest::newRow("negative") << -42 << "-42";
    // The minimum has no positive counterpart in an int, so a conversion that negated first would
    // overflow here.
    QTest::newRow("minimum") << INT_MIN << "-2147483648";
    QTest::newRow("maximum") << INT_MAX << "2147483647";
    // clang-format on
}

void TestIntegerText::intToStr()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(IntToStr(value)), text);
}

// An empty optional marks a text that must be refused. The texts are byte arrays, so a row can
// hold bytes that are not ASCII without any re-encoding.
void TestIntegerText::strToInt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::optional<int>>("value");
    const std::optional<int> fails;
    // clang-format off
    QTest::newRow("digit") << QByteArray("5") << std::optional(5);
    QTest::newRow("leading zero") << QByteArray("05") << std::optional(5);
    // Thirteen digits, more than any int has: length counts only once the leading zeros are gone.
    QTest::newRow("many leading zeros") << QByteArray("0000000000010") << std::optional(10);
    QTest::newRow("leading blanks") << QByteArray("   5") << std::optional(5);
    QTest::newRow("plus sign") << QByteArray("+5") << std::optional(5);
    QTest::newRow("minus sign") << QByteArray("-5") << std::optional(-5);
    // Blanks may stand before the sign, but not between sign and digits, as "- 5" further down
    // shows.
    QTest::newRow("blank then sign") << QByteArray(" -12") << std::optional(-12);
    QTest::newRow("maximum") << QByteArray("2147483647") << std::optional(INT_MAX);
    // One more than the positive limit in size, so the range check has to know the sign.
    QTest::newRow("minimum") << QByteArray("-2147483648") << std::optional(INT_MIN);
    QTest::newRow("dollar hex") << QByteArray("$A") << std::optional(10);
    QTest::newRow("x hex") << QByteArray("xff") << std::optional(255);
    QTest::newRow("X hex") << QByteArray("X1f") << std::optional(31);
    QTest::newRow("0x hex") << QByteArray("0x10") << std::optional(16);
    QTest::newRow("0X hex mixed case") << QByteArray("0XaB") << std::optional(171);
    QTest::newRow("blank then hex") << QByteArray(" $a") << std::optional(10);
    // Hexadecimal fills the 32 bits directly, so the top bit makes the value negative: $FFFFFFFF
    // is -1, although 4294967295 would be out of range in decimal.
    QTest::newRow("hex eight digits is a pattern") << QByteArray("$FFFFFFFF") << std::optional(-1);
    QTest::newRow("hex sign bit") << QByteArray("$80000000") << std::optional(INT_MIN);
    // Eight significant digits remain after the zeros, which still fit 32 bits.
    QTest::newRow("hex leading zeros do not count") << QByteArray("$00000000012345678") << std::optional(0x12345678);
    QTest::newRow("zero") << QByteArray("0") << std::optional(0);
    QTest::newRow("minus zero") << QByteArray("-0") << std::optional(0);
    // clang-format on

    // clang-format off
    QTest::newRow("empty") << QByteArray("") << fails;
    QTest::newRow("blanks only") << QByteArray("  ") << fails;
    // Blanks are skipped at the front only, so "5 " fails while "   5" is 5.
    QTest::newRow("trailing blank") << QByteArray("5 ") << fails;
    QTest::newRow("tab is no blank") << QByteArray("\t5") << fails;
    QTest::newRow("letters") << QByteArray("ab") << fails;
    QTest::newRow("sign alone") << QByteArray("-") << fails;
    QTest::newRow("two signs") << QByteArray("+-5") << fails;
    QTest::newRow("blank after sign") << QByteArray("- 5") << fails;
    QTest::newRow("above maximum") << QByteArray("2147483648") << fails;
    QTest::newRow("below minimum") << QByteArray("-2147483649") << fails;
    // Too large even for 64 bits, so it also catches a parser that adds up digits without checking
    // for overflow.
    QTest::newRow("far too long") << QByteArray("99999999999999999999") << fails;
    // This is 2 to the power 32; keeping the low 32 bits alone would wrongly give 0.
    QTest::newRow("hex nine significant digits") << QByteArray("$100000000") << fails;
    QTest::newRow("hex prefix alone") << QByteArray("$") << fails;
    QTest::newRow("0x alone") << QByteArray("0x") << fails;
    // A sign belongs to the decimal form only; it cannot stand before a hexadecimal prefix.
    QTest::newRow("signed hex") << QByteArray("-$A") << fails;
    QTest::newRow("hex bad digit") << QByteArray("$G") << fails;
    // The prefix has exactly one zero; with two, the text is read as decimal and stops being a
    // number at the x.
    QTest::newRow("double zero before x") << QByteArray("00x1") << fails;
    QTest::newRow("decimal point") << QByteArray("1.5") << fails;
    QTest::newRow("comma") << QByteArray("1,") << fails;
    // Two bytes above 127, which are negative where char is signed and must not pass for blanks or
    // digits.
    QTest::newRow("non-ASCII") << QByteArray("\xc3\xa8") << fails;
    // clang-format on
}

void TestIntegerText::strToInt()
{
    QFETCH(QByteArray, text);
    QFETCH(std::optional<int>, value);
    const std::string input = text.toStdString();
    if (value) {
        QCOMPARE(StrToInt(input), *value);
    } else {
        // Passes only if a ConvertError is thrown; a returned value or an exception of an
        // unrelated type fails the row.
        QVERIFY_THROWS_EXCEPTION(ConvertError, StrToInt(input));
    }
}

// The message quotes the text as it was given, outer blanks included, not what was left after
// skipping them.
void TestIntegerText::errorNamesTheWholeText()
{
    try {
        StrToInt(" 5x ");
        // Reached only when StrToInt returns normally.
        QFAIL("no error");
    } catch (const ConvertError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), "' 5x ' is not a valid integer value");
    }
}

// The full stop is added when the last character sorts above '.' (46): a letter, a digit or '/'
// (47) gets one, while '!' (33) and '.' itself do not. An empty message stays empty.
void TestIntegerText::boxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("ends in a letter") << "'ab' is not a valid integer value" << "'ab' is not a valid integer value.";
    QTest::newRow("ends in a digit") << "error 5" << "error 5.";
    QTest::newRow("ends in a full stop") << "Done." << "Done.";
    QTest::newRow("ends in a sign below the full stop") << "What!" << "What!";
    QTest::newRow("ends in a slash, above the full stop") << "a/b/" << "a/b/.";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TestIntegerText::boxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(ConvertError::boxText(message.toStdString())), shown);
}

QTEST_APPLESS_MAIN(TestIntegerText)
#include "tst_integertext.moc"
