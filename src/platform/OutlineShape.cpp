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
    const QRegion band = this->band();
    if (band.isEmpty() || band == QRegion(rect()))
        clearMask(); // nothing to mask off (and an empty mask would mean none at all)
    else
        setMask(band);
}

void OutlineShape::paintEvent(QPaintEvent*)
{
    // The band is filled rather than stroked ring by ring: a 1-pixel line leaves
    // device pixels unpainted at the corners when the screen scales it.
    QPainter painter(this);
    for (const QRect& part : band())
        painter.fillRect(part, lineColour());
}

QRegion OutlineShape::band() const
{
    const QRect all = rect();
    const QRect inside = all.adjusted(lineWidth_, lineWidth_, -lineWidth_, -lineWidth_);
    return inside.isValid() ? QRegion(all) - QRegion(inside) : QRegion(all);
}

} // namespace platform
