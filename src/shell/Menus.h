#pragma once

#include <QObject>

class QAction;
class QMenuBar;
class QWidget;

namespace game {

// The window's menu bar: Game (New Game, Sounds, Quit) and Help (Keys, About
// Harrowtide, About Qt). It says what was chosen; the window acts.
class Menus : public QObject {
    Q_OBJECT
public:
    Menus(QWidget& window, bool soundsOn);

    QMenuBar& bar() const { return *bar_; }

signals:
    void newGameChosen();
    void soundsSwitched(bool on);
    void quitChosen();
    void keysChosen();
    void aboutChosen();
    void qtAboutChosen();

private:
    QMenuBar* bar_;
};

} // namespace game
