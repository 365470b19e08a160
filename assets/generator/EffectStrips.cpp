/*
 * Computes the animation strips frame by frame. For flames and explosion, a frame function gives
 * the heat at a point, sampleHeat averages it over each pixel, and heatSprite turns the result
 * into a coloured picture plus a mask. Splash frames are painted on opaque sea colour and need no
 * mask. makeEffectStrips joins the frames side by side; explosion frames must be built in rising
 * order, because the area covered so far carries over to the next one.
 */
#include "EffectStrips.h"

#include "Noise.h"
#include "Random.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

constexpr int cellSize = 30;
// Both timelines are written for 19 frames: the flames use 6 burst frames plus a loop of 13, the
// blast grows up to frame 12 and cools over the 6 after it. Changing this count means changing
// those numbers too.
constexpr int frameCount = 19;
constexpr double pi = std::numbers::pi;

// Heat in [0, 1] at a point of the cell; a colour ramp turns it into fire.
using HeatField = std::function<double(double x, double y)>;
using ColourRamp = std::vector<std::pair<double, QColor>>;

const ColourRamp flameRamp{
    {0.00, QColor(96, 12, 2)},   {0.25, QColor(196, 38, 4)},   {0.50, QColor(250, 112, 10)},
    {0.75, QColor(255, 206, 60)}, {1.00, QColor(255, 250, 205)},
};
const ColourRamp blastRamp{
    {0.00, QColor(10, 4, 3)},     {0.15, QColor(74, 12, 4)},    {0.30, QColor(150, 30, 6)},
    {0.50, QColor(232, 92, 14)},  {0.70, QColor(255, 172, 46)}, {0.88, QColor(255, 236, 152)},
    {1.00, QColor(255, 255, 240)},
};

// Mixes the first stop at or above t with the one before it. Stops must rise strictly, since their
// gap is the divisor, and the ramp must not be empty. In flameRamp t = 0.6 lies between 0.50 and
// 0.75, so the weight is 0.1 / 0.25 = 0.4.
QColor rampColour(const ColourRamp& ramp, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    for (std::size_t i = 1; i < ramp.size(); ++i)
        if (t <= ramp[i].first)
            return mix(ramp[i - 1].second, ramp[i].second, (t - ramp[i - 1].first) / (ramp[i].first - ramp[i - 1].first));
    return ramp.back().second;
}

// Averages the field over 4 x 4 points in each pixel, which smooths the edges.
std::vector<double> sampleHeat(const HeatField& field)
{
    // Each sample is clamped before it is added, so an overheated point, which blastHeat can
    // return, cannot make up for cold ones: 4 points of 16 at full heat give 0.25.
    constexpr int sub = 4;
    std::vector<double> heat(cellSize * cellSize);
    for (int y = 0; y < cellSize; ++y)
        for (int x = 0; x < cellSize; ++x) {
            double sum = 0.0;
            for (int sy = 0; sy < sub; ++sy)
                for (int sx = 0; sx < sub; ++sx)
                    sum += std::clamp(field(x + (sx + 0.5) / sub, y + (sy + 0.5) / sub), 0.0, 1.0);
            heat[y * cellSize + x] = sum / (sub * sub);
        }
    return heat;
}

