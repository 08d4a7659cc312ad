// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor to measure the program against: a bare Qt Widgets window, full screen, one label.

#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("SCRIVI IL RISULTATO..."));
    label.setWindowFlag(Qt::FramelessWindowHint);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(37);
    label.setFont(font);
    label.setGeometry(QGuiApplication::primaryScreen()->geometry());
    label.showMaximized();
    return application.exec();
}
