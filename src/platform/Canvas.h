#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>

namespace platform {

// An off-screen picture that remembers where it was drawn on, so that showing it
// repaints only those rectangles. The copies report the rectangles they write
// (see Blit.h). Any other write (a painter, fill(), setPixel()) cannot say where
// it wrote; the image's cache key changes with every write, so such a write is
// noticed and counts as the whole picture.
class Canvas : public QImage {
public:
    Canvas(QSize size, QColor fill);

    // Runs `write`, a function of the pixels that returns the rectangle it wrote,
    // and remembers that rectangle.
    template <typename Write>
    void track(Write&& write)
    {
        noticeOtherWrites();
        drawn_ += write(static_cast<QImage&>(*this));
        keyAfterTracked_ = cacheKey();
    }

    // What was drawn on since the last call: empty when nothing was.
    QRegion takeDrawn();

private:
    void noticeOtherWrites();

    QRegion drawn_;
    qint64 keyAfterTracked_;
};

} // namespace platform
