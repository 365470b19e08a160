#pragma once

namespace game {

// The window's panels, as those who show the game ask for them: which controls
// each holds is the window's business.
class Screens {
public:
    virtual ~Screens() = default;

    // Placement: its controls (the ship chooser, the status line, Start), the own
    // board with what is placed on it, or both at once.
    virtual void showPlacementControls() = 0;
    virtual void showPlacementBoard() = 0;
    virtual void showPlacementScreen() = 0;
    // The game-type panel goes: the user has given a name to the peer.
    virtual void leaveGameType() = 0;
    // Another game: what the last one left on screen goes, placement again.
    virtual void showNewGame() = 0;
    // The game is over for good, and the program with it: nothing of the game
    // runs after this.
    virtual void endGame() = 0;
};

} // namespace game
