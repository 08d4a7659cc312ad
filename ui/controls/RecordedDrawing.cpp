// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/RecordedDrawing.h"

#include <QFile>
#include <QPainter>
#include <QSaveFile>

// Reads and writes a size followed by a QPicture under one fixed stream version, and replays the
// commands scaled to an area. A file that cannot be opened or decoded leaves an object whose
// isValid() is false.
RecordedDrawing::RecordedDrawing(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    in.setVersion(StreamVersion);
    in >> m_size >> m_commands;
    if (in.status() != QDataStream::Ok)
        *this = RecordedDrawing(QSizeF(), QPicture());
}

RecordedDrawing::RecordedDrawing(const QSizeF &size, const QPicture &commands)
    : m_size(size)
    , m_commands(commands)
{ }

void RecordedDrawing::play(QPainter *painter, const QSizeF &area) const
{
    painter->save();
    // A 100 × 50 drawing played over 200 × 200 is scaled by 2 across and 4 down.
    painter->scale(area.width() / m_size.width(), area.height() / m_size.height());
    painter->drawPicture(0, 0, m_commands);
    painter->restore();
}

bool RecordedDrawing::save(const QString &fileName) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(StreamVersion);
    out << m_size << m_commands;
    // Until commit() succeeds, an earlier file of that name stays as it was.
    return out.status() == QDataStream::Ok && file.commit();
}
