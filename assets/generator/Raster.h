#pragma once

#include <QColor>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace assetgen {

struct Picture {
    std::string name;
    QImage image;
};
using PictureList = std::vector<Picture>;

// A sprite and its mask as the board copies want them: mask black where the sprite
// is opaque, white elsewhere; the sprite black wherever the mask is white.
struct MaskedSprite {
    QImage sprite;
    QImage mask;
};

// Paints at `factor` times the size and averages each factor x factor block down,
// which gives smooth edges while edges on whole pixels stay exactly sharp.
// The result is premultiplied ARGB.
QImage renderSupersampled(QSize size, int factor, const std::function<void(QPainter&)>& paint,
                          QColor background = Qt::transparent);

// Splits antialiased art into sprite and mask: pixels at least half covered become
// opaque, their partial coverage blended against `edgeBlend`, a colour that reads
// as an edge both on light water and on the black board.
MaskedSprite toMaskedSprite(const QImage& art, QColor edgeBlend);

// Art drawn over a plain colour, as a 32-bit RGB picture without alpha.
QImage flattenOnto(const QImage& art, QColor background);

QImage mirroredLeftRight(const QImage& image);
QImage rotatedClockwise(const QImage& image);
MaskedSprite mirroredLeftRight(const MaskedSprite& sprite);
MaskedSprite rotatedClockwise(const MaskedSprite& sprite);

// Frames laid side by side at `pitch`, cut to `width` (the last frame may be narrower).
QImage joinFrames(const std::vector<QImage>& frames, int pitch, int width, QColor gap);
// The same for masked frames; any gap between frames is transparent.
MaskedSprite joinFrames(const std::vector<MaskedSprite>& frames, int pitch, int width);

QColor mix(QColor from, QColor to, double t);

// target = (target AND mask) OR sprite on the 32-bit patterns, as the game draws sprites.
void maskedCopy(QImage& target, QPoint at, const QImage& mask, const QImage& sprite, QRect source);

} // namespace assetgen
