/*
 * Paints ships in side view from small tables of proportions. designOf picks the table for a
 * warship, ShipFrame turns its fractions of the ship's length into painter coordinates, and the
 * draw helpers build shapes from the result. Depth comes only from painting order: the
 * superstructure and guns go down first and the hull covers their lower edges. Some helpers leave
 * their pen and brush behind, so drawWarship and drawSubmarine save and restore the painter around
 * them.
 */
#include "SideViews.h"

#include "Raster.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {
namespace {

// Everything below is laid out in fractions of the ship's length: x from the
// stern (0) to the bow (1), y upwards from the waterline.
class ShipFrame {
public:
    ShipFrame(QPointF origin, double length) : origin(origin), length(length) {}
    // The y term is subtracted because painter y grows downwards. With origin (2.5, 0) and length
    // 68, at(0.5, 0.1) gives (36.5, -6.8).
    QPointF at(double x, double y) const { return {origin.x() + x * length, origin.y() - y * length}; }
    QRectF box(double left, double bottom, double right, double top) const
    {
        return QRectF(at(left, top), at(right, bottom)).normalized();
    }
    double scale(double size) const { return size * length; }

private:
    QPointF origin;
    double length;
};

struct Gun {
    double x;
    double base;   // height of the deck or barbette it stands on
    int facing;    // +1 towards the bow, -1 towards the stern
    double width;
    int barrelCount;
};

struct Block {
    double left, right, bottom, top;
    bool windows;
};

struct Funnel {
    double x, width, bottom, top;
};

struct Mast {
    double x, bottom, top;
};

// designOf fills this by position, so a field added or moved here must be matched in its three
// tables.
struct Design {
    double freeboard;      // deck height amidships
    double bowRise;        // extra height at the bow
    double forecastleEnd;  // the deck steps up forward of this point (1 for a flush deck)
    double forecastleStep;
    std::vector<Block> blocks;
    std::vector<Funnel> funnels;
    std::vector<Gun> guns;
    std::vector<Mast> masts;
};

// The tables are built on first use and live until the program ends, so callers may hold on to the
// returned reference.
const Design& designOf(WarshipKind kind)
{
    static const Design battleship{
        0.042, 0.022, 1.0, 0.0,
        {{0.35, 0.65, 0.04, 0.066, false}, {0.335, 0.41, 0.06, 0.082, false}, {0.355, 0.39, 0.08, 0.1, true},
         {0.55, 0.645, 0.06, 0.09, false}, {0.572, 0.638, 0.085, 0.112, true}, {0.588, 0.622, 0.11, 0.15, false},
         {0.578, 0.634, 0.148, 0.155, false}, {0.59, 0.62, 0.155, 0.168, true}},
        {{0.49, 0.068, 0.064, 0.128}},
        {{0.785, 0.05, 1, 0.066, 3}, {0.705, 0.062, 1, 0.066, 3}, {0.295, 0.062, -1, 0.066, 3}, {0.215, 0.047, -1, 0.066, 3},
         {0.425, 0.066, 1, 0.026, 2}, {0.6, 0.09, 1, 0.024, 2}},
        {{0.606, 0.168, 0.205}, {0.372, 0.1, 0.16}},
    };
    static const Design cruiser{
        0.046, 0.02, 1.0, 0.0,
        {{0.34, 0.67, 0.044, 0.07, false}, {0.6, 0.665, 0.065, 0.098, false}, {0.61, 0.655, 0.09, 0.118, true},
         {0.33, 0.4, 0.065, 0.088, false}, {0.62, 0.645, 0.118, 0.13, false}},
        {{0.49, 0.04, 0.068, 0.125}, {0.56, 0.04, 0.068, 0.125}},
        {{0.8, 0.054, 1, 0.052, 2}, {0.725, 0.066, 1, 0.052, 2}, {0.235, 0.052, -1, 0.052, 2}},
        {{0.635, 0.13, 0.185}, {0.375, 0.088, 0.15}},
    };
    static const Design destroyer{
        0.055, 0.018, 0.6, 0.02,
        {{0.62, 0.72, 0.07, 0.11, false}, {0.635, 0.705, 0.1, 0.135, true}, {0.4, 0.6, 0.05, 0.075, false}},
        {{0.5, 0.055, 0.07, 0.14}, {0.575, 0.05, 0.07, 0.145}},
        {{0.83, 0.077, 1, 0.06, 1}, {0.16, 0.057, -1, 0.06, 1}, {0.25, 0.057, -1, 0.055, 1}},
        {{0.67, 0.135, 0.225}},
    };
    switch (kind) {
    case WarshipKind::Battleship:
        return battleship;
    case WarshipKind::Cruiser:
        return cruiser;
    case WarshipKind::Destroyer:
        break;
    }
    return destroyer;
}

double deckHeight(const Design& design, double x)
{
    const double t = std::clamp((x - 0.5) / 0.5, 0.0, 1.0);
    // The comparison is strict, so a flush deck gets no step even at x = 1. The destroyer steps up
    // just forward of 0.6 and reaches 0.055 + 0.018 + 0.02 = 0.093 at the bow.
    const double step = x > design.forecastleEnd ? design.forecastleStep : 0.0;
    return design.freeboard + design.bowRise * t * t + step;
}

QPainterPath hullPath(const ShipFrame& frame, const Design& design)
{
    // Raked bow, rounded stern; the deck follows the sheer line.
    QPainterPath hull;
    hull.moveTo(frame.at(0.02, 0));
    hull.lineTo(frame.at(0.965, 0));
    hull.lineTo(frame.at(1.0, deckHeight(design, 1.0)));
    for (int i = 100; i >= 0; --i) {
        const double x = i / 100.0;
        hull.lineTo(frame.at(x, deckHeight(design, x)));
    }
    // The control point lies slightly aft of the stern, which bulges the curve outwards before it
    // returns to the starting point.
    hull.quadTo(frame.at(-0.004, design.freeboard * 0.3), frame.at(0.02, 0));
    hull.closeSubpath();
    return hull;
}

// Draws the barrels first so that the gun house hides their roots. gun.facing mirrors the x
// offsets, so one set of formulas serves both ends of the ship. On return the pen is off and the
// brush has changed.
void drawGun(QPainter& painter, const ShipFrame& frame, const Gun& gun, const ShipColours& colours)
{
    const double height = gun.width * 0.3;
    const double barrelLength = gun.width * 1.1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.superstructureShade);
    for (int b = 0; b < gun.barrelCount; ++b) {
        // Each further barrel sits a little higher, so they show separately from the side: three
        // barrels lie at 0.35, 0.47 and 0.59 of the house height.
        const double lift = height * (0.35 + 0.12 * b);
        QPainterPath barrel;
        const double root = gun.x + gun.facing * gun.width * 0.3;
        const double tip = gun.x + gun.facing * (gun.width * 0.3 + barrelLength);
        // Barrels are at least 0.6 units thick, and dividing by the length turns that back into a
        // fraction for at(). On a ship 68 long, 0.0045 would be 0.31 units, so 0.6 / 68 = 0.0088
        // is used.
        const double thickness = std::max(frame.scale(0.0045), 0.6) / frame.scale(1.0);
        barrel.moveTo(frame.at(root, gun.base + lift - thickness / 2));
        barrel.lineTo(frame.at(tip, gun.base + lift + barrelLength * 0.05 - thickness / 2));
        barrel.lineTo(frame.at(tip, gun.base + lift + barrelLength * 0.05 + thickness / 2));
        barrel.lineTo(frame.at(root, gun.base + lift + thickness / 2));
        barrel.closeSubpath();
        painter.drawPath(barrel);
    }
    // The gun house: sloped face towards the muzzles, flat rear.
    const double front = gun.x + gun.facing * gun.width * 0.5;
    const double rear = gun.x - gun.facing * gun.width * 0.5;
    QPainterPath house;
    house.moveTo(frame.at(rear, gun.base));
    house.lineTo(frame.at(front, gun.base));
    house.lineTo(frame.at(front - gun.facing * gun.width * 0.18, gun.base + height));
    house.lineTo(frame.at(rear, gun.base + height));
    house.closeSubpath();
    QLinearGradient shade(frame.at(0, gun.base + height), frame.at(0, gun.base));
    shade.setColorAt(0, colours.superstructure);
    shade.setColorAt(1, colours.superstructureShade);
    painter.setBrush(shade);
    painter.drawPath(house);
}

