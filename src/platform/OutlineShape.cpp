#include "platform/OutlineShape.h"

#include <QPainter>

namespace platform {

OutlineShape::OutlineShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void OutlineShape::setLineWidth(int lineWidth)
{
    lineWidth_ = lineWidth;
    maskToBand();
    update();
}

void OutlineShape::setLineColour(QColor colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

QColor OutlineShape::lineColour() const
{
    return palette().color(QPalette::WindowText);
}

void OutlineShape::resizeEvent(QResizeEvent*)
{
    maskToBand();
}

void OutlineShape::maskToBand()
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
    painter.setPen(lineColour());
    const QRect all = rect();
    for (int i = 0; i < lineWidth_; ++i) {
        QRect ring = all.adjusted(i, i, -i, -i);
        if (ring.width() <= 0 || ring.height() <= 0)
            break;
        painter.drawRect(ring.adjusted(0, 0, -1, -1));
    }
}

} // namespace platform
