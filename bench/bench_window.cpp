// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In-process figures of the window, on the offscreen platform: the time from a right answer to
// the next exercise painted, the memory after a long run of right answers, and the timing of the
// calm pace.

#include "picture/DivisionPicture.h"
#include "ui/Unit1.h"
#include "ui/controls/AnswerBox.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Label.h"
#include "ui/controls/PaintBox.h"
#include "ui/platform/Application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

long residentKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

struct Spread
{
    double median, p10, p90, low, high;
};

Spread spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&values](double q) {
        return values[std::size_t(q * double(values.size() - 1))];
    };
    return {at(0.5), at(0.1), at(0.9), values.front(), values.back()};
}

void answerRight(TForm1 &form)
{
    const int N = form.findChild<Label *>("Label1")->Caption().toInt();
    const int D = form.findChild<Label *>("Label3")->Caption().toInt();
    form.findChild<AnswerBox *>("Edit1")->setText(QString::number(N / D));
}

} // namespace

int main(int argc, char *argv[])
{
    return Application::run(argc, argv, [](QApplication &) {
        TForm1 form;
        form.showFullScreenFrameless();
        if (!QTest::qWaitForWindowExposed(&form))
            return 1;
        auto *done = form.findChild<GlyphButton *>("BitBtn1");

        // A right answer with "IN FRETTA": the click runs the check, the next exercise's texts,
        // both rounds of pending events and the synchronous repaint of its picture.
        std::vector<double> latencies;
        for (int i = 0; i < 3000; ++i) {
            answerRight(form);
            QElapsedTimer timer;
            timer.start();
            done->click();
            latencies.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        const Spread latency = spread(latencies);
        std::printf("right answer to next picture painted (ms, 3000 answers): median %.3f, "
                    "p10 %.3f, p90 %.3f, min %.3f, max %.3f\n",
                    latency.median, latency.p10, latency.p90, latency.low, latency.high);

        // Soak: 10,000 more right answers.
        const long before = residentKb();
        for (int i = 0; i < 10000; ++i) {
            answerRight(form);
            done->click();
        }
        const long after = residentKb();
        std::printf(
            "soak, 10000 right answers: resident %ld kB before, %ld kB after, growth %ld kB; "
            "counter shows %s\n",
            before, after, after - before,
            qPrintable(form.findChild<Label *>("Label10")->Caption()));

        // The calm pace: ten stages of the largest picture, each shown and then held.
        auto *box = form.findChild<PaintBox *>("PaintBox1");
        std::vector<double> stageTimes;
        QElapsedTimer clock;
        qint64 last = 0;
        QObject::connect(box, &PaintBox::stageShown, [&](int stage) {
            const qint64 now = clock.nsecsElapsed();
            if (stage > 1)
                stageTimes.push_back(double(now - last) / 1e6);
            last = now;
        });
        QObject::disconnect(box, &PaintBox::Paint, nullptr, nullptr);
        QObject::connect(box, &PaintBox::Paint,
                         [box] { box->draw(picture::DivisionPicture::DrawRowsSlowly(10, 10)); });
        clock.start();
        box->Repaint();
        const double total = double(clock.nsecsElapsed()) / 1e6;
        const Spread stages = spread(stageTimes);
        std::printf("calm pace, 100 : 10: stage to stage (pause and paint, ms): median %.2f, "
                    "min %.2f, max %.2f; whole build %.1f ms\n",
                    stages.median, stages.low, stages.high, total);
        return 0;
    });
}
