/*
 * Runs the controls with which the player picks the kind of game and, as a client, the server. The
 * radio buttons hold the choice themselves, and switching one on emits chosen(). The server comes
 * from typing, from offerAddress() or from a game in the found list; only the last also sets
 * chosenGamePort_, and the other two clear it, so a port never stays behind with an address it
 * does not belong to.
 */
#include "game/views/GameTypePanel.h"

#include "game/views/Controls.h"
#include "game/views/FoundGamesList.h"
#include "gfx/BeginFace.h"
#include "gfx/PictureSet.h"
#include "platform/Lifetime.h"

namespace game {

GameTypePanel::GameTypePanel(Ui::GameArea& form, const gfx::PictureSet& pictures, platform::Announcer& announcer,
                             const platform::Lifetime& lifetime, QObject* parent)
    : QObject(parent), form_(form), foundGames_(new FoundGamesList(form, announcer, this))
{
    // The picture says "Begin"; in another language the button's name goes on its face.
    const QString word = form_.beginButton->accessibleName();
    form_.beginButton->setIcon(QPixmap::fromImage(
        word == QLatin1String("Begin") ? pictures.beginFace
                                       : gfx::BeginFace(pictures.beginFace, form_.beginButton->font()).withWord(word)));
    form_.beginButton->setIconSize(pictures.beginFace.size());
    const std::pair<QRadioButton*, Choice> choices[] = {
        {form_.singlePlayerChoice, Choice::SinglePlayer}, {form_.serverChoice, Choice::Server},
        {form_.clientChoice, Choice::Client}};
    for (const auto& [option, choice] : choices) {
        // A change of choice toggles two buttons, the old one off and the new one on. Only the one
        // switched on counts, so chosen() is emitted once.
        connect(option, &QRadioButton::toggled, this, [this, choice, &lifetime](bool checked) {
            if (!checked || lifetime.ending())
                return;
            // Only a client needs the server's address.
            form_.serverAddressPanel->setVisible(choice == Choice::Client);
            emit chosen(choice);
        });
    }
    connect(form_.beginButton, &QPushButton::clicked, this, &GameTypePanel::beginPressed);
    connect(foundGames_, &FoundGamesList::chosen, this, &GameTypePanel::offerGame);
    // The address and port are set before beginPressed(), so its slots find the joined game's
    // values.
    connect(foundGames_, &FoundGamesList::joined, this, [this](const platform::LocalGame& game) {
        offerGame(game);
        emit beginPressed();
    });
    // textEdited comes from the user's typing only, not from setText(), so offerGame() can fill in
    // the address without losing the port it sets.
    connect(form_.serverAddress, &QLineEdit::textEdited, this, [this] {
        chosenGamePort_.reset();
        foundGames_->forgetChoice();
    });
}

void GameTypePanel::choose(Choice choice)
{
    QRadioButton* option = choice == Choice::Server   ? form_.serverChoice
                           : choice == Choice::Client ? form_.clientChoice
                                                      : form_.singlePlayerChoice;
    // Goes through the same toggled handler as a click, so chosen() follows. If the option is
    // already checked, nothing is toggled and nothing is emitted.
    option->setChecked(true);
}

void GameTypePanel::focusChoice()
{
    QRadioButton* option = choice() == Choice::Server   ? form_.serverChoice
                           : choice() == Choice::Client ? form_.clientChoice
                                                        : form_.singlePlayerChoice;
    option->setFocus(Qt::OtherFocusReason);
}

GameTypePanel::Choice GameTypePanel::choice() const
{
    // Single player is the answer whenever neither of the other two is checked.
    if (form_.serverChoice->isChecked())
        return Choice::Server;
    return form_.clientChoice->isChecked() ? Choice::Client : Choice::SinglePlayer;
}

void GameTypePanel::offerAddress(const QString& address)
{
    form_.serverAddress->setText(address);
    // setText() does not emit textEdited, so the port and the list's selection have to be cleared
    // here.
    chosenGamePort_.reset();
    foundGames_->forgetChoice();
}

void GameTypePanel::offerGame(const platform::LocalGame& game)
{
    form_.serverAddress->setText(game.address);
    chosenGamePort_ = game.port;
}

QString GameTypePanel::serverAddress() const
{
    return form_.serverAddress->text();
}

void GameTypePanel::hide()
{
    form_.gameTypePanel->hide();
    // Also keeps the list from announcing games that come or go while the panel is hidden.
    foundGames_->setWanted(false);
}

} // namespace game
