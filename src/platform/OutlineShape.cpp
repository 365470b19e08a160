#include "platform/OutlineShape.h"

#include <QPainter>

namespace platform {

OutlineShape::OutlineShape(int lineWidth, QColor colour, QWidget* parent)
    : QWidget(parent), lineWidth_(lineWidth), colour_(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void OutlineShape::setLineColour(QColor colour)
{
    colour_ = colour;
    update();
}

void OutlineShape::resizeEvent(QResizeEvent*)
{
    const QRegion band = QRegion(rect()) - QRegion(rect().adjusted(lineWidth_, lineWidth_, -lineWidth_, -lineWidth_));
    if (band.isEmpty())
        clearMask(); // nothing to mask to: an empty mask would mean none at all
    else
        setMask(band);
}

void OutlineShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    for (int i = 0; i < lineWidth_; ++i) {
        QRect ring = all.adjusted(i, i, -i, -i);
        if (ring.width() <= 0 || ring.height() <= 0)
            break;
        painter.setPen(colour_);
        painter.drawRect(ring.adjusted(0, 0, -1, -1));
    }
}

} // namespace platform
