// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/Application.h"

#include "drill/ConvertError.h"
#include "ui/accessibility/AccessibleRoles.h"
#include "ui/controls/ClassicLook.h"
#include "ui/controls/MessageBox.h"
#include "ui/platform/AppInfo.h"
#include "ui/platform/Desktop.h"
#include "ui/platform/Page.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cmath>
#include <cstdio>
#include <cstdlib>

QString Application::titleFromFileName(const QString &path)
{
    const qsizetype separator
        = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    QString name = path.mid(separator + 1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString Application::Title()
{
    const QStringList arguments = QCoreApplication::arguments();
    const QString path = QCoreApplication::applicationFilePath();
    return titleFromFileName(path.isEmpty() && !arguments.isEmpty() ? arguments.first() : path);
}

QRect Application::ShowException(const std::exception &error, QWidget *parent)
{
    const auto *conversion = dynamic_cast<const drill::ConvertError *>(&error);
    const std::string message = conversion ? conversion->message() : std::string(error.what());
    const QString text = QString::fromStdString(drill::ConvertError::boxText(message));
    return MessageBox::show(QMessageBox::Critical, Title(), text, parent);
}

void Application::Terminate()
{
    if (!Page::endOnceIdle())
        QCoreApplication::quit();
}

void Application::refuseUnusableScaleFactor()
{
    const QByteArray given = qgetenv("QT_SCALE_FACTOR");
    if (given.isEmpty())
        return;
    bool ok = false;
    const double factor = given.toDouble(&ok);
    if (ok && std::isfinite(factor) && factor > 0.0 && factor <= MaxScaleFactor)
        return;
    std::fprintf(stderr,
                 "contafila: QT_SCALE_FACTOR=%s ignorato, non è un fattore di scala da 0 a %g / "
                 "ignored, not a scale factor from 0 to %g\n",
                 given.constData(), MaxScaleFactor, MaxScaleFactor);
    qunsetenv("QT_SCALE_FACTOR");
}

// The application name is the X11 window class and the desktop file name the Wayland app id, by
// which a desktop finds the program's entry.
void Application::setUp(QApplication &application)
{
    QApplication::setApplicationName(QLatin1String(AppInfo::Id));
    QApplication::setApplicationVersion(QLatin1String(AppInfo::Version));
    QGuiApplication::setDesktopFileName(QLatin1String(AppInfo::Id));
    // What Qt draws itself, a text field's context menu among it, in the desktop's language; the
    // window's own texts are the same in every locale.
    auto *translator = new QTranslator(&application);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    AccessibleRoles::install();
    Page::attach(application);
    ClassicLook::apply(application, Desktop::classicDialogFontFile());
}

// Qt 6.4's Wayland client can wait for ever when it disconnects: if its event thread is told to
// stop just after the main thread prepared a read for it, the thread leaves without cancelling
// that read, and the frame thread then waits in wl_display_read_events for a reader that is gone
// while the display's destructor waits for the frame thread. Nothing is left to save once the
// window is gone, so on Wayland the process ends here instead of tearing the connection down.
int Application::finish(int status)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return status;
    std::fflush(nullptr);
    std::_Exit(status);
}
