// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSvgRenderer>
#include <QWidget>

#include <memory>

// A vector picture stretched to fill the control, aspect ratio ignored; where the picture draws
// nothing, the parent shows through. The picture is read when it is first needed, since the faces
// start hidden and start-up should not wait for them.
class Image : public QWidget
{
    Q_OBJECT

public:
    Image(const QString &resource, QWidget *parent);

    bool isLoaded() { return renderer().isValid(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer &renderer();

    QString m_resource;
    std::unique_ptr<QSvgRenderer> m_renderer;
};
