#pragma once

#include <QApplication>
#include <QTest>

#include "game/views/BoardKeys.h"
#include "shell/MainWindow.h"
#include "support/Fleet.h"
#include "support/WindowWidgets.h"

namespace testing_support {

// Plays as a user with a keyboard only: every key goes to the widget with the focus.
class KeyDriver {
public:
    explicit KeyDriver(game::MainWindow& window) : w(window), ui(window) {}

    // Shows the window and makes it the active one, as the window system does when it opens.
    bool open()
    {
        w.show();
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    }

    static QWidget* focus() { return QApplication::focusWidget(); }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = focus();
        if (target)
            QTest::keyClick(target, key, modifiers);
    }

    // Tabs on until `target` has the focus; false if it never comes.
    static bool tabTo(const QWidget* target, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (int i = 0; i < 40 && focus() != target; ++i)
            press(Qt::Key_Tab, modifiers);
        return focus() == target;
    }

    static model::Cell cursor(const platform::Surface* board) { return game::BoardKeys::of(board)->cursor(); }

    // Moves the cursor of the board with the focus with the arrow keys.
    static void cursorTo(model::Cell cell)
    {
        const auto* board = qobject_cast<const platform::Surface*>(focus());
        if (!board)
            return;
        for (int i = 0; i < 10 && cursor(board).x < cell.x; ++i)
            press(Qt::Key_Right);
        for (int i = 0; i < 10 && cursor(board).x > cell.x; ++i)
            press(Qt::Key_Left);
        for (int i = 0; i < 10 && cursor(board).y < cell.y; ++i)
            press(Qt::Key_Down);
        for (int i = 0; i < 10 && cursor(board).y > cell.y; ++i)
            press(Qt::Key_Up);
    }

    bool outlineVertical() const
    {
        const QRect outline = ui.placementOutline->geometry();
        return outline.width() < outline.height();
    }

    // Places the chosen ship with its head on the ship's cell, turned as it should be.
    void place(const Placement& ship)
    {
        cursorTo({ship.x, ship.y});
        const bool wantVertical = ship.direction == model::kVertical && ship.length > 1;
        if (outlineVertical() != wantVertical)
            press(Qt::Key_R);
        press(Qt::Key_Return);
    }

    // The whole fleet in order: the chooser moves on to the next kind by itself.
    void placeFleet(const std::vector<Placement>& fleet = kFleet)
    {
        for (const Placement& ship : fleet)
            place(ship);
    }

    void fireAt(model::Cell cell)
    {
        cursorTo(cell);
        press(Qt::Key_Return);
    }

    game::MainWindow& w;
    WindowWidgets ui;
};

} // namespace testing_support
