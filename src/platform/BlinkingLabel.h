#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <deque>
#include <optional>

namespace platform {

// A label whose background can change colour without a change of palette, and
// that repaints every look it has had from a picture of it. The status line
// blinks between two colours ten times a second in play: a palette change sends
// events through the label and its style sheet each time, and laying out the
// text and drawing the sunken frame anew cost more than the rest of such a frame.
//
// The backdrop is the colour the label's background shows: the palette's window
// colour until setBackdrop(). A look is kept by what the painting depends on
// (size, screen scale, text, backdrop, frame and text placement); a change of
// font, palette, style, enabled state, window activation or layout direction
// forgets every look, so a repaint from a kept one always shows the very pixels
// the label would paint.
class BlinkingLabel : public QLabel {
    Q_OBJECT
public:
    explicit BlinkingLabel(QWidget* parent = nullptr);

    QColor backdrop() const;
    void setBackdrop(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Look {
        QSize size;
        qreal scale;
        QString text;
        QRgb backdrop;
        int frame;
        int alignment;
        int margin;
        int indent;
        bool wordWrap;

        bool operator==(const Look&) const = default;
    };

    Look currentLook() const;
    const QPixmap* pictureOf(const Look& look) const;
    void keepCurrentLook();

    static constexpr std::size_t kLooks = 4; // two for a blink, and some room

    std::optional<QColor> backdrop_;
    std::deque<std::pair<Look, QPixmap>> looks_;
    bool drawing_ = false;
    bool keepPending_ = false;
};

} // namespace platform
