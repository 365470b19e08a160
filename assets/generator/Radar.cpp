/*
 * Draws a small radar scope at eight sweep positions and turns the pictures into a sprite strip, a
 * mask strip and a separate still with transparent corners. paintScope renders a complete scope
 * for one bearing; radarFrame then compares neighbouring scopes and keeps the pixels a step has to
 * redraw. Because of that comparison, all scopes are painted before the first frame is cut.
 * Painting, masking and the still share insideDisc, so their outlines agree.
 */
#include "Radar.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

constexpr int scopeSize = 75;
constexpr int stepCount = 8;
// 360 / 8 gives 45 degrees a step. At 55 degrees the trail is longer than a step, so successive
// trails overlap by 10.
constexpr double stepDegrees = 360.0 / stepCount;
constexpr double trailDegrees = 55.0;
const QPointF centre(37.5, 37.5);
constexpr double discRadius = 37.0;

struct ScopeColours {
    QColor faceCentre, faceEdge, rim, ring, cross, tick, trail, sweep, blip;
};

const ScopeColours stripColours{
    QColor(0, 48, 14), QColor(0, 24, 7),   QColor(64, 176, 84), QColor(0, 108, 36), QColor(0, 80, 26),
    QColor(24, 140, 52), QColor(30, 230, 90), QColor(176, 255, 176), QColor(112, 236, 120),
};
// The first picture shows the same scope in slightly yellower greens.
const ScopeColours initialColours{
    QColor(8, 52, 10), QColor(4, 28, 5),   QColor(84, 180, 72), QColor(14, 114, 30), QColor(10, 86, 22),
    QColor(40, 146, 44), QColor(52, 232, 78), QColor(190, 255, 164), QColor(130, 238, 104),
};

// Echoes at fixed bearings (degrees clockwise from 12 o'clock) and distances.
struct Echo {
    double bearing;
    double distance;
};
constexpr Echo echoes[] = {{28, 21}, {76, 30}, {133, 13}, {197, 27}, {252, 17}, {304, 31}, {340, 9}};

// Tests the middle of the pixel, hence the 0.5. In row 37, pixel 0 has dx = -37 and dy = 0,
// exactly on the radius, and counts as inside.
bool insideDisc(int x, int y)
{
    const double dx = x + 0.5 - centre.x();
    const double dy = y + 0.5 - centre.y();
    return dx * dx + dy * dy <= discRadius * discRadius;
}

// Image y grows downwards, so the cosine is negated: bearing 0 points up and bearing 90 to the
// right.
QPointF onBearing(double bearing, double distance)
{
    const double radians = bearing * std::numbers::pi / 180.0;
    return centre + QPointF(std::sin(radians), -std::cos(radians)) * distance;
}

// The whole scope as it looks with the sweep at `bearing`: echoes glow brightest
// just after the sweep has passed them and fade until it comes round again.
QImage paintScope(double bearing, const ScopeColours& colours)
{
    const QImage art = renderSupersampled(QSize(scopeSize, scopeSize), 4, [&](QPainter& p) {
        QPainterPath disc;
        disc.addEllipse(centre, discRadius + 0.2, discRadius + 0.2);
        p.setClipPath(disc);
        QRadialGradient face(centre, discRadius);
        face.setColorAt(0.0, colours.faceCentre);
        face.setColorAt(1.0, colours.faceEdge);
        p.fillRect(QRectF(0, 0, scopeSize, scopeSize), face);

        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colours.ring, 0.8));
        for (double radius : {12.0, 24.0})
            p.drawEllipse(centre, radius, radius);
        p.setPen(QPen(colours.cross, 0.6));
        p.drawLine(onBearing(0, 34), onBearing(180, 34));
        p.drawLine(onBearing(90, 34), onBearing(270, 34));
        p.setPen(QPen(colours.tick, 0.8));
        for (int tick = 0; tick < 12; ++tick)
            p.drawLine(onBearing(tick * 30.0, 32.5), onBearing(tick * 30.0, 35.5));

        for (const Echo& echo : echoes) {
            // Degrees the sweep has turned since it passed this echo; adding 360 keeps the value
            // given to fmod positive. With the sweep at 45, the echo at 28 has age 17 and glow
            // about 0.85, while the one at 76 has age 329 and glow about 0.31.
            const double age = std::fmod(bearing - echo.bearing + 360.0, 360.0);
            const double glow = 0.3 + 0.7 * std::exp(-age / 70.0);
            QColor colour = mix(colours.faceCentre, colours.blip, glow);
            QRadialGradient dot(onBearing(echo.bearing, echo.distance), 2.2);
            dot.setColorAt(0.0, colour);
            dot.setColorAt(0.5, colour);
            colour.setAlpha(0);
            dot.setColorAt(1.0, colour);
            p.setPen(Qt::NoPen);
            p.setBrush(dot);
            p.drawEllipse(onBearing(echo.bearing, echo.distance), 2.2, 2.2);
        }

        // The afterglow trails anticlockwise behind the sweep line.
        const double qtAngle = 90.0 - bearing;
        // Qt measures these angles anticlockwise from 3 o'clock, so bearing 90 becomes 0. A
        // positive span therefore runs back over what the clockwise sweep has just crossed.
        QConicalGradient trail(centre, qtAngle);
        QColor glow = colours.trail;
        glow.setAlpha(150);
        trail.setColorAt(0.0, glow);
        glow.setAlpha(0);
        trail.setColorAt(trailDegrees / 360.0, glow);
        trail.setColorAt(1.0, glow);
        QPainterPath sector;
        sector.moveTo(centre);
        sector.arcTo(QRectF(centre.x() - discRadius, centre.y() - discRadius, 2 * discRadius, 2 * discRadius), qtAngle,
                     trailDegrees);
        sector.closeSubpath();
        p.fillPath(sector, trail);

        p.setPen(QPen(colours.sweep, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, onBearing(bearing, discRadius - 1.0));
        p.setPen(Qt::NoPen);
        p.setBrush(colours.sweep);
        p.drawEllipse(centre, 1.3, 1.3);

        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colours.rim, 1.6));
        p.drawEllipse(centre, discRadius - 0.8, discRadius - 0.8);
    });
    QImage scope = flattenOnto(art, Qt::black);
    // Outside the disc pixels are forced to black, and black ones inside are lifted to (1, 1, 1),
    // so no disc pixel has the value that goes with transparency in the sprite.
    for (int y = 0; y < scopeSize; ++y)
        for (int x = 0; x < scopeSize; ++x)
            if (!insideDisc(x, y))
                scope.setPixel(x, y, qRgb(0, 0, 0));
            else if (scope.pixel(x, y) == qRgb(0, 0, 0))
                scope.setPixel(x, y, qRgb(1, 1, 1));
    return scope;
}

