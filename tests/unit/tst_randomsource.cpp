// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/RandomSource.h"

#include <QTest>

using drill::RandomSource;

// Checks that the generator gives an exact, repeatable sequence for a given seed, which the
// drill's tests build on when they expect particular exercises. The clock seed cannot be
// predicted, so only its range is checked.
class TestRandomSource : public QObject
{
    Q_OBJECT

private slots:
    void knownSequences_data();
    void knownSequences();
    void clockSeedIsWithinADay();
};

void TestRandomSource::knownSequences_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<quint32>("finalState");
    // Worked out by hand from state := state * 134775813 + 1 and draw := (n * state) >> 32.
    QTest::newRow("seed 0, tens") << 0u << 10 << QList<int> {0, 0, 8, 2, 2, 6, 3, 1} << 694906232u;
    QTest::newRow("ten o'clock and 123 ms, tens")
        << 36000123u << 10 << QList<int> {6, 0, 7, 7, 7, 9, 0, 2} << 902406547u;
    // The seed acts as -1, so the first state is 4160191484 after wrapping at 32 bits, and ten
    // times that shifted right by 32 is 9.
    QTest::newRow("all ones wraps around")
        << 0xFFFFFFFFu << 10 << QList<int> {9, 2, 5, 1, 8, 0, 4, 9} << 4086028183u;
    QTest::newRow("hundreds") << 12345u << 100 << QList<int> {38, 28, 7, 55, 63} << 2721613530u;
    // The product needs 64 bits: the second state is 134775814, and times 2147483647 it gives
    // 67387906 after the shift.
    QTest::newRow("largest n") << 0u << 0x7FFFFFFF << QList<int> {0, 67387906, 1849087502}
                               << 3698175007u;
}

void TestRandomSource::knownSequences()
{
    QFETCH(quint32, seed);
    QFETCH(int, n);
    QFETCH(QList<int>, draws);
    QFETCH(quint32, finalState);
    RandomSource random;
    random.seed(seed);
    QList<int> got;
    for (qsizetype i = 0; i < draws.size(); ++i)
        got << random.Random(n);
    QCOMPARE(got, draws);
    // A draw shows only the top of the state, so comparing the final state also catches an error
    // in the low bits.
    QCOMPARE(random.state(), finalState);
}

void TestRandomSource::clockSeedIsWithinADay()
{
    RandomSource random;
    random.Randomize();
    // The state is read before any draw, while it still is the seed: milliseconds since midnight
    // stay below 86400000.
    QVERIFY(random.state() < 24u * 60 * 60 * 1000);
}

QTEST_APPLESS_MAIN(TestRandomSource)
#include "tst_randomsource.moc"
