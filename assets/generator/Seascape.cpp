/*
 * Builds a sea picture in layers on one RGB image. Sky and sea are computed pixel by pixel from
 * noise, the coast is blended over the sky, and the ships follow from the farthest to the nearest.
 * paintShip reads the picture painted so far to blend in a reflection, then lays smoke, foam and
 * hull on top, so the order of these steps matters. Grain and darkened corners come last and bind
 * all layers together. One haze colour is used for sky, sea and ships to suggest distance.
 */
#include "Seascape.h"

#include "Noise.h"
#include "Random.h"
#include "Raster.h"
#include "SideViews.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

constexpr int width = 704;
constexpr int height = 480;
constexpr double horizon = 262.0;
const QColor haze(198, 211, 222);

// Rises from 0 at edge0 to 1 at edge1, level at both ends; a quarter of the way gives about 0.16.
// The edges must differ, as their distance is the divisor.
double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

QColor skyColour(double y)
{
    const double t = y / horizon;
    // Both pieces give (106, 158, 216) where they meet, near row 157, so no seam shows.
    if (t < 0.6)
        return mix(QColor(44, 96, 176), QColor(106, 158, 216), t / 0.6);
    return mix(QColor(106, 158, 216), QColor(184, 206, 226), (t - 0.6) / 0.4);
}

// Cumulus: noise squashed flatter towards the horizon, lit from the upper right,
// with greyer undersides.
double cloudDensity(double x, double y)
{
    // Grows from 1 at the top to 3.2 at the horizon, which makes the noise change faster from row
    // to row and so flattens the clouds.
    const double depth = 1.0 + 2.2 * std::pow(y / horizon, 3.0);
    const double n = fractalNoise(x * 0.0052 + 11.0, y * 0.0105 * depth, 7u, 6, 0.0052);
    const double band = smoothstep(10.0, 90.0, y) * (1.0 - 0.35 * smoothstep(150.0, 250.0, y));
    return smoothstep(0.45, 0.63, n) * band;
}

QColor skyPixel(int x, int y)
{
    const double density = cloudDensity(x, y);
    QColor colour = skyColour(y);
    if (density > 0.0) {
        // Thicker cloud up and to the right, or thinner cloud just below, makes a pixel darker.
        // Densities 0.7 towards the light, 0.5 here and 0.3 below give 0.44 + 0.24 + 0.15 = 0.83.
        const double towardsLight = cloudDensity(x + 3.0, y - 4.0);
        const double below = cloudDensity(x, y + 5.0);
        const double shadow = std::clamp((towardsLight - density) * 2.2 + (density - below) * 1.2 + 0.15, 0.0, 1.0);
        const QColor lit(252, 252, 250);
        const QColor shaded(150, 162, 180);
        colour = mix(colour, mix(lit, shaded, shadow), std::min(1.0, density * 1.15));
    }
    const double nearHorizon = std::exp(-(horizon - y) / 22.0);
    return mix(colour, haze, 0.75 * nearHorizon);
}

// The sea in perspective: a wave height field in world coordinates, shaded by
// its slope towards the viewer, lighter and hazier towards the horizon.
double waveHeight(double x, double y)
{
    // The 0.6 keeps the divisor above zero. The first sea row is 262, and seaPixel also samples
    // half a row higher, where this is still 0.1.
    const double below = y - horizon + 0.6;
    const double distance = 900.0 / below;
    const double u = (x - width / 2.0) * distance / 520.0;
    // The larger of two scaled pixel spacings: between columns, distance / 520, and between rows,
    // 900 / below squared, which is how fast distance changes there.
    const double footprint = std::max(distance / 520.0 * 0.6, 900.0 / (below * below) * 0.9);
    const double swell = fractalNoise(u * 0.1 + 3.0, distance * 0.2, 23u, 3, footprint * 0.2);
    return 0.65 * fractalNoise(u * 0.6 + 5.0, distance * 0.9, 21u, 7, footprint) + 0.35 * swell;
}

QColor seaPixel(int x, int y)
{
    const double below = y - horizon + 0.6;
    const double here = waveHeight(x, y);
    // Height differences across one pixel: positive where the surface rises away from the viewer
    // or falls to the right.
    const double slope = (waveHeight(x, y - 0.5) - waveHeight(x, y + 0.5)) * 6.0
                         + (waveHeight(x - 0.5, y) - waveHeight(x + 0.5, y)) * 3.0;

    const double t = std::clamp(below / (height - horizon), 0.0, 1.0);
    QColor colour = t < 0.3 ? mix(QColor(118, 144, 166), QColor(60, 94, 126), t / 0.3)
                            : mix(QColor(60, 94, 126), QColor(26, 54, 86), (t - 0.3) / 0.7);
    // Faces tilted towards the viewer mirror the bright sky, the others the deep water.
    const double light = std::clamp(slope * (1.0 + 2.0 * t), -1.0, 1.0);
    colour = light > 0 ? mix(colour, QColor(176, 200, 222), light * 0.65) : mix(colour, QColor(14, 34, 60), -light * 0.6);
    // Glitter where the sun catches the wave tops on the right.
    const double glitter = smoothstep(0.1, 0.5, slope) * smoothstep(360.0, 540.0, x) * (1.0 - smoothstep(610.0, 704.0, x))
                           * std::exp(-below / 70.0);
    colour = mix(colour, QColor(250, 246, 232), glitter);
    // A few breaking crests close by.
    colour = mix(colour, QColor(232, 238, 242), 0.8 * smoothstep(0.74, 0.8, here) * smoothstep(40.0, 160.0, below));
    // At the first sea row this gives about 0.75 haze, close to the 0.72 of the last sky row, so
    // the two blend at the horizon.
    return mix(colour, haze, 0.8 * std::exp(-below / 10.0));
}

