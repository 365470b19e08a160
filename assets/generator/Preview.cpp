/*
 * Puts the generated pictures together into PNG sheets that show them in use: ships on boards,
 * burning cells, explosions, the radar and window art. writePreviews wraps the list in a Sheet,
 * which finds pictures by name, and the sheet functions each compose one enlarged image from it.
 * The animation sheets carry a target image from frame to frame, so what a frame shows depends on
 * the drawing order before it.
 */
#include "Preview.h"

#include <QDir>
#include <QPainter>
#include <stdexcept>

namespace assetgen {
namespace {

constexpr int cell = 30;

// Keeps a reference to the list, not a copy, so the list must outlive the Sheet and stay unchanged
// while pictures taken from it are in use.
class Sheet {
public:
    explicit Sheet(const PictureList& pictures) : pictures(pictures) {}

    // Searches from the front, so the first of two equal names wins; a missing name throws.
    const QImage& operator[](const std::string& name) const
    {
        for (const Picture& picture : pictures)
            if (picture.name == name)
                return picture.image;
        throw std::runtime_error("no picture " + name);
    }

    // Relies on the naming rule that a sprite's mask is stored under its name plus "Mask"; a
    // picture without one throws.
    void sprite(QImage& target, QPoint at, const std::string& name, QRect source = QRect(0, 0, cell, cell)) const
    {
        maskedCopy(target, at, (*this)[name + "Mask"], (*this)[name], source);
    }

private:
    const PictureList& pictures;
};

// FastTransformation repeats pixels instead of blending them, so single pixels stay sharp and can
// be judged.
QImage enlarged(const QImage& image, int factor)
{
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void save(const QImage& image, const std::string& directory, const char* name)
{
    const QString path = QDir(QString::fromStdString(directory)).filePath(name);
    if (!image.save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// x and y count cells, and the sections run right or down from there. For a vertical ship at (5,
// 0) the third section lands at pixel (150, 60).
void placeShip(const Sheet& sheet, QImage& board, int x, int y, std::initializer_list<const char*> sections, bool vertical)
{
    int k = 0;
    for (const char* section : sections) {
        sheet.sprite(board, QPoint((x + (vertical ? 0 : k)) * cell, (y + (vertical ? k : 0)) * cell), section);
        ++k;
    }
}

QImage fleetOn(const Sheet& sheet, const QImage& background)
{
    QImage board(10 * cell, 6 * cell, QImage::Format_RGB32);
    QPainter painter(&board);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            painter.drawImage(x * cell, y * cell, background);
    // The painter lets go of the board before maskedCopy starts writing to it.
    painter.end();
    placeShip(sheet, board, 0, 0, {"shipLeftEnd", "shipMid1", "shipMid2", "shipRightEnd"}, false);
    placeShip(sheet, board, 0, 2, {"shipLeftEnd", "shipMid1", "shipRightEnd"}, false);
    placeShip(sheet, board, 0, 4, {"shipLeftEnd", "shipRightEnd"}, false);
    placeShip(sheet, board, 3, 4, {"shipSingleHor"}, false);
    placeShip(sheet, board, 5, 0, {"shipUpEnd", "shipMid2Down", "shipMid1Down", "shipDownEnd"}, true);
    placeShip(sheet, board, 7, 0, {"shipUpEnd", "shipMid1Down", "shipDownEnd"}, true);
    placeShip(sheet, board, 9, 0, {"shipUpEnd", "shipDownEnd"}, true);
    placeShip(sheet, board, 7, 4, {"shipSingleHor"}, false);
    return board;
}

QImage cellsSheet(const Sheet& sheet)
{
    const QImage water = fleetOn(sheet, sheet["water"]);
    const QImage tiles = fleetOn(sheet, sheet["tile"]);
    // Two boards of 180 rows, a row of single cells and two gaps of 5 make 400 rows: the second
    // board starts at 185 and the cells at 370.
    QImage result(water.width(), water.height() * 2 + cell + 10, QImage::Format_RGB32);
    result.fill(QColor(255, 192, 128));
    QPainter painter(&result);
    painter.drawImage(0, 0, water);
    painter.drawImage(0, water.height() + 5, tiles);
    int x = 0;
    for (const char* name : {"tile", "water", "waterMiss", "shipDead"}) {
        painter.drawImage(x, 2 * water.height() + 10, sheet[name]);
        x += cell + 4;
    }
    return enlarged(result, 3);
}

// Burning cells as the game shows them: each flame frame over the section that
// the previous tick restored; the sea keeps whatever the flames left on it.
QImage fireSheet(const Sheet& sheet)
{
    QImage result(19 * (cell + 2), 3 * (cell + 2), QImage::Format_RGB32);
    result.fill(QColor(255, 192, 128));
    QImage burning = sheet["water"].copy();
    sheet.sprite(burning, QPoint(0, 0), "shipMid1");
    QImage hull = sheet["tile"].copy();
    QPainter painter(&result);
    for (int frame = 0; frame < 19; ++frame) {
        const QRect source(frame * cell, 0, cell, cell);
        maskedCopy(burning, QPoint(0, 0), sheet["fireMask"], sheet["fire"], source);
        painter.drawImage(frame * (cell + 2), 0, burning);
        // Done after the frame is recorded, so it prepares the next one. The section's mask leaves
        // the sea around the hull alone, and flame pixels there pile up over the frames.
        sheet.sprite(burning, QPoint(0, 0), "shipMid1");
        // A fresh tile for each frame, so this row shows the flames without leftovers from earlier
        // ones.
        QImage onTile = sheet["tile"].copy();
        sheet.sprite(onTile, QPoint(0, 0), "shipUpEnd");
        maskedCopy(onTile, QPoint(0, 0), sheet["fireMask"], sheet["fire"], source);
        painter.drawImage(frame * (cell + 2), cell + 2, onTile);
        painter.drawImage(QPoint(frame * (cell + 2), 2 * (cell + 2)), sheet["fire"], source);
    }
    painter.end();
    return enlarged(result, 4);
}

QImage hitSheet(const Sheet& sheet)
{
    QImage result(19 * (cell + 2), 2 * (cell + 2), QImage::Format_RGB32);
    result.fill(QColor(255, 192, 128));
    // One tile takes all the explosion frames and is never restored between them, which is the
    // case blastFrames builds its growing masks for.
    QImage target = sheet["tile"].copy();
    QPainter painter(&result);
    for (int frame = 0; frame < 19; ++frame) {
        maskedCopy(target, QPoint(0, 0), sheet["hitMask"], sheet["hit"], QRect(frame * 32, 0, cell, cell));
        painter.drawImage(frame * (cell + 2), 0, target);
    }
    for (int frame = 0; frame < 4; ++frame)
        painter.drawImage(QPoint(frame * (cell + 2), cell + 2), sheet["waterAnim"], QRect(frame * cell, 0, cell, cell));
    painter.drawImage(4 * (cell + 2), cell + 2, sheet["waterMiss"]);
    painter.drawImage(5 * (cell + 2), cell + 2, sheet["shipDead"]);
    painter.end();
    return enlarged(result, 4);
}

// The scope as the radar tick draws it: the first picture, then frames 1..7 over
// it, then a whole turn from frame 0.
QImage radarSheet(const Sheet& sheet)
{
    constexpr int size = 75;
    QImage result(8 * (size + 3), 2 * (size + 3), QImage::Format_RGB32);
    result.fill(QColor(255, 192, 128));
    QImage scope(size, size, QImage::Format_RGB32);
    scope.fill(QColor(192, 192, 0));
    QPainter(&scope).drawImage(0, 0, sheet["radarScope"]);
    QPainter painter(&result);
    painter.drawImage(0, 0, scope);
    for (int frame = 1; frame < 8; ++frame) {
        maskedCopy(scope, QPoint(0, 0), sheet["radarMask"], sheet["radar"], QRect(frame * size, 0, size, size));
        painter.drawImage(frame * (size + 3), 0, scope);
    }
    // The scope is not reset here: frame 0 is drawn over what frame 7 left, so the second row
    // shows the sweep once it has been running.
    for (int frame = 0; frame < 8; ++frame) {
        maskedCopy(scope, QPoint(0, 0), sheet["radarMask"], sheet["radar"], QRect(frame * size, 0, size, size));
        painter.drawImage(frame * (size + 3), size + 3, scope);
    }
    painter.end();
    return enlarged(result, 3);
}

QImage windowSheet(const Sheet& sheet)
{
    QImage small(250, 120, QImage::Format_RGB32);
    small.fill(QColor(230, 230, 230));
    QPainter painter(&small);
    painter.drawImage(2, 2, sheet["icon"]);
    // The gun sight is shown twice, over black as on a tile and over the water colour, to check
    // that it reads on both.
    painter.fillRect(36, 2, 30, 30, QColor(0, 0, 0));
    painter.fillRect(66, 2, 30, 30, QColor(167, 203, 233));
    painter.drawImage(36, 2, sheet["gunSight"]);
    painter.drawImage(66, 2, sheet["gunSight"]);
    painter.fillRect(98, 2, 77, 100, QColor(166, 196, 240));
    int y = 4;
    for (const char* name : {"battleshipSide", "cruiserSide", "submarineSide", "destroyerSide"}) {
        painter.drawImage(100, y, sheet[name]);
        y += 24;
    }
    painter.drawImage(2, 106, sheet["beginFace"]);
    painter.end();
    return enlarged(small, 4);
}

} // namespace

// The folder is created first because saving a file does not create it. A missing picture or a
// failed write throws, and the sheets saved before that point stay on disk. The last two pictures
// are saved at their own size.
void writePreviews(const PictureList& pictures, const std::string& directory)
{
    QDir().mkpath(QString::fromStdString(directory));
    const Sheet sheet(pictures);
    save(cellsSheet(sheet), directory, "cells.png");
    save(fireSheet(sheet), directory, "fire.png");
    save(hitSheet(sheet), directory, "hit.png");
    save(radarSheet(sheet), directory, "radar.png");
    save(windowSheet(sheet), directory, "window.png");
    save(sheet["background"], directory, "background.png");
    save(sheet["bigShip"], directory, "bigShip.png");
}

} // namespace assetgen
