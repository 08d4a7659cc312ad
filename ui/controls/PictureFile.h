// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
