#include "CellSprites.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace assetgen {
namespace {

constexpr int cellSize = 30;
constexpr int supersampling = 8;

// The hull of every horizontal section fills rows 2 to 26 where it meets a
// neighbour, so the sections join into one ship; 14.5 is that band's centre line.
constexpr double hullTop = 2.0;
constexpr double hullBottom = 27.0;
constexpr double hullCentre = 14.5;
// Where a hull runs on into the next cell its outline continues past the edge,
// so the rim is drawn only along the ship's sides and never across a join.
constexpr double beyondLeft = -3.0;
constexpr double beyondRight = cellSize + 3.0;

const QColor waterColour(167, 203, 233);
const QColor radarGreen(0, 248, 0);
const QColor hullRim(66, 72, 80);
const QColor outline(50, 54, 60);
// Edge pixels of a sprite are blended against this slate grey: dark enough to
// read as an outline on the water, light enough to read as one on the black board.
const QColor spriteEdge(62, 70, 80);

QImage plainCell(QColor inside, QColor frame)
{
    QImage cell(cellSize, cellSize, QImage::Format_RGB32);
    cell.fill(frame);
    QPainter(&cell).fillRect(1, 1, cellSize - 2, cellSize - 2, inside);
    return cell;
}

QLinearGradient deckShading(double top, double bottom)
{
    // Lighter along the centre line, darker towards the sides: the deck reads as
    // rounded, and the shading survives mirroring and quarter turns unchanged.
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0.0, QColor(112, 118, 127));
    gradient.setColorAt(0.2, QColor(144, 150, 159));
    gradient.setColorAt(0.5, QColor(171, 177, 185));
    gradient.setColorAt(0.8, QColor(144, 150, 159));
    gradient.setColorAt(1.0, QColor(112, 118, 127));
    return gradient;
}

void paintHull(QPainter& painter, const QPainterPath& hull, double top, double bottom)
{
    painter.fillPath(hull, deckShading(top, bottom));
    painter.save();
    painter.setClipPath(hull);
    // Faint deck seams, symmetric about the centre line like the shading.
    painter.setPen(QPen(QColor(40, 44, 50, 34), 0.5));
    for (double offset : {4.0, 8.0})
        for (double y : {hullCentre - offset, hullCentre + offset})
            painter.drawLine(QPointF(beyondLeft, y), QPointF(beyondRight, y));
    painter.strokePath(hull, QPen(hullRim, 2.0));
    painter.restore();
}

// A gun turret seen from above: barrels, a rounded rear and a flat front face.
// `facing` is +1 for a turret looking right, -1 for one looking left.
void paintTurret(QPainter& painter, QPointF centre, double size, int facing, int barrels)
{
    painter.save();
    painter.translate(centre);
    painter.scale(facing, 1);

    const double barrelLength = size * 1.02;
    const double barrelWidth = size * 0.16;
    const double spacing = barrels == 2 ? size * 0.17 : 0.0;
    for (int b = 0; b < barrels; ++b) {
        const double y = barrels == 2 ? (b == 0 ? -spacing : spacing) : 0.0;
        const QRectF barrel(0, y - barrelWidth / 2, barrelLength, barrelWidth);
        painter.fillRect(barrel, QColor(74, 79, 86));
        painter.fillRect(QRectF(barrelLength - size * 0.12, y - barrelWidth * 0.7, size * 0.12, barrelWidth * 1.4),
                         QColor(64, 68, 74));
    }

    const double radius = size * 0.46;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(78, 83, 90));
    painter.drawEllipse(QPointF(0, 0), radius * 1.12, radius * 1.12);

    QPainterPath house;
    const double front = radius * 0.95;
    house.moveTo(front, -radius * 0.62);
    house.lineTo(front - radius * 0.4, -radius);
    house.lineTo(0, -radius);
    house.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), 90, 180);
    house.lineTo(front - radius * 0.4, radius);
    house.lineTo(front, radius * 0.62);
    house.closeSubpath();
    QRadialGradient light(QPointF(-radius * 0.2, 0), radius * 1.3);
    light.setColorAt(0.0, QColor(204, 209, 215));
    light.setColorAt(1.0, QColor(140, 146, 154));
    painter.setBrush(light);
    painter.setPen(QPen(outline, 0.7));
    painter.drawPath(house);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(104, 110, 118));
    painter.drawEllipse(QPointF(-radius * 0.35, 0), size * 0.13, size * 0.13);
    painter.restore();
}