void drawBlock(QPainter& painter, const ShipFrame& frame, const Block& block, const ShipColours& colours)
{
    const QRectF box = frame.box(block.left, block.bottom, block.right, block.top);
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, colours.superstructure);
    shade.setColorAt(1, colours.superstructureShade);
    painter.fillRect(box, shade);
    // The roof catches the light.
    painter.fillRect(QRectF(box.left(), box.top(), box.width(), std::min(box.height() * 0.15, frame.scale(0.002))),
                     colours.highlight);
    // A block 0.02 of the length high measures 1.36 units on a ship 68 long and gets no windows;
    // at length 556 it measures 11.12 and does.
    if (!block.windows || box.height() < 3.0)
        return;
    // A row of bridge windows below the roof.
    const double windowHeight = std::max(box.height() * 0.2, 0.5);
    const double step = std::max(box.height() * 0.45, 1.6);
    for (double x = box.left() + step * 0.4; x + step * 0.3 < box.right(); x += step)
        painter.fillRect(QRectF(x, box.top() + box.height() * 0.25, step * 0.55, windowHeight), colours.dark);
}

// The top is shifted towards the stern by the rake, 0.35 of the width. funnelTops repeats that
// factor, so the two must change together or its points will miss the opening.
void drawFunnel(QPainter& painter, const ShipFrame& frame, const Funnel& funnel, const ShipColours& colours)
{
    const double rake = funnel.width * 0.35;
    QPainterPath body;
    body.moveTo(frame.at(funnel.x - funnel.width / 2, funnel.bottom));
    body.lineTo(frame.at(funnel.x + funnel.width / 2, funnel.bottom));
    body.lineTo(frame.at(funnel.x + funnel.width / 2 - rake, funnel.top));
    body.lineTo(frame.at(funnel.x - funnel.width / 2 - rake, funnel.top));
    body.closeSubpath();
    QLinearGradient shade(frame.at(funnel.x - funnel.width / 2, 0), frame.at(funnel.x + funnel.width / 2, 0));
    shade.setColorAt(0, colours.superstructureShade);
    shade.setColorAt(0.4, colours.superstructure);
    shade.setColorAt(1, colours.superstructureShade);
    painter.fillPath(body, shade);
    const double cap = (funnel.top - funnel.bottom) * 0.12;
    QPainterPath top;
    // The cap covers the top 12 percent of the funnel. At its lower edge the sides have already
    // leaned by 88 percent of the rake, so 1 - 0.12 keeps the corners on the funnel's outline.
    top.moveTo(frame.at(funnel.x - funnel.width / 2 - rake * (1 - 0.12), funnel.top - cap));
    top.lineTo(frame.at(funnel.x + funnel.width / 2 - rake * (1 - 0.12), funnel.top - cap));
    top.lineTo(frame.at(funnel.x + funnel.width / 2 - rake, funnel.top));
    top.lineTo(frame.at(funnel.x - funnel.width / 2 - rake, funnel.top));
    top.closeSubpath();
    painter.fillPath(top, colours.dark);
}

