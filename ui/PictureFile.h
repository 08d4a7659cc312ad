// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QString>

// One of the program's own pictures, read as the format it is in: letting Qt guess the format
// would load every image plugin to ask it.
inline QImage readPicture(const QString &resource, const char *format)
{
    QImageReader reader(resource, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Qt learns which plugin reads which format by listing every image plugin's file, once a process;
// asking once for a built-in format lists them without loading any. On any thread, once the
// application object exists.
inline void listPictureFormats()
{
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    QImageReader reader(&nothing, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.canRead();
}
