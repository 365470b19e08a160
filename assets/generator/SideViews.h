#pragma once

#include <QColor>
#include <QPointF>
#include <vector>

class QPainter;

namespace assetgen {

enum class WarshipKind { Battleship, Cruiser, Destroyer };

// Colours of a ship seen from the side. A silhouette uses one colour for everything.
struct ShipColours {
    QColor hullTop;
    QColor hullBottom;
    QColor superstructure;
    QColor superstructureShade;
    QColor dark;
    QColor highlight; // sunlit edges: deck edge, roofs
    QColor shadow;    // under the deck edge

    static ShipColours grey();
    static ShipColours submarine(); // darker: a hull meant to hide
    static ShipColours silhouette(QColor colour);
    // The same ship seen through haze: every colour moved towards `haze` by `amount`.
    ShipColours hazed(QColor haze, double amount) const;
};

// Draws a warship in side view, bow to the right. `sternAtWaterline` is where the
// stern meets the water; the ship is `length` long and rises above that point.
void drawWarship(QPainter& painter, QPointF sternAtWaterline, double length, WarshipKind kind, const ShipColours& colours);

// Where smoke leaves the funnels, in the same coordinates as drawWarship.
std::vector<QPointF> funnelTops(QPointF sternAtWaterline, double length, WarshipKind kind);

// A surfaced submarine in side view, bow to the right; `sternAtAxis` is the stern on
// the hull's centre line. The whole hull is drawn.
void drawSubmarine(QPainter& painter, QPointF sternAtAxis, double length, const ShipColours& colours);

} // namespace assetgen