// The mast leans slightly aft, and the yard crosses it 28 percent down from the top. The width has
// a floor so that both lines stay visible on a small ship. The pen stays set afterwards, and the
// helpers called later either fill without an outline or turn it off.
void drawMast(QPainter& painter, const ShipFrame& frame, const Mast& mast, const ShipColours& colours)
{
    const double width = std::max(frame.scale(0.003), 0.5);
    painter.setPen(QPen(colours.superstructureShade, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(frame.at(mast.x, mast.bottom), frame.at(mast.x - 0.004, mast.top));
    const double yard = mast.top - (mast.top - mast.bottom) * 0.28;
    painter.setPen(QPen(colours.superstructureShade, width * 0.8, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(frame.at(mast.x - 0.02, yard), frame.at(mast.x + 0.016, yard));
}

} // namespace

// The colours follow the field order of ShipColours. A field left out of such a list would become
// an invalid default QColor.
ShipColours ShipColours::grey()
{
    return {QColor(128, 134, 142), QColor(78, 84, 92), QColor(164, 169, 176), QColor(96, 102, 110),
            QColor(34, 36, 42),    QColor(190, 195, 201), QColor(62, 67, 74)};
}

ShipColours ShipColours::submarine()
{
    return {QColor(98, 103, 110), QColor(48, 52, 58), QColor(124, 129, 136), QColor(70, 74, 80),
            QColor(24, 26, 30),   QColor(140, 145, 152), QColor(40, 43, 48)};
}

ShipColours ShipColours::silhouette(QColor colour)
{
    return {colour, colour, colour, colour, colour, colour, colour};
}

ShipColours ShipColours::hazed(QColor haze, double amount) const
{
    return {mix(hullTop, haze, amount),   mix(hullBottom, haze, amount), mix(superstructure, haze, amount),
            mix(superstructureShade, haze, amount), mix(dark, haze, amount), mix(highlight, haze, amount),
            mix(shadow, haze, amount)};
}

// Gives one point per funnel, in table order, at the middle of its raked top edge. The destroyer's
// first funnel ends at 0.5 - 0.055 * 0.35 = 0.481 of the length, 0.14 above the waterline.
std::vector<QPointF> funnelTops(QPointF sternAtWaterline, double length, WarshipKind kind)
{
    const ShipFrame frame(sternAtWaterline, length);
    std::vector<QPointF> tops;
    for (const Funnel& funnel : designOf(kind).funnels)
        tops.push_back(frame.at(funnel.x - funnel.width * 0.35, funnel.top));
    return tops;
}

// The order of the passes decides what hides what. The hull comes after the superstructure and
// covers whatever reaches below the deck, and the trim comes last because it needs the hull as its
// clip.
void drawWarship(QPainter& painter, QPointF sternAtWaterline, double length, WarshipKind kind, const ShipColours& colours)
{
    const Design& design = designOf(kind);
    const ShipFrame frame(sternAtWaterline, length);
    painter.save();

    for (const Mast& mast : design.masts)
        drawMast(painter, frame, mast, colours);
    for (const Funnel& funnel : design.funnels)
        drawFunnel(painter, frame, funnel, colours);
    for (const Block& block : design.blocks)
        drawBlock(painter, frame, block, colours);
    // A gun stands on a block when its x lies strictly inside and its base is within 0.003 of the
    // roof. The battleship gun at 0.425 with base 0.066 matches the block from 0.35 to 0.65 with
    // top 0.066.
    const auto onSuperstructure = [&](const Gun& gun) {
        return std::any_of(design.blocks.begin(), design.blocks.end(), [&](const Block& block) {
            return gun.x > block.left && gun.x < block.right && std::abs(gun.base - block.top) < 0.003;
        });
    };
    for (const Gun& gun : design.guns) {
        // A raised gun with no block under it gets a support, or it would float. The battleship's
        // deck at 0.705 is about 0.046 high, so the gun with base 0.062 gets one, while the gun at
        // 0.785 with base 0.05 is within the tolerance. The hull later covers the support's lower
        // part.
        if (gun.base > deckHeight(design, gun.x) + 0.002 && !onSuperstructure(gun))
            painter.fillRect(frame.box(gun.x - gun.width * 0.32, 0.02, gun.x + gun.width * 0.32, gun.base), colours.superstructureShade);
        drawGun(painter, frame, gun, colours);
    }

    const QPainterPath hull = hullPath(frame, design);
    QLinearGradient side(frame.at(0, design.freeboard + design.bowRise), frame.at(0, 0));
    side.setColorAt(0, colours.hullTop);
    side.setColorAt(1, colours.hullBottom);
    painter.fillPath(hull, side);
    // From here on nothing is painted outside the hull, so the bands below can run from -0.1 to
    // 1.1 and be cut to its outline.
    painter.setClipPath(hull);
    // Light along the deck edge, shadow just under it.
    QPainterPath deckEdge;
    for (int i = 0; i <= 100; ++i) {
        const double x = i / 100.0;
        const QPointF point = frame.at(x, deckHeight(design, x));
        i == 0 ? deckEdge.moveTo(point) : deckEdge.lineTo(point);
    }
    const double edgeWidth = std::max(frame.scale(0.003), 0.6);
    painter.strokePath(deckEdge.translated(0, edgeWidth * 1.2), QPen(colours.shadow, edgeWidth));
    painter.strokePath(deckEdge, QPen(colours.highlight, edgeWidth));
    // Boot topping along the waterline, and a row of portholes on a large ship.
    painter.fillRect(frame.box(-0.1, -0.01, 1.1, 0.006), colours.dark);
    // The length is in the painter's own units, before its transform, so a small picture that is
    // merely supersampled does not qualify.
    if (frame.scale(1.0) > 200) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.dark);
        for (double x = 0.08; x < 0.9; x += 0.022)
            painter.drawEllipse(frame.at(x, design.freeboard * 0.62), frame.scale(0.0022), frame.scale(0.0022));
        // Weathering: faint dark runs down the side, a darker band above the waterline.
        QColor stain = colours.dark;
        for (int run = 0; run < 40; ++run) {
            // Stepping by the golden ratio's fraction scatters the runs evenly without random
            // numbers, so the picture is the same each time. Run 1 lands at 0.04 + 0.92 * 0.618 =
            // 0.609 and run 2 at 0.257.
            const double x = 0.04 + 0.92 * std::fmod(run * 0.618034, 1.0);
            stain.setAlpha(18 + (run * 7) % 22);
            painter.fillRect(frame.box(x, 0.0, x + 0.002 + 0.004 * ((run * 3) % 5) / 4.0, design.freeboard * 0.6), stain);
        }
        stain.setAlpha(45);
        painter.fillRect(frame.box(-0.1, 0.0, 1.1, design.freeboard * 0.25), stain);
    }
    painter.restore();
}

// Heights are measured from the hull's axis here, so the body spans one radius above and below y =
// 0. The tower and gun start below the hull's top edge and are drawn first, so the hull covers
// their joints.
void drawSubmarine(QPainter& painter, QPointF sternAtAxis, double length, const ShipColours& colours)
{
    const ShipFrame frame(sternAtAxis, length);
    const double radius = 0.055;
    painter.save();
    painter.setPen(Qt::NoPen);

    // Conning tower with periscopes, and the deck gun before it.
    painter.setBrush(colours.superstructureShade);
    painter.drawRect(frame.box(0.6, radius, 0.605, radius + 0.13));
    painter.drawRect(frame.box(0.625, radius, 0.63, radius + 0.11));
    QPainterPath tower;
    tower.moveTo(frame.at(0.52, radius * 0.8));
    tower.lineTo(frame.at(0.55, radius + 0.09));
    tower.lineTo(frame.at(0.67, radius + 0.09));
    tower.quadTo(frame.at(0.7, radius + 0.09), frame.at(0.71, radius * 0.8));
    tower.closeSubpath();
    QLinearGradient towerShade(frame.at(0, radius + 0.09), frame.at(0, radius));
    towerShade.setColorAt(0, colours.superstructure);
    towerShade.setColorAt(1, colours.superstructureShade);
    painter.fillPath(tower, towerShade);
    painter.fillRect(frame.box(0.555, radius + 0.065, 0.66, radius + 0.075), colours.dark);
    // A single barrel pointing at the bow. drawGun changes the brush, so it has to be set again
    // before the rudder.
    drawGun(painter, frame, {0.8, radius * 0.9, 1, 0.05, 1}, colours);

    // Cigar hull: blunt rounded bow, long taper to the stern.
    QPainterPath hull;
    // The upper and lower halves mirror each other, so a change to one curve needs the same
    // change, with y negated, in the other.
    hull.moveTo(frame.at(0.0, 0.0));
    hull.cubicTo(frame.at(0.15, radius * 0.9), frame.at(0.3, radius), frame.at(0.5, radius));
    hull.lineTo(frame.at(0.9, radius));
    hull.cubicTo(frame.at(0.975, radius), frame.at(1.0, radius * 0.5), frame.at(1.0, 0.0));
    hull.cubicTo(frame.at(1.0, -radius * 0.5), frame.at(0.975, -radius), frame.at(0.9, -radius));
    hull.lineTo(frame.at(0.5, -radius));
    hull.cubicTo(frame.at(0.3, -radius), frame.at(0.15, -radius * 0.9), frame.at(0.0, 0.0));
    hull.closeSubpath();
    QLinearGradient round(frame.at(0, radius), frame.at(0, -radius));
    round.setColorAt(0, colours.hullTop);
    round.setColorAt(0.35, colours.superstructure);
    round.setColorAt(1, colours.hullBottom);
    painter.fillPath(hull, round);

    // Rudder and hydroplanes.
    painter.setBrush(colours.superstructureShade);
    QPainterPath rudder;
    rudder.moveTo(frame.at(0.04, 0.0));
    rudder.lineTo(frame.at(0.0, radius * 1.4));
    rudder.lineTo(frame.at(-0.01, -radius * 1.4));
    rudder.closeSubpath();
    painter.drawPath(rudder);
    painter.drawRect(frame.box(0.86, -0.006, 0.93, 0.006));
    painter.restore();
}

} // namespace assetgen
