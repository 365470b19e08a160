// The end of a game and the next one: the score, the question, and a fresh game
// against the computer or, when both players want it, on the same connection.
#include <QLabel>
#include <QPushButton>

#include "game/BoardView.h"
#include "game/ChatPanel.h"
#include "game/Controls.h"
#include "game/GameTypePanel.h"
#include "game/MainWindow.h"
#include "game/RadarView.h"
#include "game/ScoreBoard.h"
#include "game/ShipChooser.h"
#include "game/StatusLine.h"
#include "platform/Announcer.h"
#include "platform/Dialogs.h"
#include "platform/Surface.h"

namespace game {

void MainWindow::endOfGame(bool won)
{
    stage_.ended = true;
    openFire(false);
    score_->record(won);
    const QString summary = score_->summary(opponentName(), match_->shotsFired(), match_->hits());
    const bool network = match_->mode() == match::Mode::Network;
    if (network && !session_.rematchPossible()) {
        // A peer that knows no second game: the loser closes and the winner
        // waits for that, as at the end of every game with it.
        message(summary);
        if (!won)
            endProgram();
        return;
    }
    if (!services_.dialogs.ask(summary + "\r\n\r\nPlay again?") || ending()) {
        endProgram();
        return;
    }
    if (!network || session_.offerRematch()) {
        newGame();
        return;
    }
    status_->wait(StatusLine::Where::StatusLine, " Waiting for " + opponentName() + "'s answer");
}

void MainWindow::newGame()
{
    auto next = std::make_unique<match::Match>(services_.random);
    if (match_->mode() == match::Mode::SinglePlayer) {
        next->startAgainstComputer(); // a new computer fleet
    } else {
        next->setMode(match::Mode::Network);
        next->setOpponentName(match_->opponentName());
        session_.newGame(*next);
    }
    match_ = std::move(next);
    stage_ = {};
    ownBoard_->newGame();
    opponentBoard_->newGame();
    status_->clear();
    radar_->hide();
    chat_->hide();
    ui->bigShip->hide();
    ui->opponentBoardPanel->hide();
    ui->ownBoard->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    ui->startButton->setEnabled(false);
    for (int length = 1; length <= 4; ++length)
        chooser_->showShipsLeft(length, match_->shipsLeft(length), false);
    chooser_->chooseFirst();
    announcer_->say("A new game: place your fleet");
    showPlacement();
}

void MainWindow::showPlacement()
{
    ui->shipChooser->show();
    ui->statusLine->show();
    ui->startButton->show();
    gameType_->hide();
    ui->ownBoardPanel->show();
    drawField();
    focusOwnBoardForPlacement();
}

} // namespace game
