/*
 * Presents a board to screen readers as a list of cells. Qt calls the installed factory for an
 * object, which makes a BoardAccessible for a drawing surface; that one creates a CellAccessible
 * for a cell when it is first asked for and remembers its id. Names and the cursor come from
 * BoardKeys at each request, so nothing here needs updating when the game changes.
 */
#include "game/views/BoardAccessible.h"

#include <QFrame>

#include "game/views/BoardKeys.h"
#include "gfx/BoardGeometry.h"
#include "platform/Surface.h"

namespace game {
namespace {

using gfx::kCellPixels;
constexpr int kCells = gfx::kBoardPixels / kCellPixels;

// Cells are numbered row by row from the top left: with ten to a row, index 37 is x 7, y 3.
// focusChild() and childAt() do the reverse and must keep the same order.
model::Cell cellAt(int index)
{
    return {index % kCells, index / kCells};
}

// One cell of a board: an item of the board's list, with no object of its own.
class CellAccessible : public QAccessibleInterface {
public:
    CellAccessible(const BoardAccessible& board, int index) : board_(board), index_(index) {}

    bool isValid() const override { return board_.isValid(); }
    // With no QObject behind it, Qt cannot find or delete a cell through one; the board registers
    // each cell and removes it by id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_.window(); }
    QAccessibleInterface* parent() const override { return const_cast<BoardAccessible*>(&board_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override
    {
        // Only the name is answered, and it is empty for a surface without keys.
        BoardKeys* keys = board_.keys();
        return type == QAccessible::Name && keys ? keys->describe(cellAt(index_)) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const QRect boardRect = board_.rect();
        const model::Cell cell = cellAt(index_);
        // The cells start inside the surface's frame, so the frame's width is added before the
        // cell's offset.
        return QRect(boardRect.topLeft() + QPoint(platform::Surface::kFrame + cell.x * kCellPixels,
                                                  platform::Surface::kFrame + cell.y * kCellPixels),
                     QSize(kCellPixels, kCellPixels));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        BoardKeys* keys = board_.keys();
        // The cell under the cursor stays selected when the board loses the focus, but is focused
        // only while the board has it.
        const bool underCursor = keys && keys->cursor() == cellAt(index_);
        state.focused = underCursor && board_.board()->hasFocus();
        state.selected = underCursor;
        state.disabled = !board_.board()->isEnabled();
        return state;
    }

private:
    // A plain reference, so a cell must not outlive its board; the board's destructor sees to
    // that.
    const BoardAccessible& board_;
    int index_;
};

// Qt asks this for each object that needs an interface; returning null leaves the object to Qt's
// other factories. The frame test compares the exact class, so classes derived from QFrame, labels
// among them, keep their usual roles.
QAccessibleInterface* windowFactory(const QString&, QObject* object)
{
    if (auto* board = qobject_cast<platform::Surface*>(object))
        return new BoardAccessible(board);
    // Qt makes a plain frame a "frame", the role of a top-level window: a screen
    // reader takes each panel for another, inactive window and ignores the focus
    // inside it. A panel groups controls.
    if (object->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    // And Qt makes a top-level plain widget a "filler": the window is a window.
    // (A menu is a top-level widget too, but a popup, and keeps its own role.)
    if (auto* window = qobject_cast<QWidget*>(object); window && window->windowType() == Qt::Window &&
                                                        window->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

BoardAccessible::BoardAccessible(QWidget* board) : QAccessibleWidget(board, QAccessible::List)
{
}

BoardKeys* BoardAccessible::keys() const
{
    return BoardKeys::of(widget());
}

BoardAccessible::~BoardAccessible()
{
    // Deleting by id both unregisters the cell and destroys it. Ids of 0 stand for cells that were
    // never asked for.
    for (QAccessible::Id id : cells_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

void BoardAccessible::install()
{
    QAccessible::installFactory(windowFactory);
}

QAccessible::Role BoardAccessible::role() const
{
    return keys() ? QAccessible::List : QAccessible::Graphic;
}

int BoardAccessible::childCount() const
{
    return keys() ? kCells * kCells : 0;
}

// Makes the cell on first request and returns the same one afterwards, which lets indexOfChild()
// compare pointers. Without keys childCount() is 0, so every index gives null.
QAccessibleInterface* BoardAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    cells_.resize(std::size_t(childCount()), 0);
    if (cells_[std::size_t(index)] == 0)
        cells_[std::size_t(index)] = QAccessible::registerAccessibleInterface(new CellAccessible(*this, index));
    return QAccessible::accessibleInterface(cells_[std::size_t(index)]);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Looking only at cells already made is enough, since a cell reaches a caller only through
    // child().
    for (std::size_t index = 0; index < cells_.size(); ++index)
        if (cells_[index] != 0 && QAccessible::accessibleInterface(cells_[index]) == child)
            return int(index);
    return -1;
}

QAccessibleInterface* BoardAccessible::focusChild() const
{
    BoardKeys* boardKeys = keys();
    if (!boardKeys || !widget()->hasFocus())
        return nullptr;
    const model::Cell cursor = boardKeys->cursor();
    return child(cursor.y * kCells + cursor.x);
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y)) - QPoint(platform::Surface::kFrame, platform::Surface::kFrame);
    // The negative test must come before the division: -1 / kCellPixels is 0, so a point on the
    // left or top frame would count as the first cell. A point past the right edge would run into
    // the next row.
    if (at.x() < 0 || at.y() < 0 || at.x() >= gfx::kBoardPixels || at.y() >= gfx::kBoardPixels)
        return nullptr;
    // Evaluated from left to right: the division gives the whole row number before it is
    // multiplied by the cells in a row.
    return child(at.y() / kCellPixels * kCells + at.x() / kCellPixels);
}

} // namespace game
