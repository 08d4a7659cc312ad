// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/ConvertError.h"
#include "drill/IntegerText.h"

#include <QTest>

#include <optional>
#include <random>

namespace {

// The conversion rules written out again, independently of the program's parser: strip the
// leading blanks, recognise the form by its prefix, drop leading zeros, and read what is left
// with the standard library.
std::optional<std::int32_t> oracle(const std::string &text)
{
    // For an empty or all-blank text find_first_not_of gives npos, and substr would throw on it.
    // The minimum turns it into the text's size, which leaves an empty rest.
    std::string rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    const auto allOf = [](const std::string &s, const char *digits) {
        return !s.empty() && s.find_first_not_of(digits) == std::string::npos;
    };
    std::string hex;
    bool isHex = false;
    // No text matches two of these: the first three differ in their first character from each
    // other and from '0', and the last two differ in their second.
    for (const char *prefix : {"$", "x", "X", "0x", "0X"}) {
        if (rest.rfind(prefix, 0) == 0) {
            hex = rest.substr(std::string(prefix).size());
            isHex = true;
            if (std::string(prefix).size() == 2)
                break;
        }
    }
    if (isHex) {
        // Also refuses a prefix with nothing after it, so hex has at least one digit below and
        // size() - 1 cannot wrap around.
        if (!allOf(hex, "0123456789abcdefABCDEF"))
            return std::nullopt;
        // Keeps the last digit when there are only zeros: "000" becomes "0", not an empty text
        // that stoul would throw on.
        hex.erase(0, std::min(hex.find_first_not_of('0'), hex.size() - 1));
        if (hex.size() > 8)
            return std::nullopt;
        // Eight digits are read as a 32-bit pattern, not as a magnitude: FFFFFFFF becomes -1 and
        // 80000000 the smallest integer.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16)));
    }
    bool negative = false;
    // Takes one sign at most. In "+-5" or "- 5" what remains is no longer all digits and is
    // refused next.
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negative = rest[0] == '-';
        rest.erase(0, 1);
    }
    if (!allOf(rest, "0123456789"))
        return std::nullopt;
    rest.erase(0, std::min(rest.find_first_not_of('0'), rest.size() - 1));
    // The limits have 10 digits, so anything longer is out of range. Stopping here also keeps
    // stoll from overflowing.
    if (rest.size() > 10)
        return std::nullopt;
    const long long magnitude = std::stoll(rest);
    // The sign is applied before the range test, so 2147483648 is accepted with a minus and
    // refused without one.
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Turns the program's exception into an empty optional, so that its result compares directly with
// the oracle's. An error with any other wording is thrown on and fails the test.
std::optional<std::int32_t> converted(const std::string &text)
{
    try {
        return drill::StrToInt(text);
    } catch (const drill::ConvertError &error) {
        if (error.message() != "'" + text + "' is not a valid integer value")
            throw;
        return std::nullopt;
    }
}

// Makes arbitrary bytes readable in a failure message: a tab shows as %09.
QByteArray shown(const std::string &text)
{
    return QByteArray::fromStdString(text).toPercentEncoding();
}

} // namespace

// Checks the program's integer conversion against the second implementation above, first on every
// text of up to two bytes, then on a million longer random ones. Both sides come as optionals, so
// a text passes when both refuse it or both give the same value. Each test also counts the numbers
// found, since two parsers that refused everything would agree too.
class TestIntegerOracle : public QObject
{
    Q_OBJECT

private slots:
    void everyShortText();
    void randomLongerTexts();
};

void TestIntegerOracle::everyShortText()
{
    std::vector<std::string> texts {std::string()};
    for (int a = 0; a < 256; ++a) {
        texts.emplace_back(1, static_cast<char>(a));
        for (int b = 0; b < 256; ++b)
            texts.push_back({static_cast<char>(a), static_cast<char>(b)});
    }
    QCOMPARE(texts.size(), std::size_t(1 + 256 + 65536));
    int numbers = 0;
    for (const std::string &text : texts) {
        const auto expected = oracle(text);
        QVERIFY2(converted(text) == expected, shown(text).constData());
        numbers += expected.has_value();
    }
    // A digit, two digits, a sign and a digit, a blank and a digit, or "$", "x" or "X" with one of
    // the 22 hexadecimal digit characters; "0x" alone is no number.
    QCOMPARE(numbers, 10 + 100 + 20 + 10 + 3 * 22);
}

void TestIntegerOracle::randomLongerTexts()
{
    // Random bytes alone would hardly ever form a number, so most characters come from this list.
    // Blanks and zeros are repeated to make leading ones frequent, and g and G lie just past the
    // hexadecimal digits.
    const std::string alphabet = "   +-$xX0000123456789aAfFgG .";
    // The fixed seed repeats the same texts on each run with one standard library. Another may map
    // the distributions differently, which the loose lower bound on the count allows for.
    std::mt19937 random(42);
    std::uniform_int_distribution<int> length(3, 14), letter(0, int(alphabet.size()) - 1),
        byte(0, 255), choice(0, 19);
    int numbers = 0;
    for (int i = 0; i < 1000000; ++i) {
        std::string text(static_cast<std::size_t>(length(random)), ' ');
        // About one character in twenty is any byte at all, including zero and those above 127.
        for (char &c : text)
            c = choice(random) == 0 ? static_cast<char>(byte(random)) : alphabet[letter(random)];
        const auto expected = oracle(text);
        QVERIFY2(converted(text) == expected, shown(text).constData());
        numbers += expected.has_value();
    }
    QVERIFY(numbers > 1000);
}

QTEST_APPLESS_MAIN(TestIntegerOracle)
#include "tst_integeroracle.moc"