void paintLand(QImage& image)
{
    // A low grey coast far away on the left.
    for (int x = 0; x < 260; ++x) {
        // The first factor tapers the coast to nothing at x = 260, so it does not end in a cliff.
        const double rise = (1.0 - smoothstep(150.0, 260.0, x)) * (4.0 + 5.0 * fractalNoise(x * 0.02, 3.0, 31u, 4));
        for (int y = int(horizon - rise); y < int(horizon); ++y)
            image.setPixelColor(x, y, mix(image.pixelColor(x, y), QColor(142, 160, 176), 0.7));
    }
}

struct ShipInScene {
    WarshipKind kind;
    double stern;      // x of the stern at the waterline (the bow's x for a ship heading left)
    double waterline;
    double length;
    bool headingLeft;
    double hazeAmount;
    bool smoking;
};

void paintSmoke(QPainter& p, const ShipInScene& ship, QPointF stern)
{
    Random random(0x5A0CEull + std::uint64_t(ship.length));
    for (QPointF top : funnelTops(stern, ship.length, ship.kind)) {
        for (int puff = 0; puff < 40; ++puff) {
            const double along = puff / 39.0;
            // The plume trails towards negative x, behind a ship facing right. The square root
            // makes it climb early and then level off: for length 400, a quarter of the way along
            // it has drifted 70 pixels and already risen 20 of its 40.
            const QPointF centre = top + QPointF(-along * ship.length * 0.7 + random.signedUnit() * ship.length * 0.015,
                                                 -std::sqrt(along) * ship.length * 0.1 + random.signedUnit() * ship.length * 0.012 * along);
            const double radius = ship.length * (0.012 + 0.06 * along) * random.between(0.8, 1.2);
            QRadialGradient puffShade(centre, radius);
            const int alpha = int(130 * std::pow(1.0 - along, 1.3));
            const QColor soot = mix(QColor(84, 84, 90), QColor(176, 178, 186), along);
            puffShade.setColorAt(0.0, QColor(soot.red(), soot.green(), soot.blue(), alpha));
            puffShade.setColorAt(1.0, QColor(soot.red(), soot.green(), soot.blue(), 0));
            p.setPen(Qt::NoPen);
            p.setBrush(puffShade);
            p.drawEllipse(centre, radius, radius);
        }
    }
}

// Foam: a bow wave, a line along the hull and a churned wake widening behind.
void paintFoam(QPainter& p, const ShipInScene& ship, QPointF stern)
{
    const double l = ship.length;
    Random random(0xF0A4ull + std::uint64_t(l));
    p.setPen(Qt::NoPen);
    const auto fleck = [&](QPointF centre, double radius, double flatness, int alpha) {
        QRadialGradient shade(centre, radius);
        shade.setColorAt(0.0, QColor(244, 247, 250, alpha));
        shade.setColorAt(1.0, QColor(244, 247, 250, 0));
        p.setBrush(shade);
        p.save();
        // Scaling about the fleck's own centre flattens circle and gradient together without
        // moving them.
        p.translate(centre);
        p.scale(1.0, flatness);
        p.translate(-centre);
        p.drawEllipse(centre, radius, radius);
        p.restore();
    };
    for (int i = 0; i < 40; ++i) {
        const double along = random.unit();
        fleck(stern + QPointF(l * (0.9 + 0.09 * along), l * 0.003 * random.unit()), l * (0.01 + 0.015 * random.unit()), 0.3,
              int(120 + 100 * along));
    }
    for (int i = 0; i < 60; ++i) {
        const double along = random.unit();
        fleck(stern + QPointF(l * along * 0.9, l * 0.002), l * 0.012, 0.25, int(70 + 60 * along));
    }
    for (int i = 0; i < 260; ++i) {
        // The power below 1 shifts flecks a little away from the stern. The wake reaches 0.75
        // lengths back while its depth grows from 0.4 to 5.4 percent of the length.
        const double behind = std::pow(random.unit(), 0.8);
        const double spread = l * (0.004 + 0.05 * behind) * random.unit();
        fleck(stern + QPointF(-l * 0.75 * behind, l * 0.004 + spread),
              l * (0.01 + 0.025 * behind) * random.between(0.6, 1.2), 0.35, int(150 * std::pow(1.0 - behind, 1.5)));
    }
}

