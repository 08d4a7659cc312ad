// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

// A vector picture stretched to fill the control, aspect ratio ignored; where the picture draws
// nothing, the parent shows through. The picture is a drawing recorded from its SVG source by
// Qt SVG (ui/pictures/recorder) and played back here by QPainter, so that no SVG renderer is
// needed where the program runs. It is drawn when it is first needed.
class Image : public QWidget
{
    Q_OBJECT

public:
    Image(const QString &resource, QWidget *parent);

    // Whether the picture has been read: it is, once the control has been painted.
    bool isLoaded() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &picture();

    bool m_warned = false;

    QString m_resource;
    QImage m_picture;
};
