#pragma once

#include <QObject>
#include <array>

class QLabel;
class QRadioButton;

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

// The ship chooser beside the own board during placement: a choice for each kind
// of ship with its picture and how many are left, "Clear" to take ships off
// again, and a preview of what is chosen. A kind used up is disabled and the
// next one is chosen for the user.
class ShipChooser : public QObject {
    Q_OBJECT
public:
    ShipChooser(Ui::GameArea& form, const gfx::PictureSet& pictures, const platform::Lifetime& lifetime,
                QObject* parent);

    // The length of the ship chosen; 0 for "Clear".
    int chosenLength() const;
    // Shows what is chosen, as if it had just been chosen.
    void showSelected();
    // None left disables the kind and chooses the next; the focus stays on the
    // board when the user places from there with the keys.
    void showShipsLeft(int length, int left, bool placingWithKeys);
    // The biggest ship chosen and shown, as when the window opened; the choices
    // are each on the Tab chain again.
    void chooseFirst();

signals:
    void shipChosen(int length);
    void clearChosen();

private:
    QRadioButton* choiceFor(int length) const;
    std::array<QRadioButton*, 5> choices() const;
    QLabel* counterFor(int length) const;
    void showShip(int length);
    void showClear();
    void chooseNext(bool placingWithKeys);

    Ui::GameArea& form_;
    const gfx::PictureSet& pictures_;
};

} // namespace game
