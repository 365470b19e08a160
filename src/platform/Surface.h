#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <optional>

#include "platform/Canvas.h"

namespace platform {

// A drawing surface with a persistent off-screen image inside a 1-pixel frame.
// Every copy goes to image(); the screen shows the image as it stood at the last
// refresh(), so drawing without a refresh stays invisible. A refresh repaints
// only the rectangles drawn on since the last one.
class Surface : public QWidget {
    Q_OBJECT
public:
    Surface(QSize drawingArea, QColor background, QWidget* parent = nullptr);

    Canvas& image() { return image_; }
    const Canvas& image() const { return image_; }
    // What the screen shows now.
    const QImage& shown() const { return shown_; }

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

    QColor background_;
    Canvas image_;
    QImage shown_; // a buffer of its own, never shared with image_
};

} // namespace platform
