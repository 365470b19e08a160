/*
 * Keeps the outline's place and size in board pixels and passes them to the shape as whole numbers
 * through apply. showShip and showRemoval set the size, follow and putHeadOn the place. headFor
 * and removalFor read that same place, so the outline must have been moved to the mouse before a
 * click is turned into a cell.
 */
#include "game/views/PlacementOutline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gfx/BoardGeometry.h"
#include "platform/OutlineShape.h"

namespace game {
namespace {

using gfx::kBoardPixels;
using gfx::kCellPixels;
const QColor kPanelColour(166, 196, 240);
const QColor kRemovalColour(255, 0, 0);
// The outline's edge may stand this far before a cell boundary and still take the cell after it.
constexpr double kEdgeSlack = 10;

int cellOf(double pixels)
{
    // Floor and not a bare cast: pixel -1 lies in cell -1, where truncation would give cell 0.
    return static_cast<int>(std::floor(pixels / kCellPixels));
}

} // namespace

PlacementOutline::PlacementOutline(platform::OutlineShape& shape) : shape_(shape)
{
}

void PlacementOutline::apply()
{
    shape_.setGeometry(static_cast<int>(std::lround(left_)), static_cast<int>(std::lround(top_)),
                       static_cast<int>(width_), static_cast<int>(height_));
}

void PlacementOutline::showShip(int length)
{
    shape_.setLineColour(kPanelColour);
    width_ = kCellPixels * length;
    height_ = kCellPixels;
    apply();
}

void PlacementOutline::showRemoval()
{
    shape_.setLineColour(kRemovalColour);
    width_ = kCellPixels;
    height_ = kCellPixels;
    apply();
}

void PlacementOutline::follow(QPointF mouse)
{
    if (shape_.isHidden())
        shape_.show();
    // std::clamp needs an upper bound not below the lower, so the outline may be no longer than
    // the board.
    left_ = std::clamp(mouse.x() - width_ / 2, 0.0, kBoardPixels - width_);
    top_ = std::clamp(mouse.y() - height_ / 2, 0.0, kBoardPixels - height_);
    apply();
}

void PlacementOutline::putHeadOn(model::Cell cell)
{
    left_ = cell.x * kCellPixels;
    top_ = cell.y * kCellPixels;
    apply();
    shape_.show();
}

void PlacementOutline::turn()
{
    std::swap(width_, height_);
    apply();
}

model::Cell PlacementOutline::headFor(QPointF click) const
{
    // Along the ship the head comes from the outline's edge, the other way from the click. An edge
    // 10 pixels before a boundary already takes the next cell; one 11 before does not.
    return across() ? model::Cell{cellOf(left_ + kEdgeSlack), cellOf(click.y())}
                    : model::Cell{cellOf(click.x()), cellOf(top_ + kEdgeSlack)};
}

model::Cell PlacementOutline::removalFor(QPointF click) const
{
    return {cellOf(left_ + kEdgeSlack), cellOf(click.y())};
}

void PlacementOutline::hide()
{
    shape_.hide();
}

} // namespace game
