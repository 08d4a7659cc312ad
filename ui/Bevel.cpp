/*
 * Paints a decorative box or frame from one-pixel lines in the classic shadow and highlight
 * colours, and takes neither mouse nor focus.
 */
#include "ui/Bevel.h"

#include "ui/ClassicLook.h"

#include <QPainter>

Bevel::Bevel(Shape shape, QWidget *parent)
    : QWidget(parent)
    , m_shape(shape)
{
    // Clicks go through to whatever lies beneath the bevel.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Bevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const auto lines
        = [&painter](const QRect &r, const QColor &topLeft, const QColor &bottomRight) {
              painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
              painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
              // Drawn after the top and left lines, so the two shared corners take the
              // bottom-right colour.
              painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
              painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
          };
    if (m_shape == Shape::Box) {
        lines(rect(), ClassicLook::clBtnShadow, ClassicLook::clBtnHighlight);
        return;
    }
    // Two outlines one pixel apart look like an engraved line. The shadow comes second and wins
    // where they cross: at 10 by 10 pixels, at (8,1) and (1,8).
    lines(rect().adjusted(1, 1, 0, 0), ClassicLook::clBtnHighlight, ClassicLook::clBtnHighlight);
    lines(rect().adjusted(0, 0, -1, -1), ClassicLook::clBtnShadow, ClassicLook::clBtnShadow);
}