// Within the sector the old sweep and its trail leave and the new one arrives in.
bool insideSweptSector(int x, int y, int step)
{
    const double dx = x + 0.5 - centre.x();
    const double dy = y + 0.5 - centre.y();
    // The hub dot and the round line end spill across the sector's sides here, so the middle is
    // redrawn at each step.
    if (std::hypot(dx, dy) < 4.0)
        return true;
    const double bearing = std::fmod(std::atan2(dx, -dy) * 180.0 / std::numbers::pi + 360.0, 360.0);
    // Runs from the tail of the previous trail to the new sweep, with 8 degrees to spare at both
    // ends for the line's width. Step 1 covers -63 to 53, 116 degrees in all.
    const double from = (step - 1) * stepDegrees - trailDegrees - 8.0;
    const double to = step * stepDegrees + 8.0;
    // Measuring clockwise from the sector's start lets it straddle 12 o'clock. For step 1 a
    // bearing of 300 gives 363 + 720, which fmod reduces to 3, so it lies inside.
    const double relative = std::fmod(bearing - from + 720.0, 360.0);
    return relative <= to - from;
}

// Frame 0 redraws the whole disc; each later frame only what differs from the
// frame before it, so drawing the frames in order always leaves one clean sweep.
MaskedSprite radarFrame(int step, const std::vector<QImage>& scopes)
{
    MaskedSprite frame{QImage(scopeSize, scopeSize, QImage::Format_RGB32), QImage(scopeSize, scopeSize, QImage::Format_RGB32)};
    for (int y = 0; y < scopeSize; ++y)
        for (int x = 0; x < scopeSize; ++x) {
            // Testing step 0 first also keeps scopes[step - 1] from being read before the start of
            // the list. The pixel comparison catches echoes that fade outside the sector.
            const bool changes = step == 0 || insideSweptSector(x, y, step)
                                 || scopes[step].pixel(x, y) != scopes[step - 1].pixel(x, y);
            const bool opaque = insideDisc(x, y) && changes;
            frame.sprite.setPixel(x, y, opaque ? scopes[step].pixel(x, y) : qRgb(0, 0, 0));
            frame.mask.setPixel(x, y, opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return frame;
}

// Has the sweep at 12 o'clock like frame 0, but marks the outside by alpha instead of a mask.
QImage initialScope()
{
    const QImage scope = paintScope(0.0, initialColours);
    QImage picture(scopeSize, scopeSize, QImage::Format_ARGB32);
    for (int y = 0; y < scopeSize; ++y)
        for (int x = 0; x < scopeSize; ++x)
            picture.setPixel(x, y, insideDisc(x, y) ? scope.pixel(x, y) : qRgba(0, 0, 0, 0));
    return picture;
}

} // namespace

PictureList makeRadarPictures()
{
    std::vector<QImage> scopes;
    for (int step = 0; step < stepCount; ++step)
        scopes.push_back(paintScope(step * stepDegrees, stripColours));
    std::vector<MaskedSprite> frames;
    for (int step = 0; step < stepCount; ++step)
        frames.push_back(radarFrame(step, scopes));
    const MaskedSprite strip = joinFrames(frames, scopeSize, scopeSize * stepCount);
    return {
        {"radar", strip.sprite},
        {"radarMask", strip.mask},
        {"radarScope", initialScope()},
    };
}

} // namespace assetgen
