#pragma once

#include <QObject>
#include <QString>

namespace Ui {
class GameArea;
}

namespace gfx {
class PictureSet;
}

namespace platform {
class Lifetime;
}

namespace game {

// The first panel: single player, or a network game as server or as client (with
// the server's address), and Begin.
class GameTypePanel : public QObject {
    Q_OBJECT
public:
    enum class Choice { SinglePlayer, Server, Client };
    Q_ENUM(Choice)

    GameTypePanel(Ui::GameArea& form, const gfx::PictureSet& pictures, const platform::Lifetime& lifetime,
                  QObject* parent);

    // Single player, chosen as if the user had clicked it.
    void choose(Choice choice);
    // The keyboard's focus on the choice made, as when the window first opens.
    void focusChoice();
    Choice choice() const;
    // A client offers its own address to start from.
    void offerAddress(const QString& address);
    QString serverAddress() const;
    void hide();

signals:
    void chosen(GameTypePanel::Choice choice);
    void beginPressed();

private:
    Ui::GameArea& form_;
};

} // namespace game
