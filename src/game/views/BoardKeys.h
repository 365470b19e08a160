#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "model/Grid.h"

namespace platform {
class Announcer;
class OutlineShape;
class Surface;
} // namespace platform

namespace game {

class KeyboardCue;

// Keyboard play on one board: a cursor cell that the arrow keys move, stopping at
// the edges; a focus frame around it, over the board on screen, while the board has
// the focus and the player plays with the keys (never drawn into the board's
// picture); and the keys that act on that cell. A screen reader hears the cursor
// cell, and every cell whose contents change (BoardAccessible).
class BoardKeys : public QObject {
    Q_OBJECT
public:
    // What a cell holds, as a screen reader says it after the cell's name.
    using Describe = std::function<QString(model::Cell)>;

    BoardKeys(platform::Surface& board, Describe describe, const KeyboardCue& cue, platform::Announcer& announcer);

    model::Cell cursor() const { return cursor_; }
    // The user moves the cursor: it is announced and followed.
    void moveCursor(model::Cell cell);
    // The program or the mouse puts it somewhere, to go on from there.
    void placeCursor(model::Cell cell);
    // "B7: miss": columns A to J from the left, rows 1 to 10 from the top.
    QString describe(model::Cell cell) const;
    // Tells a screen reader that what the cell holds has changed, so that what it
    // remembers of the cell is never stale, and says the cursor cell again while
    // the board has the focus.
    void cellChanged(model::Cell cell);

    static QString cellName(model::Cell cell);
    // The keys of a board, if it has any.
    static BoardKeys* of(const QObject* board);

signals:
    void cursorMoved(model::Cell cell);
    void activated(model::Cell cell); // Enter or Space
    void turnPressed();               // R
    void deletePressed(model::Cell cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(int key);
    void placeFrame();
    void showFrame();
    void announce(model::Cell cell, int event);

    platform::Surface& board_;
    platform::OutlineShape* frame_;
    Describe describe_;
    const KeyboardCue& cue_;
    platform::Announcer& announcer_;
    model::Cell cursor_{0, 0};
};

} // namespace game
