/*
 * Hands over the region drawn on and starts it afresh, checking first for untracked writes.
 */
#include "platform/Canvas.h"

#include <utility>

namespace platform {

Canvas::Canvas(QSize size, QColor fill) : QImage(size, QImage::Format_RGB32)
{
    QImage::fill(fill);
    // Taken after the fill, so a new canvas starts with nothing drawn.
    keyAfterTracked_ = cacheKey();
}

QRegion Canvas::takeDrawn()
{
    noticeOtherWrites();
    keyAfterTracked_ = cacheKey();
    return std::exchange(drawn_, QRegion());
}

void Canvas::noticeOtherWrites()
{
    if (cacheKey() != keyAfterTracked_)
        drawn_ = QRegion(rect());
}

} // namespace platform
