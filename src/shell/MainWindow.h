#pragma once

#include <QWidget>

#include "ai/Level.h"
#include "game/Services.h"
#include "match/Match.h"
#include "match/NetworkSession.h"
#include "platform/BoxSlot.h"
#include "platform/SoundSwitch.h"
#include "shell/StartOptions.h"

class QVBoxLayout;

namespace platform {
class Announcer;
}

namespace game {

class GameArea;
class HowToPlayWindow;
class Statistics;
class Menus;

// The one window of the program: the menu bar over the game's own 672 x 475
// pixels, where one game (a GameArea) is played at a time; New Game puts a fresh
// one in its place. Tests drive it through its widgets, actions and timers (found
// by name), as the window system does, and may read the referee's state.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Services services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // What the command line asked for, for the first game.
    void begin(const StartOptions& options);

    const match::Match& match() const;
    const match::NetworkSession& session() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void makeGame();
    void newGame();
    void replaceGame();
    void switchSounds(bool on);
    void chooseLevel(ai::Level level);
    QString keysText() const;
    void showHowToPlay();
    void showKeys();
    void showAbout();

    platform::SoundSwitch sounds_;
    Services services_;
    Menus* menus_;
    QVBoxLayout* layout_;
    platform::Announcer* announcer_;
    Statistics* statistics_ = nullptr; // none where no record of games is kept
    HowToPlayWindow* howToPlay_ = nullptr; // made when first asked for
    GameArea* game_ = nullptr;
    // New Game's question, which goes unanswered when the game ends meanwhile.
    platform::BoxSlot question_;
    // A game ended by New Game ends only itself, not the program.
    bool abandoning_ = false;
    // The computer's, for every game from the next one on.
    ai::Level level_;
};

} // namespace game
