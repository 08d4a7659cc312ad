#pragma once

#include <QSvgRenderer>
#include <QWidget>

// A vector picture stretched to fill the control, aspect ratio ignored; where the picture draws
// nothing, the parent shows through.
class Image : public QWidget
{
    Q_OBJECT

public:
    Image(const QString &resource, QWidget *parent);

    bool isLoaded() const { return m_renderer.isValid(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer m_renderer;
};