// Paints one ship, with its smoke and foam, into a layer of its own; its
// reflection is then laid on the sea below it, broken up by the waves.
void paintShip(QImage& image, const ShipInScene& ship)
{
    const double top = ship.waterline - ship.length * 0.34;
    // Reaches 1.35 lengths to either side of midships, so the same box holds the ship and its wake
    // when mirrored. It may extend past the picture; the reflection loop skips such pixels and the
    // painter clips them.
    const QRect box(int(ship.stern - ship.length * 0.85), int(top), int(ship.length * 2.7), int(ship.waterline - top + ship.length * 0.2 + 4));
    const int factor = ship.length < 150 ? 6 : 3;
    const ShipColours colours = ShipColours::grey().hazed(haze, ship.hazeAmount);
    const auto place = [&](QPainter& p) {
        p.translate(-box.topLeft());
        if (ship.headingLeft) {
            // Mirrors x to 2 * stern + length - x, which swaps the two ends. The cruiser's stern
            // moves from 560 to 664 and its bow takes 560. Hull, smoke and foam can thus all be
            // drawn facing right.
            p.translate(2 * ship.stern + ship.length, 0);
            p.scale(-1, 1);
        }
    };
    const QPointF stern(ship.stern, ship.waterline);

    const QImage hull = renderSupersampled(box.size(), factor, [&](QPainter& p) {
        place(p);
        drawWarship(p, stern, ship.length, ship.kind, colours);
    });
    for (int y = int(ship.waterline) + 1; y < box.bottom() && y < height; ++y) {
        const double depth = y - ship.waterline;
        // Reflects the row about the waterline: with the waterline at 412, row 422 reads the hull
        // at row 402. Beyond the layer's top there is nothing left to reflect.
        const int mirrored = int(std::lround(2 * ship.waterline - y)) - box.top();
        if (mirrored < 0)
            break;
        const double fade = 0.55 * std::exp(-depth / (ship.length * 0.09));
        for (int x = box.left(); x <= box.right(); ++x) {
            // The sideways ripple grows with depth, up to 3 pixels from 12 rows down, so the
            // reflection stays joined to the hull at the waterline.
            const int shift = int(std::lround(std::sin(y * 1.7 + x * 0.04) * std::min(3.0, depth * 0.25)));
            const int sx = x + shift - box.left();
            if (sx < 0 || sx >= hull.width() || x < 0 || x >= width)
                continue;
            // The layer is premultiplied, while mix needs plain colours with coverage applied
            // separately.
            const QRgb reflected = qUnpremultiply(hull.pixel(sx, mirrored));
            const double alpha = qAlpha(reflected) / 255.0 * fade;
            if (alpha <= 0.0)
                continue;
            const QColor colour = QColor::fromRgb(reflected);
            image.setPixelColor(x, y, mix(image.pixelColor(x, y), mix(colour, QColor(30, 50, 70), 0.25), alpha));
        }
    }

    const QImage extras = renderSupersampled(box.size(), factor, [&](QPainter& p) {
        place(p);
        if (ship.smoking)
            paintSmoke(p, ship, stern);
        // Set after the smoke, so it thins the foam alone.
        p.setOpacity(1.0 - ship.hazeAmount * 0.8);
        paintFoam(p, ship, stern);
    });
    QPainter painter(&image);
    // Smoke and foam go down first, leaving the hull in front of them.
    painter.drawImage(box.topLeft(), extras);
    painter.drawImage(box.topLeft(), hull);
}

void finishLikeAPhotograph(QImage& image)
{
    Random grain(0x6A41Eull);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double dx = (x - width / 2.0) / (width / 2.0);
            const double dy = (y - height / 2.0) / (height / 2.0);
            // The factor is 1 in the middle and 0.87 at the corners. One noise value serves all
            // three channels, so the grain changes brightness and hardly tints the colour.
            const double vignette = 1.0 - 0.13 * std::pow((dx * dx + dy * dy) / 2.0, 1.2);
            const double noise = grain.signedUnit() * 2.5;
            const QColor c = image.pixelColor(x, y);
            const auto channel = [&](int v) { return std::clamp(int(std::lround(v * vignette + noise)), 0, 255); };
            image.setPixelColor(x, y, QColor(channel(c.red()), channel(c.green()), channel(c.blue())));
        }
}

} // namespace

QImage seascape()
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, y < horizon ? skyPixel(x, y) : seaPixel(x, y));
    paintLand(image);

    // Sorted from far to near: waterlines move down the picture and haze drops from 0.62 to 0.
    // Nearer ships are painted over farther ones, so a new ship belongs at its place in this
    // order.
    const ShipInScene ships[] = {
        {WarshipKind::Battleship, 318, horizon + 2.5, 62, false, 0.62, false},
        {WarshipKind::Cruiser, 560, horizon + 7.0, 104, true, 0.48, true},
        {WarshipKind::Destroyer, 36, horizon + 30.0, 132, true, 0.3, true},
        {WarshipKind::Battleship, 196, 412.0, 400, false, 0.0, true},
    };
    for (const ShipInScene& ship : ships)
        paintShip(image, ship);
    finishLikeAPhotograph(image);
    return image;
}

} // namespace assetgen
