/*
 * Lets a board be used from the keyboard, with a framed cursor cell that a screen reader can
 * follow. An event filter on the board shows the frame while the board has focus and turns key
 * presses into cursor moves or signals. Moves go through placeCursor(), which keeps the cursor on
 * the board, and moveCursor() then announces the new cell and emits cursorMoved.
 */
#include "game/BoardKeys.h"

#include <QAccessible>
#include <QKeyEvent>
#include <algorithm>

#include "gfx/BoardGeometry.h"
#include "platform/OutlineShape.h"
#include "platform/Surface.h"

namespace game {
namespace {

using gfx::kCellPixels;
constexpr int kCells = gfx::kBoardPixels / kCellPixels;
constexpr int kFrameWidth = 3;
const QColor kFrameColour(255, 221, 0); // stands out on water, tiles, ships and flames alike

} // namespace

BoardKeys::BoardKeys(platform::Surface& board, Describe describe)
    : QObject(&board), board_(board), frame_(new platform::OutlineShape(&board)), describe_(std::move(describe))
{
    frame_->setLineWidth(kFrameWidth);
    frame_->setLineColour(kFrameColour);
    // The filter sees the board's events before the board does, so the board needs no key handling
    // of its own for the cursor.
    board_.installEventFilter(this);
    frame_->setObjectName(board.objectName() + "Cursor");
    frame_->hide();
    placeFrame();
}

// Works because the constructor makes the board this object's parent; a board without a BoardKeys
// gives null.
BoardKeys* BoardKeys::of(const QObject* board)
{
    return board->findChild<BoardKeys*>(QString(), Qt::FindDirectChildrenOnly);
}

QString BoardKeys::cellName(model::Cell cell)
{
    // Columns are letters and rows count from 1, so x 2, y 4 is "C5".
    return QChar('A' + cell.x) + QString::number(cell.y + 1);
}

QString BoardKeys::describe(model::Cell cell) const
{
    return cellName(cell) + ": " + describe_(cell);
}

void BoardKeys::placeCursor(model::Cell cell)
{
    // Left from column 0 asks for x -1 and stays at 0, so callers need not check the edges.
    cursor_ = {std::clamp(cell.x, 0, kCells - 1), std::clamp(cell.y, 0, kCells - 1)};
    placeFrame();
}

// At an edge the cursor may stay where it was, but the announcement and the signal still go out.
void BoardKeys::moveCursor(model::Cell cell)
{
    placeCursor(cell);
    announce(QAccessible::Focus);
    emit cursorMoved(cursor_);
}

// A change elsewhere on the board is not announced; only the cell under the cursor is.
void BoardKeys::cellChanged(model::Cell cell)
{
    if (cell == cursor_)
        announce(QAccessible::NameChanged);
}

void BoardKeys::placeFrame()
{
    // The surface's own frame lies before the first cell, so its width is added to both offsets.
    frame_->setGeometry(platform::Surface::kFrame + cursor_.x * kCellPixels,
                        platform::Surface::kFrame + cursor_.y * kCellPixels, kCellPixels, kCellPixels);
    frame_->raise();
}

void BoardKeys::announce(int event)
{
    if (!board_.hasFocus())
        return;
    QAccessibleInterface* boardInterface = QAccessible::queryAccessibleInterface(&board_);
    // Relies on the board's accessible interface numbering its cells row by row: x 3, y 2 is child
    // 2 * kCells + 3.
    QAccessibleInterface* cell = boardInterface ? boardInterface->child(cursor_.y * kCells + cursor_.x) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent announcement(cell, static_cast<QAccessible::Event>(event));
    QAccessible::updateAccessibility(&announcement);
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &board_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        frame_->show();
        announce(QAccessible::Focus);
        return false;
    case QEvent::FocusOut:
        frame_->hide();
        return false;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt marks keypad keys with KeypadModifier, so those are accepted too. Any other modifier
        // leaves the key to the board, so shortcuts still get through.
        return key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier ? handleKey(key->key())
                                                                                              : false;
    }
    default:
        return false;
    }
}

bool BoardKeys::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Left: moveCursor({cursor_.x - 1, cursor_.y}); return true;
    case Qt::Key_Right: moveCursor({cursor_.x + 1, cursor_.y}); return true;
    case Qt::Key_Up: moveCursor({cursor_.x, cursor_.y - 1}); return true;
    case Qt::Key_Down: moveCursor({cursor_.x, cursor_.y + 1}); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: emit activated(cursor_); return true;
    case Qt::Key_R: emit turnPressed(); return true;
    case Qt::Key_Delete: emit deletePressed(cursor_); return true;
    default: return false;
    }
}

} // namespace game