// Pixels hotter than `threshold` become opaque; `threshold` maps to the ramp's start.
MaskedSprite heatSprite(const std::vector<double>& heat, const ColourRamp& ramp, double threshold)
{
    MaskedSprite frame{QImage(cellSize, cellSize, QImage::Format_RGB32), QImage(cellSize, cellSize, QImage::Format_RGB32)};
    for (int y = 0; y < cellSize; ++y)
        for (int x = 0; x < cellSize; ++x) {
            const double h = heat[y * cellSize + x];
            // Black in the mask means opaque, and the sprite is black wherever the mask is white.
            // With threshold 0.07 a heat of 0.535 gives 0.465 / 0.93 = 0.5, the middle of the
            // ramp. The threshold must stay below 1.
            const bool opaque = h >= threshold;
            frame.sprite.setPixel(x, y, opaque ? rampColour(ramp, (h - threshold) / (1.0 - threshold)).rgb() : qRgb(0, 0, 0));
            frame.mask.setPixel(x, y, opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return frame;
}

double softUnion(double a, double b) { return 1.0 - (1.0 - a) * (1.0 - b); }

// One tongue of flame rising from `baseY`: widest a little above its base,
// narrowing to a wavering tip.
struct Tongue {
    double baseX;
    double halfWidth;
    double height;
    double sway;
    double wobblePhase;

    double heatAt(double x, double y, double baseY) const
    {
        const double v = (baseY - y) / height;
        if (v < -0.2 || v > 1.0)
            return 0.0;
        // Both shapes equal halfWidth at v = 0, so the rounded foot and the flame meet without a
        // step. Both shrink to 0 at their far ends, which the next check catches before width
        // becomes a divisor.
        const double width = v < 0 ? halfWidth * std::sqrt(std::max(0.0, 1.0 - (v / 0.2) * (v / 0.2)))
                                   : halfWidth * std::pow(1.0 - v, 0.65) * (1.0 + 0.35 * std::sin(pi * v));
        if (width <= 0.0)
            return 0.0;
        // Held at 0 in the foot, where a negative base would make pow with exponent 1.6 return
        // NaN.
        const double rise = std::max(v, 0.0);
        const double centre = baseX + sway * std::pow(rise, 1.6) + 0.9 * rise * std::sin(6.0 * rise + wobblePhase);
        const double d = (x - centre) / width;
        return std::max(0.0, 1.0 - d * d) * (1.0 - 0.6 * rise);
    }
};

// Frames 0 to 5 flare up wide and tall, frames 6 to 18 flicker in a loop of 13.
MaskedSprite flameFrame(int frame)
{
    const bool burst = frame < 6;
    // Runs from 0 at frame 6 towards a full turn, which frame 19 would complete. The tongues use
    // it only in sines with whole multiples, so after frame 18 their shapes lead back into frame
    // 6.
    const double loop = 2.0 * pi * (frame - 6) / 13.0;
    const int tongueCount = burst ? 5 : 4;
    const double width = burst ? 26.8 - 1.1 * frame : 18.6 + 1.6 * std::sin(loop);
    const double height = burst ? 26.0 - 0.9 * frame : 20.0 + 2.5 * std::sin(2.0 * loop + 1.0);
    const double baseY = 28.0;

    std::vector<Tongue> tongues;
    const double halfWidth = width / tongueCount * 0.95;
    const double spacing = (width - 2.06 * halfWidth) / (tongueCount - 1);
    for (int i = 0; i < tongueCount; ++i) {
        const double offset = i - (tongueCount - 1) / 2.0;
        const double side = std::abs(offset) / ((tongueCount - 1) / 2.0);
        const double flicker = burst ? 0.5 + 0.5 * std::sin(1.7 * frame + 2.1 * i)
                                     : 0.5 + 0.5 * std::sin(loop * (1 + i % 2) + 1.9 * i);
        tongues.push_back({15.0 + offset * spacing, halfWidth,
                           height * (1.0 - 0.38 * std::pow(side, 1.5)) * (0.78 + 0.22 * flicker),
                           1.6 * std::sin((burst ? 0.9 * frame : loop) + 1.3 * i) * (0.4 + side),
                           (burst ? 0.8 * frame : loop) + 2.4 * i});
    }

    // Sparks lifted above the flames.
    Random random(0x5EA5F1AEull + std::uint64_t(frame));
    std::vector<QPointF> sparks;
    const int sparkCount = burst ? 3 : 1 + int(random.next() % 2);
    for (int s = 0; s < sparkCount; ++s)
        sparks.push_back(QPointF(15.0 + random.signedUnit() * width * 0.4, baseY - height * random.between(0.85, 1.0)));

    const auto heat = sampleHeat([&](double x, double y) {
        double h = 0.0;
        for (const Tongue& tongue : tongues)
            h = softUnion(h, tongue.heatAt(x, y, baseY));
        // Hot and cool patches move up through the flames.
        h *= 0.62 + 0.4 * fractalNoise(x * 0.3, y * 0.22 + frame * 1.1, 45u, 2);
        // Added after the noise, so cool patches do not dim the sparks.
        for (const QPointF& spark : sparks) {
            const double dx = x - spark.x();
            const double dy = y - spark.y();
            h = softUnion(h, std::exp(-(dx * dx + dy * dy) / 0.9));
        }
        return h;
    });
    return heatSprite(heat, flameRamp, 0.07);
}

// The fireball's radius and how much of its heat is left, by frame: a spark in
// frame 0, filling the whole cell by frame 12, then cooling to embers.
double blastRadius(int frame)
{
    // At frame 12 even the most indented edge lies beyond the cell's corners.
    const double t = std::min(frame, 12) / 12.0;
    // Frame 12 gives 24.5. The noise in blastHeat can pull the edge in by 11 percent, to about
    // 21.8, which is still more than the 21.2 from the centre to a corner.
    return 2.5 + 22.0 * std::pow(t, 0.85);
}

// Returns unclamped heat and relies on sampleHeat to limit it, since core and churn together can
// reach 1.3. Frame 0 is handled alone; later frames grow, dim slowly from frame 4 to 12, and cool
// from frame 13 on.
double blastHeat(int frame, double x, double y)
{
    const double dx = x - 15.0;
    const double dy = y - 15.0;
    const double distance = std::hypot(dx, dy);
    const double angle = std::atan2(dy, dx);
    if (frame == 0) {
        // A spark: a hot point with four short rays.
        const double rays = std::exp(-std::min(std::abs(dx), std::abs(dy)) * 2.5) * std::max(0.0, 1.0 - distance / 6.0);
        return softUnion(std::max(0.0, 1.0 - distance / 3.0), 0.9 * rays);
    }
    const double radius = blastRadius(frame);
    // The noise is read along a circle rather than by the angle itself, so the outline has no seam
    // where atan2 jumps from pi to -pi.
    const double edge = radius * (1.0 + 0.22 * (valueNoise(std::cos(angle) * 2.2 + 7.0, std::sin(angle) * 2.2 + frame * 0.35, 41u) - 0.5));
    if (distance >= edge)
        return 0.0;
    const double core = 1.0 - 0.8 * (distance / edge) * (distance / edge);
    const double churn = fractalNoise(x * 0.26 + frame * 0.4, y * 0.26 - frame * 0.3, 42u, 3);
    double heat = core * (0.45 + 0.85 * churn);
    if (frame > 3)
        heat *= 1.0 - 0.035 * (std::min(frame, 12) - 3);
    if (frame > 12) {
        // Cooling: the ball darkens through red, smoke drifts over it, embers stay.
        const double cooled = (frame - 12) / 6.0;
        heat *= std::pow(1.0 - cooled, 1.3) * 0.9;
        const double smoke = fractalNoise(x * 0.18 + frame * 0.2, y * 0.18 + 3.0, 43u, 3);
        heat *= 1.0 - 0.7 * cooled * std::clamp((smoke - 0.35) * 2.5, 0.0, 1.0);
        const double ember = fractalNoise(x * 0.9, y * 0.9, 44u, 2);
        if (ember > 0.72)
            heat = std::max(heat, 0.35 + 0.25 * cooled * (ember - 0.72) / 0.28);
        // Below the threshold of 0.04 used by blastFrames, so a pixel with nothing but this floor
        // counts as cold and takes the smoke colour there.
        heat = std::max(heat, 0.02);
    }
    return heat;
}

// Each explosion frame is drawn over the last without clearing, so it covers at
// least everything an earlier frame covered; what the fireball has left is smoke.
std::vector<MaskedSprite> blastFrames()
{
    std::vector<MaskedSprite> frames;
    std::vector<bool> covered(cellSize * cellSize, false);
    for (int frame = 0; frame < frameCount; ++frame) {
        const auto heat = sampleHeat([frame](double x, double y) { return blastHeat(frame, x, y); });
        MaskedSprite sprite = heatSprite(heat, blastRamp, 0.04);
        for (int y = 0; y < cellSize; ++y)
            for (int x = 0; x < cellSize; ++x) {
                const bool opaque = sprite.mask.pixel(x, y) == qRgb(0, 0, 0);
                if (!opaque && covered[y * cellSize + x]) {
                    sprite.sprite.setPixel(x, y, qRgb(30, 22, 20));
                    sprite.mask.setPixel(x, y, qRgb(0, 0, 0));
                }
                covered[y * cellSize + x] = covered[y * cellSize + x] || opaque;
            }
        frames.push_back(sprite);
    }
    return frames;
}

// The marks move outwards from frame to frame: the main ring's radius goes 4, 8, 11.5. Frame 0,
// like a number without a case, is plain sea.
QImage splashFrame(int frame)
{
    const QColor sea(160, 192, 255);
    const QImage art = renderSupersampled(QSize(cellSize, cellSize), 8, [frame](QPainter& p) {
        const QPointF centre(15, 15);
        const auto ring = [&](double radius, double width, int alpha) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 255, 255, alpha), width));
            p.drawEllipse(centre, radius, radius);
        };
        const auto droplets = [&](double distance, double size, double turn) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            for (int d = 0; d < 6; ++d) {
                const double angle = turn + d * pi / 3.0;
                p.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * distance, size, size);
            }
        };
        switch (frame) {
        case 1:
            ring(4.0, 1.8, 255);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(centre, 2.0, 2.0);
            droplets(7.0, 0.8, 0.3);
            break;
        case 2:
            ring(8.0, 1.6, 255);
            ring(3.5, 1.0, 150);
            droplets(11.0, 0.7, 0.8);
            break;
        case 3:
            ring(6.0, 1.3, 235);
            ring(11.5, 1.3, 200);
            break;
        default:
            break;
        }
    });
    return flattenOnto(art, sea);
}

} // namespace

PictureList makeEffectStrips()
{
    std::vector<MaskedSprite> flames;
    for (int frame = 0; frame < frameCount; ++frame)
        flames.push_back(flameFrame(frame));
    std::vector<QImage> splash;
    for (int frame = 0; frame < 4; ++frame)
        splash.push_back(splashFrame(frame));

    // The fire strip stops one pixel short of its last frame; the explosion's
    // frames have two unused columns each.
    const MaskedSprite fire = joinFrames(flames, 30, 569);
    // Frames start 32 pixels apart, so frame 18 begins at 576; a reader must step by 32 here but
    // by 30 in the other strips.
    const MaskedSprite hit = joinFrames(blastFrames(), 32, 608);
    return {
        {"fire", fire.sprite},
        {"fireMask", fire.mask},
        {"hit", hit.sprite},
        {"hitMask", hit.mask},
        {"waterAnim", joinFrames(splash, 30, 120, Qt::black)},
    };
}

} // namespace assetgen
