/*
 * Renders antialiased art, converts it to sprite and mask pairs, and rearranges or combines the
 * results. Drawings are painted large and averaged down; toMaskedSprite then makes each pixel
 * either opaque or transparent. Mirroring, rotating and joining treat both images of a pair alike,
 * so they stay aligned, and maskedCopy relies on that to combine them with plain bit operations.
 */
#include "Raster.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

constexpr QRgb opaqueBlack = 0xFF000000u;
constexpr QRgb opaqueWhite = 0xFFFFFFFFu;
// The darkest colour an opaque sprite pixel may have: pure black would vanish in the OR copy.
constexpr QRgb darkestOpaque = 0xFF010101u;

// Averages premultiplied channels, so clear samples add no colour of their own to an edge. Half
// the area is added to round to nearest: with factor 4 and 8 of 16 samples opaque, alpha is (2040
// + 8) / 16 = 128.
QImage downsample(const QImage& big, int factor)
{
    QImage small(big.width() / factor, big.height() / factor, QImage::Format_ARGB32_Premultiplied);
    const int area = factor * factor;
    for (int y = 0; y < small.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(small.scanLine(y));
        for (int x = 0; x < small.width(); ++x) {
            int sums[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                const auto* in = reinterpret_cast<const QRgb*>(big.constScanLine(y * factor + dy)) + x * factor;
                for (int dx = 0; dx < factor; ++dx) {
                    sums[0] += qRed(in[dx]);
                    sums[1] += qGreen(in[dx]);
                    sums[2] += qBlue(in[dx]);
                    sums[3] += qAlpha(in[dx]);
                }
            }
            const auto average = [&](int sum) { return (sum + area / 2) / area; };
            out[x] = qRgba(average(sums[0]), average(sums[1]), average(sums[2]), average(sums[3]));
        }
    }
    return small;
}

// Works backwards from each target pixel to its source, so no target pixel is left unset. sourceOf
// has to return a point inside the image.
QImage transformed(const QImage& image, QSize size, const std::function<QPoint(int, int)>& sourceOf)
{
    QImage result(size, image.format());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QPoint from = sourceOf(x, y);
            result.setPixel(x, y, image.pixel(from));
        }
    return result;
}

} // namespace

QImage renderSupersampled(QSize size, int factor, const std::function<void(QPainter&)>& paint, QColor background)
{
    QImage big(size * factor, QImage::Format_ARGB32_Premultiplied);
    big.fill(background);
    {
        // The inner block ends the painter before the pixels are read. The scale lets paint work
        // in units of final pixels.
        QPainter painter(&big);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(factor, factor);
        paint(painter);
    }
    return downsample(big, factor);
}

MaskedSprite toMaskedSprite(const QImage& art, QColor edgeBlend)
{
    const QImage premultiplied = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    MaskedSprite result{QImage(art.size(), QImage::Format_RGB32), QImage(art.size(), QImage::Format_RGB32)};
    for (int y = 0; y < art.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* sprite = reinterpret_cast<QRgb*>(result.sprite.scanLine(y));
        auto* mask = reinterpret_cast<QRgb*>(result.mask.scanLine(y));
        for (int x = 0; x < art.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            if (alpha < 128) {
                sprite[x] = opaqueBlack;
                mask[x] = opaqueWhite;
                continue;
            }
            // The channel is already multiplied by alpha, so the edge colour just fills the rest.
            // Alpha 128, channel 100 and blend 60 give 100 + 127 * 60 / 255 = 129.
            const auto over = [&](int channel, int blend) { return std::min(255, channel + (255 - alpha) * blend / 255); };
            const QRgb colour = qRgb(over(qRed(in[x]), edgeBlend.red()), over(qGreen(in[x]), edgeBlend.green()),
                                     over(qBlue(in[x]), edgeBlend.blue()));
            sprite[x] = colour == opaqueBlack ? darkestOpaque : colour;
            mask[x] = opaqueBlack;
        }
    }
    return result;
}

QImage flattenOnto(const QImage& art, QColor background)
{
    QImage result(art.size(), QImage::Format_RGB32);
    result.fill(background);
    QPainter painter(&result);
    painter.drawImage(0, 0, art);
    return result;
}

QImage mirroredLeftRight(const QImage& image)
{
    const int w = image.width();
    return transformed(image, image.size(), [w](int x, int y) { return QPoint(w - 1 - x, y); });
}

QImage rotatedClockwise(const QImage& image)
{
    // The top row becomes the right column.
    const int h = image.height();
    // With an image 3 wide and 2 high, target (1, 0) reads source (0, 0): the top left corner
    // lands at the top right.
    return transformed(image, image.size().transposed(), [h](int x, int y) { return QPoint(y, h - 1 - x); });
}

MaskedSprite mirroredLeftRight(const MaskedSprite& sprite)
{
    return {mirroredLeftRight(sprite.sprite), mirroredLeftRight(sprite.mask)};
}

MaskedSprite rotatedClockwise(const MaskedSprite& sprite)
{
    return {rotatedClockwise(sprite.sprite), rotatedClockwise(sprite.mask)};
}

QImage joinFrames(const std::vector<QImage>& frames, int pitch, int width, QColor gap)
{
    const int height = frames.empty() ? 0 : frames.front().height();
    QImage strip(width, height, frames.empty() ? QImage::Format_RGB32 : frames.front().format());
    strip.fill(gap);
    QPainter painter(&strip);
    // Source mode replaces the gap colour outright, so transparent pixels in a frame stay
    // transparent instead of letting the gap show through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (std::size_t k = 0; k < frames.size(); ++k)
        painter.drawImage(int(k) * pitch, 0, frames[k]);
    return strip;
}

MaskedSprite joinFrames(const std::vector<MaskedSprite>& frames, int pitch, int width)
{
    std::vector<QImage> sprites;
    std::vector<QImage> masks;
    for (const MaskedSprite& frame : frames) {
        sprites.push_back(frame.sprite);
        masks.push_back(frame.mask);
    }
    return {joinFrames(sprites, pitch, width, Qt::black), joinFrames(masks, pitch, width, Qt::white)};
}

QColor mix(QColor from, QColor to, double t)
{
    // t is not limited beforehand; outside 0 to 1 the result runs past the end colours until the
    // clamp stops it.
    const auto channel = [t](int a, int b) { return std::clamp(int(std::lround(a + (b - a) * t)), 0, 255); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()),
                  channel(from.alpha(), to.alpha()));
}

// The mask is read at the same positions as the sprite, so it must cover the whole area copied.
void maskedCopy(QImage& target, QPoint at, const QImage& mask, const QImage& sprite, QRect source)
{
    source &= sprite.rect();
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QPoint to = at + QPoint(x, y);
            if (!target.rect().contains(to))
                continue;
            const QPoint from = source.topLeft() + QPoint(x, y);
            // A white mask keeps the target, and the black sprite pixel there adds no colour. A
            // black mask clears the colour bits first: 0xFF336699 becomes 0xFF000000, and a sprite
            // pixel 0xFF808080 then replaces it exactly.
            target.setPixel(to, (target.pixel(to) & mask.pixel(from)) | sprite.pixel(from));
        }
}

} // namespace assetgen
