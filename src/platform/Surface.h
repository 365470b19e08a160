#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <optional>

namespace platform {

// A drawing surface with a persistent off-screen image inside a 1-pixel frame.
// Every copy goes to image(); the screen shows the image as it stood at the last
// refresh(), so drawing without a refresh stays invisible.
class Surface : public QWidget {
    Q_OBJECT
public:
    Surface(QSize drawingArea, QColor background, QWidget* parent = nullptr);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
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
    QImage image_;
    QImage shown_;
};

} // namespace platform
