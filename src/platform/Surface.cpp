#include "platform/Surface.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/Blit.h"

namespace platform {

Surface::Surface(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Surface::Surface(QSize drawingArea, QColor background, QWidget* parent) : Surface(parent)
{
    QPalette palette = this->palette();
    palette.setColor(backgroundRole(), background);
    setPalette(palette);
    resize(drawingArea.width() + 2 * kFrame, drawingArea.height() + 2 * kFrame);
}

Canvas& Surface::image()
{
    fitDrawingArea();
    return image_;
}

const Canvas& Surface::image() const
{
    fitDrawingArea();
    return image_;
}

const QImage& Surface::shown() const
{
    fitDrawingArea();
    return shown_;
}

QColor Surface::background() const
{
    return palette().color(backgroundRole());
}

void Surface::fitDrawingArea() const
{
    const QSize area = (size() - QSize(2 * kFrame, 2 * kFrame)).expandedTo(QSize(0, 0));
    if (image_.size() == area)
        return;
    image_ = Canvas(area, background());
    shown_ = image_.copy();
}

void Surface::refresh()
{
    fitDrawingArea();
    // The timers refresh whether or not they drew anything: then nothing is repainted.
    QRegion drawn = image_.takeDrawn();
    if (drawn.isEmpty())
        return;
    for (const QRect& rect : drawn)
        plainCopy(shown_, rect.x(), rect.y(), rect.width(), rect.height(), image_, rect.x(), rect.y());
    drawn.translate(kFrame, kFrame); // in place: the region is ours alone
    update(drawn);
}

void Surface::clear()
{
    image().fill(background());
}

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The frame lies under the picture: filling the whole widget leaves no device
    // pixel unpainted however the screen scales a 1-pixel line. Only a repaint
    // that reaches the frame needs it; the animations repaint cells well inside.
    if (!rect().adjusted(kFrame, kFrame, -kFrame, -kFrame).contains(event->rect()))
        painter.fillRect(rect(), QColor(64, 64, 64));
    // Whole-pixel scaling on high-density screens keeps the sprites crisp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(kFrame, kFrame), shown());
}

std::optional<QPointF> Surface::inDrawingArea(QPointF widgetPosition) const
{
    // The frame is not part of the picture: a press there would name a cell off the board.
    const QPointF at = widgetPosition - QPointF(kFrame, kFrame);
    if (at.x() < 0 || at.y() < 0 || at.x() >= image().width() || at.y() >= image().height())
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
