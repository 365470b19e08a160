#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "platform/GameDiscovery.h"

namespace Ui {
class GameArea;
}

namespace gfx {
class PictureSet;
}

namespace platform {
class Announcer;
class Lifetime;
} // namespace platform

namespace game {

class FoundGamesList;

// The first panel: single player, or a network game as server or as client (with
// the server's address, typed or chosen from the games found), and Begin.
class GameTypePanel : public QObject {
    Q_OBJECT
public:
    enum class Choice { SinglePlayer, Server, Client };
    Q_ENUM(Choice)

    GameTypePanel(Ui::GameArea& form, const gfx::PictureSet& pictures, platform::Announcer& announcer,
                  const platform::Lifetime& lifetime, QObject* parent);

    // Single player, chosen as if the user had clicked it.
    void choose(Choice choice);
    // The keyboard's focus on the choice made, as when the window first opens.
    void focusChoice();
    Choice choice() const;
    // A client offers its own address to start from.
    void offerAddress(const QString& address);
    QString serverAddress() const;
    // The port of the game chosen from the list, while its address stands untyped.
    std::optional<quint16> chosenGamePort() const { return chosenGamePort_; }
    FoundGamesList& foundGames() { return *foundGames_; }
    void hide();

signals:
    void chosen(GameTypePanel::Choice choice);
    void beginPressed();

private:
    void offerGame(const platform::LocalGame& game);

    Ui::GameArea& form_;
    FoundGamesList* foundGames_;
    std::optional<quint16> chosenGamePort_;
};

} // namespace game
