// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include "ui/platform/AppInfo.h"
#include "ui/platform/Console.h"
#include "ui/platform/Desktop.h"
#include "ui/services/Translation.h"

#include <QCommandLineParser>
#include <QStringList>

namespace {

// Parses the command line before an application object is needed and decides whether the program
// ends there, with which exit status and what text. earlyExit() builds the parser, then checks in
// a fixed order: bad options, stray arguments, help, version, desktop. Every bad command line goes
// through refused(), which writes to the error stream and yields 2, while a failed write of help
// or version, or a missing desktop, yields 1. The texts stay in their source language until
// words() looks them up under the one context.
constexpr char Context[] = "CommandLine";

// QT_TRANSLATE_NOOP only marks the literal for extraction and leaves it unchanged, so this text
// and the ones below must pass through words() when printed. Its context argument has to be the
// same as Context.
const char *const Usage = QT_TRANSLATE_NOOP("CommandLine", "Usage: contafila [OPTION]\n");

const char *const About = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Practise the division tables up to ten. One full-screen window asks, in Italian, how many\n"
    "times a divisor is contained in a number, judges the answer with a smiling or a frowning\n"
    "face and two counters, and draws the number as rows of balls, at once or row by row.\n"
    "\n"
    "Keys:\n"
    "  Enter            check the answer, or click the focused button\n"
    "  Tab, Shift+Tab   go round the answer box, the buttons and the two choices\n"
    "  arrow keys       choose another divisor or pace; on a button, go to the next control\n"
    "  Alt+E            end the program, as the button ESCI does\n"
    "\n"
    "The program reads no file and writes none, and keeps no settings: the score lasts until it\n"
    "ends. It needs a graphical desktop (X11 or Wayland).\n"
    "\n");

const char *const Options = QT_TRANSLATE_NOOP("CommandLine",
                                              "Options:\n"
                                              "  --help           show this help and exit\n"
                                              "  --version        show the version and exit\n");

QString words(const char *source)
{
    return Translation::text(Context, source);
}

// The toolkit's own options, which it takes from the command line when the application object
// is made: they are known here so that their values are not taken for stray arguments.
void addToolkitOptions(QCommandLineParser &parser)
{
    // These take a value: without them here, "-style fusion" would fail as an unknown option.
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
          "name", "title", "visual", "style", "stylesheet"}) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // Plain switches: the word after one is not consumed, so "-reverse foo" is still refused
    // because of "foo".
    for (const char *name : {"reverse", "nograb", "dograb", "sync", "widgetcount"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The option as it was written, "--bogus" where the parser says "bogus".
QString writtenAs(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments) {
        // Cuts off an attached value, so "--bogus=3" is reported as "--bogus".
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        if (option == QLatin1Char('-') + name || option == QLatin1String("--") + name)
            return option;
    }
    return name;
}

// One line that says what was wrong, then how the program is used.
int refused(const QString &why)
{
    Console::write(Console::Stream::Error,
                   QStringLiteral("contafila: ") + why + QLatin1Char('\n') + words(Usage)
                       + words(Options));
    return 2;
}

} // namespace

std::optional<int> CommandLine::earlyExit(int argc, char *argv[])
{
    QStringList arguments;
    // The program name stays in the list because parse() skips the first element.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // Makes "-platform" mean the same as "--platform"; by default Qt would read it as a cluster of
    // one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    addToolkitOptions(parser);

    // parse() only reports failure, whereas process() would print and exit by itself, bypassing
    // the statuses chosen here.
    if (!parser.parse(arguments)) {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
            return refused(words(QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'"))
                               .arg(writtenAs(arguments, unknown.first())));
        // A value missing after the last option, or one given to an option that takes none.
        const QString last = arguments.last();
        // With "--platform" as the last word this names the option; a last word such as "--help=1"
        // falls through to the parser's own message.
        if (last.startsWith(QLatin1Char('-')) && !last.contains(QLatin1Char('=')))
            return refused(
                words(QT_TRANSLATE_NOOP("CommandLine", "option '%1' needs a value")).arg(last));
        return refused(parser.errorText());
    }
    // Comes before the help check, so "--help foo" is refused with 2 and prints no help.
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty())
        return refused(
            words(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'")).arg(stray.first()));
    // Help wins when both --help and --version are given.
    if (parser.isSet(help))
        return Console::write(Console::Stream::Output, words(Usage) + words(About) + words(Options))
            ? 0
            : 1;
    if (parser.isSet(version))
        return Console::write(Console::Stream::Output,
                              QStringLiteral("contafila %1\n").arg(QLatin1String(AppInfo::Version)))
            ? 0
            : 1;
    // Checked last, so that help, version and refusals also work without a display.
    if (!Desktop::given(argc, argv)) {
        Console::write(Console::Stream::Error, Desktop::noDesktopMessage() + QLatin1Char('\n'));
        return 1;
    }
    return std::nullopt;
}