// The round superstructure amidships: a deckhouse with the funnel on top.
void paintFunnelHouse(QPainter& painter, QPointF centre, double radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(72, 77, 84));
    painter.drawEllipse(centre, radius + 0.7, radius + 0.7);
    QRadialGradient light(centre, radius);
    light.setColorAt(0.0, QColor(198, 203, 209));
    light.setColorAt(1.0, QColor(148, 154, 162));
    painter.setBrush(light);
    painter.setPen(QPen(outline, 0.6));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(92, 96, 102));
    painter.drawEllipse(centre, radius * 0.62, radius * 0.62);
    painter.setBrush(QColor(30, 30, 34));
    painter.drawEllipse(centre, radius * 0.38, radius * 0.38);
}

QPainterPath straightHull(double left, double right)
{
    QPainterPath hull;
    hull.addRect(QRectF(left, hullTop, right - left, hullBottom - hullTop));
    return hull;
}

// A rounded stern at the left, hull running on to the right edge.
QPainterPath sternHull()
{
    QPainterPath hull;
    hull.moveTo(beyondRight, hullTop);
    hull.lineTo(13, hullTop);
    hull.cubicTo(5, hullTop, 1.5, 8, 1.5, hullCentre);
    hull.cubicTo(1.5, 21, 5, hullBottom, 13, hullBottom);
    hull.lineTo(beyondRight, hullBottom);
    hull.closeSubpath();
    return hull;
}

// A pointed bow at the right, hull coming in from the left edge.
QPainterPath bowHull()
{
    QPainterPath hull;
    hull.moveTo(beyondLeft, hullTop);
    hull.lineTo(13, hullTop);
    hull.cubicTo(21, hullTop, 27, 8, 29.5, hullCentre);
    hull.cubicTo(27, 21, 21, hullBottom, 13, hullBottom);
    hull.lineTo(beyondLeft, hullBottom);
    hull.closeSubpath();
    return hull;
}

MaskedSprite section(const std::function<void(QPainter&)>& paint)
{
    return toMaskedSprite(renderSupersampled(QSize(cellSize, cellSize), supersampling, paint), spriteEdge);
}

MaskedSprite sternSection()
{
    return section([](QPainter& p) {
        paintHull(p, sternHull(), hullTop, hullBottom);
        // Bollards on the quarterdeck.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 74, 80));
        p.drawEllipse(QPointF(8.5, 5.6), 0.9, 0.9);
        p.drawEllipse(QPointF(8.5, 23.4), 0.9, 0.9);
        paintTurret(p, QPointF(19.5, hullCentre), 10.5, -1, 2);
    });
}

MaskedSprite middleSection()
{
    return section([](QPainter& p) {
        paintHull(p, straightHull(beyondLeft, beyondRight), hullTop, hullBottom);
        paintTurret(p, QPointF(11.5, hullCentre), 10.5, -1, 2);
        paintFunnelHouse(p, QPointF(23.2, hullCentre), 5.2);
    });
}

MaskedSprite bowSection()
{
    return section([](QPainter& p) {
        paintHull(p, bowHull(), hullTop, hullBottom);
        // Breakwater and anchor hawses on the forecastle.
        p.setPen(QPen(QColor(86, 92, 100), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(22.5, 9.5), QPointF(25.0, hullCentre), QPointF(22.5, 19.5)}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 64, 70));
        p.drawEllipse(QPointF(26.6, 13.0), 0.7, 0.7);
        p.drawEllipse(QPointF(26.6, 16.0), 0.7, 0.7);
        paintTurret(p, QPointF(10.0, hullCentre), 10.5, 1, 2);
    });
}

