// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Records an SVG file as Qt SVG draws it into the program's drawing format (RecordedDrawing).
// usage: record_drawing SVG-FILE DRAWING-FILE

#include "ui/controls/RecordedDrawing.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: record_drawing SVG-FILE DRAWING-FILE\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "record_drawing: cannot read %s\n", argv[1]);
        return 1;
    }
    QPicture commands(RecordedDrawing::StreamVersion);
    QPainter painter(&commands);
    const QSizeF size = renderer.viewBoxF().size();
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    if (!RecordedDrawing(size, commands).save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "record_drawing: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
