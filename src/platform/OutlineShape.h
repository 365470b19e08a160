#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// A rectangle outline drawn inside its bounds; it takes no mouse events, so the
// surface beneath it still gets them. The widget is masked to its band, so that
// what changes inside it (a board's cells) is repainted without it.
class OutlineShape : public QWidget {
    Q_OBJECT
public:
    OutlineShape(int lineWidth, QColor colour, QWidget* parent = nullptr);

    void setLineColour(QColor colour);
    QColor lineColour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int lineWidth_;
    QColor colour_;
};

} // namespace platform
