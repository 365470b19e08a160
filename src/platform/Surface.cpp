#include "platform/Surface.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Surface::Surface(QSize drawingArea, QColor background, QWidget* parent)
    : QWidget(parent), background_(background), image_(drawingArea, QImage::Format_RGB32)
{
    image_.fill(background_);
    shown_ = image_;
    setFixedSize(drawingArea.width() + 2 * kFrame, drawingArea.height() + 2 * kFrame);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::refresh()
{
    // Every write to image_ detaches it from shown_ and so changes its cache key:
    // the same key means nothing was drawn since the last refresh, and the screen
    // shows it already. The timers refresh whether or not they drew anything.
    if (image_.cacheKey() == shown_.cacheKey())
        return;
    shown_ = image_; // shared until the next copy writes to image_
    update();
}

void Surface::clear()
{
    image_.fill(background_);
}

void Surface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(0, 0, width() - 1, height() - 1);
    // Whole-pixel scaling on high-density screens keeps the sprites crisp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(kFrame, kFrame), shown_);
}

std::optional<QPointF> Surface::inDrawingArea(QPointF widgetPosition) const
{
    // The frame is not part of the picture: a press there would name a cell off the board.
    const QPointF at = widgetPosition - QPointF(kFrame, kFrame);
    if (at.x() < 0 || at.y() < 0 || at.x() >= image_.width() || at.y() >= image_.height())
        return std::nullopt;
    return at;
}

void Surface::mousePressEvent(QMouseEvent* event)
{
    if (auto at = inDrawingArea(event->position()))
        emit mousePressed(event->button(), *at);
}

void Surface::mouseMoveEvent(QMouseEvent* event)
{
    if (auto at = inDrawingArea(event->position()))
        emit mouseMoved(*at);
}

} // namespace platform
