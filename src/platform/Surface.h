#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <optional>

#include "platform/Canvas.h"

namespace platform {

// A drawing surface with a persistent off-screen image inside a 1-pixel frame.
// The drawing area is the widget less its frame; it starts filled with the
// background, the palette's colour for the background role.
// Every copy goes to image(); the screen shows the image as it stood at the last
// refresh(), so drawing without a refresh stays invisible. A refresh repaints
// only the rectangles drawn on since the last one.
class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget* parent = nullptr);
    Surface(QSize drawingArea, QColor background, QWidget* parent = nullptr);

    Canvas& image();
    const Canvas& image() const;
    // What the screen shows now.
    const QImage& shown() const;

    void refresh();
    // Fills the off-screen image with the background colour (not shown until refresh).
    void clear();

    static constexpr int kFrame = 1;

signals:
    // Positions are in the drawing area's pixels, whatever the screen's scale.
    void mousePressed(Qt::MouseButton button, QPointF position);
    void mouseMoved(QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::optional<QPointF> inDrawingArea(QPointF widgetPosition) const;
    QColor background() const;
    // Makes both images anew, blank, if the widget's size changed since they were
    // made. A form sizes a widget after making it, and a hidden widget hears of its
    // size only when it shows, so this happens on use rather than on resize.
    void fitDrawingArea() const;

    mutable Canvas image_{QSize(), QColor()};
    mutable QImage shown_; // a buffer of its own, never shared with image_
};

} // namespace platform
