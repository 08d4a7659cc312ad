// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for tests that start the real program on a real X server and look at it as a person
// would: screenshots of the screen, xdotool for keys and clicks.

#include "RealWindowPlaces.h"
#include "common/Colour.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace RealWindow {

// Where the window puts things on a 1024-pixel-wide screen (RealWindowPlaces.h, from
// real-window.json: Panel, the corner, then the controls relative to it), and a point away
// from all of them.
inline const QPoint Away(900, 700);

inline QColor colour(common::Colour c)
{
    return QColor(c.red, c.green, c.blue);
}
inline const QColor cream = colour(common::clCream);
inline const QColor red = colour(common::clRed);
inline const QColor yellow = colour(common::clYellow);

inline QImage screen(const QRect &area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline int facePixels(const QRect &area)
{
    const QImage image = screen(area);
    int pink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            pink += c.red() > 240 && c.green() > 170 && c.green() < 215 && c.blue() > 180
                && c.blue() < 225;
        }
    return pink;
}

// Dark pixels in the answer box; the caret alone makes at most one thin line.
inline int answerInk()
{
    const QImage image = screen(AnswerInside);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixelColor(x, y).lightness() < 128;
    return ink;
}

inline constexpr int CaretInk = 60;

struct Drawing
{
    int divisor = 0;
    int rows = 0;
    bool operator==(const Drawing &) const = default;
};

// Reads the picture back: the frame's right edge gives the divisor, the divisor boxes the rows.
inline Drawing drawing()
{
    const QImage image = screen(Picture);
    Drawing seen;
    for (int d = 1; d <= 10; ++d)
        if (image.pixelColor(22 * d + 78, 1) == red && image.pixelColor(22 * d + 79, 1) == cream)
            seen.divisor = d;
    while (seen.rows < 10 && image.pixelColor(26, 3 + 25 * seen.rows + 12) == yellow)
        ++seen.rows;
    return seen;
}

// The box stands at the screen's centre, over the group "DIVISIONI" and the picture's frame.
inline bool boxOpen()
{
    return screen(QRect(QPoint(512, 384), QSize(1, 1))).pixelColor(0, 0) != cream;
}

// A font configuration with a cache of its own, seeded from the machine's: a program whose clock
// is frozen rewrites the caches it uses with that time, and every later program would then scan
// all fonts again. Made once for the whole test.
inline QString privateFontConfig()
{
    static QTemporaryDir folder;
    const QString file = folder.filePath("fonts.conf");
    if (!QFile::exists(file)) {
        QDir().mkpath(folder.filePath("cache"));
        const QDir system("/var/cache/fontconfig");
        for (const QString &name : system.entryList(QDir::Files))
            QFile::copy(system.filePath(name), folder.filePath("cache/" + name));
        QFile conf(file);
        if (conf.open(QIODevice::WriteOnly))
            conf.write(
                QString("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                        "<fontconfig><cachedir>%1</cachedir>"
                        "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
                        "</fontconfig>\n")
                    .arg(folder.filePath("cache"))
                    .toUtf8());
    }
    return file;
}

inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        qWarning("%s failed", qPrintable(program + ' ' + arguments.join(' ')));
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

inline void press(const QString &keys)
{
    run("xdotool", {"key", "--delay", "30", keys});
}

inline void type(const QString &text)
{
    run("xdotool", {"type", "--delay", "30", text});
}

inline void click(const QPoint &at)
{
    run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    run("xdotool", {"mousemove", QString::number(Away.x()), QString::number(Away.y())});
}

// The program, started with its wall clock frozen at a given time of day, which seeds its
// exercises; monotonic time runs on, so its pauses do too.
class Program
{
public:
    // wrapper: a command the program is started under, such as valgrind with its options.
    bool start(const QString &frozenClock, const QStringList &wrapper = {})
    {
        const QString binary = qEnvironmentVariable("CONTAFILA_BINARY");
        const QString runner = qEnvironmentVariable("CONTAFILA_FROZEN_CLOCK");
        if (!QFile::exists(binary) || !QFile::exists(runner))
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("FONTCONFIG_FILE", privateFontConfig());
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start("bash", QStringList {runner, frozenClock} << wrapper << binary);
        if (!m_process.waitForStarted())
            return false;
        run("xdotool", {"mousemove", QString::number(Away.x()), QString::number(Away.y())});
        return true;
    }

    // The main window's X id, found by the process that owns it.
    QString window() const
    {
        return run("xdotool",
                   {"search", "--sync", "--onlyvisible", "--pid",
                    QString::number(m_process.processId())})
            .section('\n', 0, 0);
    }

    qint64 processId() const { return m_process.processId(); }

    bool endsCleanly(int milliseconds = 30000)
    {
        return m_process.waitForFinished(milliseconds)
            && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

private:
    QProcess m_process;
};

} // namespace RealWindow
