#include "platform/Blit.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

// The rectangle that both pictures actually have, after clipping.
struct Span {
    int x, y, sx, sy, width, height;
    bool empty() const { return width <= 0 || height <= 0; }
};

Span clip(const QImage& target, int x, int y, int width, int height, const QImage& source, int sx, int sy)
{
    // Cut at the left/top of either picture, moving the other side along.
    if (sx < 0) { x -= sx; width += sx; sx = 0; }
    if (sy < 0) { y -= sy; height += sy; sy = 0; }
    if (x < 0) { sx -= x; width += x; x = 0; }
    if (y < 0) { sy -= y; height += y; y = 0; }
    width = std::min({width, source.width() - sx, target.width() - x});
    height = std::min({height, source.height() - sy, target.height() - y});
    return {x, y, sx, sy, width, height};
}

const std::uint32_t* pixelRow(const QImage& image, int y)
{
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
}

} // namespace

void plainCopy(QImage& target, int x, int y, int width, int height, const QImage& source, int sx, int sy)
{
    Span s = clip(target, x, y, width, height, source, sx, sy);
    if (s.empty())
        return;
    for (int row = 0; row < s.height; ++row) {
        const std::uint32_t* in = pixelRow(source, s.sy + row) + s.sx;
        auto* out = reinterpret_cast<std::uint32_t*>(target.scanLine(s.y + row)) + s.x;
        std::copy(in, in + s.width, out);
    }
}

void maskedCopy(QImage& target, int x, int y, int width, int height,
                const QImage& mask, const QImage& sprite, int sx, int sy)
{
    // Mask and sprite share one source position; each clips on its own size.
    Span s = clip(target, x, y, width, height, mask, sx, sy);
    Span t = clip(target, x, y, width, height, sprite, sx, sy);
    if (!s.empty()) {
        for (int row = 0; row < s.height; ++row) {
            const std::uint32_t* in = pixelRow(mask, s.sy + row) + s.sx;
            auto* out = reinterpret_cast<std::uint32_t*>(target.scanLine(s.y + row)) + s.x;
            for (int col = 0; col < s.width; ++col)
                out[col] &= in[col];
        }
    }
    if (!t.empty()) {
        for (int row = 0; row < t.height; ++row) {
            const std::uint32_t* in = pixelRow(sprite, t.sy + row) + t.sx;
            auto* out = reinterpret_cast<std::uint32_t*>(target.scanLine(t.y + row)) + t.x;
            for (int col = 0; col < t.width; ++col)
                out[col] |= in[col];
        }
    }
}

} // namespace platform
