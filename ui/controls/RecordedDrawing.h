// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDataStream>
#include <QPicture>
#include <QSizeF>
#include <QString>

class QPainter;

// A vector drawing kept as the painter's own commands: its size, then a QPicture, in a data
// stream. Played back at any size it gives the very pixels of the drawing it was recorded from.
// Recorded at build time on the build's own system, so that the program needs no SVG renderer
// where it runs: one Qt module less in each cross build (Windows, the browser), and in the web
// page's download, whose size has a budget.
class RecordedDrawing
{
public:
    // The stream's version: Qt 6.4 and every later Qt read what it writes.
    static constexpr int StreamVersion = QDataStream::Qt_6_0;

    explicit RecordedDrawing(const QString &fileName);
    RecordedDrawing(const QSizeF &size, const QPicture &commands);

    bool isValid() const { return !m_size.isEmpty() && !m_commands.isNull(); }
    QSizeF size() const { return m_size; }

    // Draws the drawing stretched over (0, 0, area), aspect ratio ignored.
    void play(QPainter *painter, const QSizeF &area) const;
    bool save(const QString &fileName) const;

private:
    QSizeF m_size;
    QPicture m_commands;
};
