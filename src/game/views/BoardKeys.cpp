/*
 * Turns the focus and key events of one board into a cursor that is outlined, read out and acted
 * on. An event filter on the board receives the events, handleKey() picks the action, and each
 * change of the cursor goes through placeCursor(), which clamps the cell before the frame follows
 * it. The frame shows only while the board has the focus and the cue is on, so showFrame() runs
 * again when either may have changed.
 */
#include "game/views/BoardKeys.h"

#include <QAccessible>
#include <QKeyEvent>
#include <algorithm>

#include "game/views/KeyboardCue.h"
#include "gfx/BoardGeometry.h"
#include "platform/Announcer.h"
#include "platform/OutlineShape.h"
#include "platform/Surface.h"

namespace game {
namespace {

using gfx::kCellPixels;
constexpr int kCells = gfx::kBoardPixels / kCellPixels;
constexpr int kFrameWidth = 3;
const QColor kFrameColour(255, 221, 0); // stands out on water, tiles, ships and flames alike

} // namespace

// The board is the Qt parent of this object and of the frame, so it deletes both. of() relies on
// the same parentage to find the keys again, and gives null for a board without them.
BoardKeys::BoardKeys(platform::Surface& board, Describe describe, const KeyboardCue& cue,
                     platform::Announcer& announcer)
    : QObject(&board), board_(board), frame_(new platform::OutlineShape(&board)), describe_(std::move(describe)),
      cue_(cue), announcer_(announcer)
{
    connect(&cue_, &KeyboardCue::changed, this, &BoardKeys::showFrame);
    frame_->setLineWidth(kFrameWidth);
    frame_->setLineColour(kFrameColour);
    board_.installEventFilter(this);
    frame_->setObjectName(board.objectName() + "Cursor");
    frame_->hide();
    placeFrame();
}

BoardKeys* BoardKeys::of(const QObject* board)
{
    return board->findChild<BoardKeys*>(QString(), Qt::FindDirectChildrenOnly);
}

QString BoardKeys::cellName(model::Cell cell)
{
    // The column gives the letter and the row, counted from 1, the number: {1, 6} becomes 'B' and
    // 7, so B7.
    return QChar('A' + cell.x) + QString::number(cell.y + 1);
}

QString BoardKeys::describe(model::Cell cell) const
{
    return tr("%1: %2", "a cell and what it holds, as in B7: miss").arg(cellName(cell), describe_(cell));
}

void BoardKeys::placeCursor(model::Cell cell)
{
    // This clamp is what stops the arrows at the edges: Left in column 0 asks for -1 and gets 0.
    cursor_ = {std::clamp(cell.x, 0, kCells - 1), std::clamp(cell.y, 0, kCells - 1)};
    placeFrame();
}

void BoardKeys::moveCursor(model::Cell cell)
{
    placeCursor(cell);
    if (board_.hasFocus())
        announce(cursor_, QAccessible::Focus);
    // Emitted even if the clamp left the cursor where it was, so a press against the edge is still
    // reported.
    emit cursorMoved(cursor_);
}

void BoardKeys::cellChanged(model::Cell cell)
{
    announce(cell, QAccessible::NameChanged);
    // Screen readers keep quiet about a list item's new name, even the focused one's.
    if (cell == cursor_ && board_.hasFocus())
        announcer_.say(describe(cell));
}

void BoardKeys::showFrame()
{
    frame_->setVisible(board_.hasFocus() && cue_.shown());
}

void BoardKeys::placeFrame()
{
    frame_->setGeometry(platform::Surface::kFrame + cursor_.x * kCellPixels,
                        platform::Surface::kFrame + cursor_.y * kCellPixels, kCellPixels, kCellPixels);
    frame_->raise();
}

void BoardKeys::announce(model::Cell cell, int event)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* boardInterface = QAccessible::queryAccessibleInterface(&board_);
    // The board's accessible children are taken row by row: with 10 cells a side, {1, 6} is child
    // 6 * 10 + 1 = 61.
    QAccessibleInterface* item = boardInterface ? boardInterface->child(cell.y * kCells + cell.x) : nullptr;
    if (!item)
        return;
    QAccessibleEvent announcement(item, static_cast<QAccessible::Event>(event));
    QAccessible::updateAccessibility(&announcement);
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &board_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        showFrame();
        // After Qt has said that the board has the focus, so that a screen reader
        // ends on the cell, not on the list.
        QMetaObject::invokeMethod(
            this, [this] {
                // The call is queued, so the focus may have moved on before it runs.
                if (board_.hasFocus())
                    announce(cursor_, QAccessible::Focus);
            },
            Qt::QueuedConnection);
        return false;
    case QEvent::FocusOut:
        showFrame();
        return false;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys held with Ctrl, Shift or Alt go on to the board. Keypad keys carry a modifier of
        // their own, so it has to be let through.
        return key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier ? handleKey(key->key())
                                                                                              : false;
    }
    default:
        return false;
    }
}

// True makes the event filter swallow the key; false lets the board have it.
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