MaskedSprite singleBoat()
{
    return section([](QPainter& p) {
        const double top = 7.0;
        const double bottom = 22.0;
        QPainterPath hull;
        hull.moveTo(8, top);
        hull.lineTo(15, top);
        hull.cubicTo(22, top, 27, 10.5, 29, hullCentre);
        hull.cubicTo(27, 18.5, 22, bottom, 15, bottom);
        hull.lineTo(8, bottom);
        hull.cubicTo(4, bottom, 1.5, 18.5, 1.5, hullCentre);
        hull.cubicTo(1.5, 10.5, 4, top, 8, top);
        paintHull(p, hull, top, bottom);

        // Wheelhouse with its forward windows, and a radar mast on its roof.
        QLinearGradient roof(0, 10, 0, 19);
        roof.setColorAt(0.0, QColor(170, 175, 182));
        roof.setColorAt(0.5, QColor(206, 210, 215));
        roof.setColorAt(1.0, QColor(170, 175, 182));
        p.setPen(QPen(outline, 0.7));
        p.setBrush(roof);
        p.drawRoundedRect(QRectF(6, 10, 9.5, 9), 2, 2);
        p.setPen(Qt::NoPen);
        p.fillRect(QRectF(13.6, 11.2, 1.4, 6.6), QColor(40, 48, 60));
        p.setBrush(QColor(74, 78, 84));
        p.drawEllipse(QPointF(9.5, hullCentre), 1.3, 1.3);
        paintTurret(p, QPointF(20.5, hullCentre), 5.5, 1, 1);
    });
}

QImage missMark()
{
    const QImage rings = renderSupersampled(QSize(cellSize, cellSize), supersampling, [](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1.3));
        for (double radius : {4.0, 7.5, 11.0})
            p.drawEllipse(QPointF(15, 15), radius, radius);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(15, 15), 1.5, 1.5);
    });
    QImage cell = plainCell(waterColour, QColor(0, 0, 128));
    QPainter(&cell).drawImage(0, 0, rings);
    return cell;
}

QImage wreckedSection()
{
    const QImage art = renderSupersampled(QSize(cellSize, cellSize), supersampling, [](QPainter& p) {
        QLinearGradient deck(0, hullTop, 0, hullBottom);
        deck.setColorAt(0.0, QColor(150, 150, 152));
        deck.setColorAt(0.5, QColor(206, 206, 208));
        deck.setColorAt(1.0, QColor(150, 150, 152));
        p.fillRect(QRectF(0, hullTop, cellSize, hullBottom - hullTop), deck);
        // Soot where the shell struck.
        for (const auto& [centre, radius] : {std::pair{QPointF(11, 10), 5.0}, std::pair{QPointF(20, 19), 4.0}}) {
            QRadialGradient soot(centre, radius);
            soot.setColorAt(0.0, QColor(70, 66, 62, 150));
            soot.setColorAt(1.0, QColor(70, 66, 62, 0));
            p.fillRect(QRectF(0, hullTop, cellSize, hullBottom - hullTop), soot);
        }
        p.setPen(QPen(QColor(226, 22, 16), 2.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(0, 0), QPointF(cellSize, cellSize));
        p.drawLine(QPointF(cellSize, 0), QPointF(0, cellSize));
    });
    return flattenOnto(art, Qt::black);
}

void addSprite(PictureList& pictures, const std::string& name, const MaskedSprite& sprite)
{
    pictures.push_back({name, sprite.sprite});
    pictures.push_back({name + "Mask", sprite.mask});
}

} // namespace

PictureList makeCellPictures()
{
    PictureList pictures{
        {"tile", plainCell(Qt::black, radarGreen)},
        {"water", plainCell(waterColour, QColor(0, 0, 128))},
        {"waterMiss", missMark()},
        {"shipDead", wreckedSection()},
    };

    const MaskedSprite stern = sternSection();
    const MaskedSprite middle = middleSection();
    const MaskedSprite middleMirrored = mirroredLeftRight(middle);
    const MaskedSprite bow = bowSection();
    addSprite(pictures, "shipSingleHor", singleBoat());
    addSprite(pictures, "shipLeftEnd", stern);
    addSprite(pictures, "shipMid1", middle);
    addSprite(pictures, "shipMid2", middleMirrored);
    addSprite(pictures, "shipRightEnd", bow);
    // A vertical ship is the horizontal one turned so that its bow points up.
    addSprite(pictures, "shipUpEnd", rotatedClockwise(mirroredLeftRight(bow)));
    addSprite(pictures, "shipMid2Down", rotatedClockwise(middle));
    addSprite(pictures, "shipMid1Down", rotatedClockwise(middleMirrored));
    addSprite(pictures, "shipDownEnd", rotatedClockwise(mirroredLeftRight(stern)));
    return pictures;
}

} // namespace assetgen
