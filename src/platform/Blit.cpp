/*
 * Copies rectangles of 32-bit pixels between pictures, either outright or through a mask and a
 * sprite. Each copy first has clip() reduce the request to what both pictures hold, then walks the
 * rows by raw pointers and returns the rectangle it touched. The Canvas forms run the QImage forms
 * inside track(), which records that rectangle.
 */
#include "platform/Blit.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

// The rectangle that both pictures actually have, after clipping.
struct Span {
    int x, y, sx, sy, width, height;
    bool empty() const { return width <= 0 || height <= 0; }
    QRect target() const { return empty() ? QRect() : QRect(x, y, width, height); }
};

// With x = -3, sx = 0 and width = 10, the left cut gives x = 0, sx = 3 and width = 7: the first
// three source columns fall outside the target. The source is cut first; the target cuts after it
// can only raise sx and sy, so neither turns negative again. A rectangle wholly outside ends with
// a width or height of zero or less, which empty() catches.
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

// Row pointers taken once: QImage::scanLine() checks for sharing on every call.
struct Rows {
    std::uint32_t* base;
    qsizetype stride; // in pixels
    std::uint32_t* row(int y, int x) const { return base + y * stride + x; }
};

// bits() detaches a picture that shares its pixels, so the pointer must be taken before the loops
// and holds only while the picture is not copied or reassigned.
Rows writable(QImage& image)
{
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4};
}

struct ConstRows {
    const std::uint32_t* base;
    qsizetype stride;
    const std::uint32_t* row(int y, int x) const { return base + y * stride + x; }
};

ConstRows readable(const QImage& image)
{
    return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.bytesPerLine() / 4};
}

} // namespace

QRect plainCopy(QImage& target, int x, int y, int width, int height, const QImage& source, int sx, int sy)
{
    const Span s = clip(target, x, y, width, height, source, sx, sy);
    // Leaves before bits() is called, so a copy that writes nothing neither detaches the target
    // nor changes its cache key.
    if (s.empty())
        return {};
    const Rows out = writable(target);
    const ConstRows in = readable(source);
    for (int row = 0; row < s.height; ++row)
        std::copy_n(in.row(s.sy + row, s.sx), s.width, out.row(s.y + row, s.x));
    return s.target();
}

QRect maskedCopy(QImage& target, int x, int y, int width, int height,
                 const QImage& mask, const QImage& sprite, int sx, int sy)
{
    // Mask and sprite share one source position; each clips on its own size.
    const Span m = clip(target, x, y, width, height, mask, sx, sy);
    const Span p = clip(target, x, y, width, height, sprite, sx, sy);
    if (m.empty() && p.empty())
        return {};
    const Rows out = writable(target);
    const ConstRows maskRows = readable(mask);
    const ConstRows spriteRows = readable(sprite);
    if (m.x == p.x && m.y == p.y && m.width == p.width && m.height == p.height) {
        // The usual case, a pair of the same size: both operations in one pass.
        for (int row = 0; row < m.height; ++row) {
            std::uint32_t* o = out.row(m.y + row, m.x);
            const std::uint32_t* a = maskRows.row(m.sy + row, m.sx);
            const std::uint32_t* b = spriteRows.row(p.sy + row, p.sx);
            // In the colour bits, 0x112233 under mask 0xFFFFFF and sprite 0x000000 stays as it is;
            // under mask 0x000000 and sprite 0xFF0000 it becomes 0xFF0000.
            for (int col = 0; col < m.width; ++col)
                o[col] = (o[col] & a[col]) | b[col];
        }
        return m.target();
    }
    // Sizes differ, so each picture is applied over its own span. The mask must go first: after
    // the sprite, its black pixels would wipe out what the sprite had just drawn.
    for (int row = 0; row < m.height; ++row) {
        std::uint32_t* o = out.row(m.y + row, m.x);
        const std::uint32_t* a = maskRows.row(m.sy + row, m.sx);
        for (int col = 0; col < m.width; ++col)
            o[col] &= a[col];
    }
    for (int row = 0; row < p.height; ++row) {
        std::uint32_t* o = out.row(p.y + row, p.x);
        const std::uint32_t* b = spriteRows.row(p.sy + row, p.sx);
        for (int col = 0; col < p.width; ++col)
            o[col] |= b[col];
    }
    // The bounding rectangle of both spans: 10 by 4 and 6 by 8 from the same corner give 10 by 8,
    // including a part neither wrote. An empty span adds nothing.
    return m.target() | p.target();
}

void plainCopy(Canvas& target, int x, int y, int width, int height, const QImage& source, int sx, int sy)
{
    // The canvas arrives in the function as a plain QImage, which selects the overload above
    // rather than this one again.
    target.track([&](QImage& pixels) { return plainCopy(pixels, x, y, width, height, source, sx, sy); });
}

void maskedCopy(Canvas& target, int x, int y, int width, int height,
                const QImage& mask, const QImage& sprite, int sx, int sy)
{
    target.track([&](QImage& pixels) { return maskedCopy(pixels, x, y, width, height, mask, sprite, sx, sy); });
}

} // namespace platform
