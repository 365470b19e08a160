#pragma once

#include <QImage>

namespace gfx {

// A sprite and its mask, both owned by the picture set.
struct Sprite {
    const QImage* picture = nullptr;
    const QImage* mask = nullptr;
    explicit operator bool() const { return picture != nullptr; }
};

} // namespace gfx
