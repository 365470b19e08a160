// What the other program's messages look like on screen, once the network session
// has decided what they mean: its name, readiness, shots, the answers to our shots,
// chat lines and the end of the game.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <stdexcept>

#include "game/BoardView.h"
#include "game/ChatPanel.h"
#include "game/Controls.h"
#include "game/MainWindow.h"
#include "game/StatusLine.h"
#include "platform/Surface.h"

namespace game {

void MainWindow::showReaction(const match::Reaction& reaction)
{
    using namespace match::reaction;
    struct Shower {
        MainWindow& w;
        void operator()(const Ignored&) {}
        void operator()(const ClientArrived&)
        {
            w.status_->stopWaiting();
            w.ui->shipChooser->show();
            w.ui->statusLine->show();
            w.ui->startButton->show();
            w.introduceOurselves();
        }
        void operator()(const ServerAnswered&) { w.introduceOurselves(); }
        void operator()(const PeerJoined& joined) { w.showPeerJoined(QString::fromStdU32String(joined.name)); }
        void operator()(const OpponentFired& shot) { w.showOpponentsShot(shot); }
        void operator()(const ShotAnswered& answer) { w.showAnswer(answer); }
        void operator()(const OpponentReady&) { w.showOpponentReady(); }
        void operator()(const PlayBegins&) { w.showPlayBegins(); }
        void operator()(const TurnPassed&) { w.showTurn(); }
        void operator()(const ChatLine& line)
        {
            w.chat_->showOpponentsLine(w.opponentName(), QString::fromStdU32String(line.text));
        }
        void operator()(const RematchAgreed&) { w.newGame(); }
        void operator()(const Defeated& defeat) { w.defeat(defeat.survivors); }
    };
    try {
        std::visit(Shower{*this}, reaction);
    } catch (const std::out_of_range&) {
        // A burning-cell table already full: what was done stays done.
        defeat();
    }
}

void MainWindow::defeat(const std::vector<model::Ship>& survivors)
{
    for (const model::Ship& ship : survivors)
        opponentBoard_->drawShip(ship);
    message("You have been defeated by " + opponentName() + "\r\nYou Suck!");
    if (ending())
        return;
    // A defeat by the rules counts; a broken message ends the program as one.
    if (session_.over() && !stage_.ended)
        endOfGame(false);
    else
        endProgram();
}

void MainWindow::showPeerJoined(const QString& name)
{
    message(name + " has joined the game!");
    if (ending())
        return;
    gameType_->hide();
    ui->ownBoardPanel->show();
    drawField();
    drawShips(); // ships placed before the name arrived stay on screen
    focusOwnBoardForPlacement();
}

void MainWindow::showOpponentsShot(const match::reaction::OpponentFired& shot)
{
    if (shot.outcome == model::ShotOutcome::Miss)
        ownBoard_->markMiss(shot.cell);
    else
        startBurning(shot.cell);
    sayShotAtUser(shot.cell, shot.outcome);
    if (shot.outcome != model::ShotOutcome::Kayuk)
        showTurn(); // after our last ship, the game is over: no move, the winner's list is on its way
    ownBoard_->refresh();
}

void MainWindow::showAnswer(const match::reaction::ShotAnswered& answer)
{
    showAnswerToScreenReader(answer.cell);
    if (answer.outcome == model::ShotOutcome::Miss) {
        opponentBoard_->splash(answer.cell);
        play("miss.wav");
        return;
    }
    const bool sunk = answer.outcome != model::ShotOutcome::Wound;
    opponentBoard_->explode(answer.cell, sunk);
    play("bang.wav");
    if (!sunk)
        return;
    message("You sunk " + opponentName() + "'s ship");
    if (answer.outcome != model::ShotOutcome::Kayuk || ending())
        return;
    message("You have defeated " + opponentName() + "\r\nGreat Job!");
    if (!ending())
        endOfGame(true);
}

void MainWindow::showOpponentReady()
{
    status_->wait(StatusLine::Where::StatusLine, " " + opponentName() + " is ready to play!");
}

void MainWindow::showPlayBegins()
{
    status_->stopWaiting();
    showTurn();
}

} // namespace game
