/*
 * Paints the sunset icon as vector art on a fixed grid and scales that grid to the requested size,
 * so the layout numbers hold for each size. The layers go down from far to near: sky, glow, sun,
 * sea, reflections and finally the ship. makeDesktopIcons repeats the whole drawing for each
 * desktop size.
 */
#include "SunsetIcon.h"

#include "SideViews.h"

#include <QPainter>
#include <QRadialGradient>
#include <string>

namespace assetgen {

QImage sunsetIcon(int size)
{
    const QImage art = renderSupersampled(QSize(size, size), 8, [size](QPainter& p) {
        constexpr double side = windowIconSize;
        p.scale(size / side, size / side);
        const double horizon = 19.5;
        QLinearGradient sky(0, 0, 0, horizon);
        sky.setColorAt(0.0, QColor(58, 38, 96));
        sky.setColorAt(0.35, QColor(156, 62, 84));
        sky.setColorAt(0.7, QColor(240, 112, 42));
        sky.setColorAt(1.0, QColor(255, 190, 86));
        p.fillRect(QRectF(0, 0, side, horizon), sky);

        const QPointF sun(21.0, horizon - 1.0);
        QRadialGradient glow(sun, 11);
        glow.setColorAt(0.0, QColor(255, 220, 130, 200));
        glow.setColorAt(1.0, QColor(255, 160, 60, 0));
        p.fillRect(QRectF(0, 0, side, horizon), glow);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 236, 160));
        p.save();
        // The disc reaches down to 18.5 + 5 = 23.5, so the clip cuts it off at the horizon, 19.5.
        p.setClipRect(QRectF(0, 0, side, horizon));
        p.drawEllipse(sun, 5, 5);
        p.restore();

        QLinearGradient sea(0, horizon, 0, side);
        sea.setColorAt(0.0, QColor(44, 68, 128));
        sea.setColorAt(1.0, QColor(14, 28, 72));
        p.fillRect(QRectF(0, horizon, side, side - horizon), sea);
        // The sun's path on the water.
        for (int streak = 0; streak < 6; ++streak) {
            const double y = horizon + 1.0 + streak * 1.8;
            // Streaks narrow and fade away from the horizon: half goes from 4.5 to 1.75 and alpha
            // from 200 to 75.
            const double half = 4.5 - streak * 0.55;
            p.fillRect(QRectF(sun.x() - half + (streak % 2) * 0.8, y, 2 * half, 0.9), QColor(255, 170, 70, 200 - streak * 25));
        }

        // A warship on the horizon, drawn taller than life so it reads at small sizes.
        p.translate(0, horizon + 0.6);
        // The translation has to come first, so that the stretch works from the ship's waterline
        // and leaves it in place.
        p.scale(1.0, 1.75);
        drawWarship(p, QPointF(1.5, 0), 28.0, WarshipKind::Battleship, ShipColours::silhouette(QColor(22, 20, 32)));
    });
    return flattenOnto(art, Qt::black);
}

PictureList makeDesktopIcons()
{
    PictureList icons;
    for (const int size : desktopIconSizes)
        icons.push_back({"harrowtide-" + std::to_string(size), sunsetIcon(size)});
    return icons;
}

} // namespace assetgen
