// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A short session of the real program under valgrind's memcheck: a wrong and a right answer, the
// calm pace, the information box, and the end. Any report that the libraries' suppressions do not
// cover, from the program's own code or anything it calls, fails the run.

#include "RealWindow.h"

using namespace RealWindow;

namespace {

// 21 : 3 first, then 49 : 7, then 24 : 8 (see the real-window test).
const QString FrozenClock = QStringLiteral("2026-12-15 10:00:00.108");
// Under memcheck the program runs some twenty times slower.
constexpr int Slow = 120000;

} // namespace

class TestMemcheck : public QObject
{
    Q_OBJECT

private slots:
    void session();
};

void TestMemcheck::session()
{
    QTemporaryDir logs;
    const QString log = logs.filePath("memcheck.log");
    Program program;
    QVERIFY(program.start(FrozenClock,
                          {"valgrind", "--tool=memcheck", "--error-exitcode=99",
                           "--leak-check=full", "--show-leak-kinds=definite",
                           "--errors-for-leak-kinds=definite", "--num-callers=40",
                           "--suppressions=" + qEnvironmentVariable("CONTAFILA_VALGRIND_SUPP"),
                           "--log-file=" + log}));
    QTRY_COMPARE_WITH_TIMEOUT(drawing(), (Drawing {3, 7}), Slow);

    type("5");
    press("Return");
    QTRY_VERIFY_WITH_TIMEOUT(facePixels(Frown) > 300, Slow);
    press("BackSpace");
    type("7");
    press("Return");
    QTRY_VERIFY_WITH_TIMEOUT(facePixels(Smile) > 300, Slow);
    QTRY_COMPARE_WITH_TIMEOUT(drawing(), (Drawing {7, 7}), Slow);

    click(CalmItem);
    QTRY_COMPARE_WITH_TIMEOUT(drawing(), (Drawing {8, 3}), Slow);
    click(InfoButton);
    QTRY_VERIFY_WITH_TIMEOUT(boxOpen(), Slow);
    press("Return");
    QTRY_VERIFY_WITH_TIMEOUT(!boxOpen(), Slow);
    press("alt+e");

    const bool clean = program.endsCleanly(Slow);
    QFile report(log);
    if (!clean && report.open(QIODevice::ReadOnly))
        qWarning("%s", report.readAll().constData());
    QVERIFY2(clean, "memcheck reported errors, or the program did not end with status 0");
}

QTEST_MAIN(TestMemcheck)
#include "tst_memcheck.moc"
