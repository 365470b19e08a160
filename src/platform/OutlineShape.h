#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// A rectangle outline drawn inside its bounds, in the palette's window text
// colour; it takes no mouse events, so the surface beneath it still gets them.
// The widget is masked to its band, so that what changes inside it (a board's
// cells) is repainted without it.
class OutlineShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth)
public:
    explicit OutlineShape(QWidget* parent = nullptr);

    int lineWidth() const { return lineWidth_; }
    void setLineWidth(int lineWidth);
    void setLineColour(QColor colour);
    QColor lineColour() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void maskToBand();
    // The part of the widget the line covers.
    QRegion band() const;

    int lineWidth_ = 1;
};

} // namespace platform
