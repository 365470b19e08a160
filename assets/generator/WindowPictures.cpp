#include "WindowPictures.h"

#include "PixelFont.h"
#include "Seascape.h"
#include "SideViews.h"
#include "SunsetIcon.h"

#include <QPainter>
#include <cmath>

namespace assetgen {
namespace {

const QColor panelColour(166, 196, 240);
const QColor olive(192, 192, 0);

// A red ring with four arms and a small dark cross at its centre, pixel by pixel:
// a pointer has no partial transparency. The centre pixel (15, 15) is the hot spot.
QImage gunSight()
{
    const QRgb bright = qRgba(236, 24, 20, 255);
    const QRgb edge = qRgba(120, 0, 0, 255);
    const QRgb cross = qRgba(36, 30, 30, 255);
    QImage sight(30, 30, QImage::Format_ARGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const int dx = x - 15;
            const int dy = y - 15;
            const double ring = std::abs(std::hypot(dx, dy) - 9.0);
            const bool onAxis = dx == 0 || dy == 0;
            const int along = std::max(std::abs(dx), std::abs(dy));
            const bool besideAxis = (std::abs(dx) == 1 || std::abs(dy) == 1) && !onAxis && std::min(std::abs(dx), std::abs(dy)) == 1;
            QRgb colour = qRgba(0, 0, 0, 0);
            if (onAxis && along <= 2)
                colour = cross;
            else if (onAxis && along >= 5 && along <= 14)
                colour = bright;
            else if (ring <= 0.9)
                colour = bright;
            else if ((besideAxis && along >= 5 && along <= 14) || ring <= 1.6 || (onAxis && (along == 4 || along == 3)))
                colour = edge;
            sight.setPixel(x, y, colour);
        }
    return sight;
}

// Ships in the placement panel float on a strip of calm water.
void paintWater(QPainter& p, QRectF area, QColor background)
{
    const QColor water = mix(background, QColor(48, 92, 168), 0.45);
    p.fillRect(area, water);
    p.fillRect(QRectF(area.left(), area.top(), area.width(), 0.6), mix(water, Qt::white, 0.4));
}

QImage sideView(QColor background, const std::function<void(QPainter&)>& paint)
{
    return flattenOnto(renderSupersampled(QSize(73, 21), 8, paint, background), background);
}

QImage warshipSide(WarshipKind kind, double stern, double length)
{
    return sideView(panelColour, [=](QPainter& p) {
        // A little taller than life, so the small picture shows guns and funnels.
        p.save();
        p.translate(0, 17.2);
        p.scale(1.0, 1.25);
        drawWarship(p, QPointF(stern, 0), length, kind, ShipColours::grey());
        p.restore();
        paintWater(p, QRectF(0, 17.2, 73, 3.8), panelColour);
    });
}

void paintSubmarineAwash(QPainter& p, QPointF stern, double length, double width, QColor background)
{
    drawSubmarine(p, stern, length, ShipColours::submarine());
    p.setOpacity(0.7);
    paintWater(p, QRectF(0, stern.y() + length * 0.012, width, 40), background);
    p.setOpacity(1.0);
}

QImage beginFace()
{
    QImage face = flattenOnto(renderSupersampled(QSize(108, 12), 8, [](QPainter& p) {
        drawSubmarine(p, QPointF(17, 7.6), 38, ShipColours::submarine());
    }, panelColour), panelColour);
    // The word sits centred in the space right of the submarine.
    const int textSpace = 56;
    drawPixelText(face, QPoint(textSpace + (108 - textSpace - pixelTextWidth("Begin")) / 2, 0), "Begin", qRgb(0, 0, 0));
    return face;
}

QImage banner()
{
    return flattenOnto(renderSupersampled(QSize(573, 74), 4, [](QPainter& p) {
        // Heights squeezed so the whole long ship fits the banner's shape.
        p.translate(0, 67);
        p.scale(1.0, 0.6);
        drawWarship(p, QPointF(8, 0), 556, WarshipKind::Battleship, ShipColours::grey());
    }, olive), olive);
}

} // namespace

PictureList makeWindowPictures()
{
    return {
        {"background", seascape()},
        {"icon", sunsetIcon(windowIconSize)},
        {"gunSight", gunSight()},
        {"battleshipSide", warshipSide(WarshipKind::Battleship, 2.5, 68)},
        {"cruiserSide", warshipSide(WarshipKind::Cruiser, 4.5, 64)},
        {"submarineSide", sideView(panelColour, [](QPainter& p) { paintSubmarineAwash(p, QPointF(5, 13.5), 63, 73, panelColour); })},
        {"destroyerSide", warshipSide(WarshipKind::Destroyer, 11.5, 50)},
        {"beginFace", beginFace()},
        {"bigShip", banner()},
    };
}

} // namespace assetgen
