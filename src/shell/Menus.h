#pragma once

#include <QObject>

#include "ai/Level.h"

class QAction;
class QActionGroup;
class QMenuBar;
class QWidget;

namespace game {

// The window's menu bar: Game (New Game, Computer's Level, Statistics, Sounds,
// Quit) and Help (How to Play, Keys, About Harrowtide, About Qt). It says what was chosen; the window acts.
class Menus : public QObject {
    Q_OBJECT
public:
    Menus(QWidget& window, bool soundsOn, ai::Level level);

    QMenuBar& bar() const { return *bar_; }
    // Checks the level's entry, without saying it was chosen.
    void showLevel(ai::Level level);
    // No record of games is kept (a test's window): Statistics cannot be chosen.
    void keepNoRecord();

signals:
    void newGameChosen();
    void levelChosen(ai::Level level);
    void statisticsChosen();
    void soundsSwitched(bool on);
    void quitChosen();
    void howToPlayChosen();
    void keysChosen();
    void aboutChosen();
    void qtAboutChosen();

private:
    QMenuBar* bar_;
    QActionGroup* levels_;
};

} // namespace game
