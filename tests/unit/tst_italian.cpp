// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The article before every number the drill can say, 1 to 100, checked against the number's
// Italian word: "nell'" before a vowel, "nel " before a consonant.

#include "ui/accessibility/Italian.h"

#include <QTest>

class TestItalian : public QObject
{
    Q_OBJECT

private slots:
    void inThe_data();
    void inThe();
};

namespace {

// The first word of a number from 1 to 100 as it is said, which is all the article looks at.
QString firstWord(int number)
{
    static const char *const units[]
        = {"",         "uno",    "due",         "tre",      "quattro",
           "cinque",   "sei",    "sette",       "otto",     "nove",
           "dieci",    "undici", "dodici",      "tredici",  "quattordici",
           "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
    static const char *const tens[] = {"",          "",         "venti",    "trenta",  "quaranta",
                                       "cinquanta", "sessanta", "settanta", "ottanta", "novanta"};
    if (number == 100)
        return QStringLiteral("cento");
    return QLatin1String(number < 20 ? units[number] : tens[number / 10]);
}

} // namespace

void TestItalian::inThe_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("expected");
    for (int number = 1; number <= 100; ++number) {
        const QString word = firstWord(number);
        const QString text = QString::number(number);
        const bool vowel = QStringLiteral("aeiou").contains(word.front());
        QTest::addRow("%d %s", number, qPrintable(word))
            << text << (vowel ? QStringLiteral("nell'") : QStringLiteral("nel ")) + text;
    }
}

void TestItalian::inThe()
{
    QFETCH(QString, number);
    QFETCH(QString, expected);
    QCOMPARE(Italian::inThe(number), expected);
}

QTEST_GUILESS_MAIN(TestItalian)
#include "tst_italian.moc"
