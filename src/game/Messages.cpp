// What the other program says: its name, readiness, shots, the answers to our
// shots, chat lines and, at the end, where its surviving ships were. Everything
// here comes from the peer and is checked before it touches a board.
#include <QLabel>
#include <QPlainTextEdit>
#include <stdexcept>

#include "game/MainWindow.h"
#include "model/Shot.h"
#include "net/Cp1252.h"
#include "net/Decode.h"
#include "net/Messages.h"
#include "gfx/ShipDrawing.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace game {
namespace {

QString peerText(std::string_view bytes)
{
    return QString::fromStdU32String(net::decodeCp1252(bytes));
}

} // namespace

void MainWindow::parse(const std::string& info)
{
    const auto message = net::splitCommand(info);
    if (!message) {
        defeat();
        return;
    }
    try {
        if (message->command == net::kCommandUser)
            handleUser(message->body);
        else if (message->command == net::kCommandShot)
            handleShot(message->body);
        else if (message->command == net::kCommandResult)
            handleResult(message->body);
        else if (message->command == net::kCommandInfo)
            handleInfo(message->body);
        else if (message->command == net::kCommandMessage)
            handleMessage(message->body);
        else if (message->command == net::kCommandRemain)
            handleRemain(message->body);
    } catch (const std::out_of_range&) {
        // A burning-cell table already full: what was done stays done.
        defeat();
    }
}

void MainWindow::defeat()
{
    message("You have been defeated by " + opponentName + "\r\nYou Suck!");
    endProgram();
}

void MainWindow::handleUser(std::string_view body)
{
    const QString name = peerText(body);
    message(name + " has joined the game!");
    if (ending())
        return;
    opponentName = name;
    ui.gameTypePanel->hide();
    ui.ownBoardPanel->show();
    drawField();
    drawShips(); // ships placed before the name arrived stay on screen
}

void MainWindow::handleShot(std::string_view body)
{
    if (!inPlay || !opponentTurn)
        return; // not the opponent's move: a shot out of turn is not answered
    const auto cell = net::parseShot(body);
    if (!cell) {
        defeat();
        return;
    }
    anyShotFired = true;
    const model::ShotReport report = model::applyShot(playerGrid, playerShips, cell->x, cell->y);
    const bool hit = report.outcome != model::ShotOutcome::Miss;
    if (!hit)
        gfx::putCell(ui.ownBoard->image(), cell->x, cell->y, pictures.waterMiss);
    sendBytes(net::resultText(report.outcome));
    lost = report.outcome == model::ShotOutcome::Kayuk;
    if (hit)
        startBurning(cell->x, cell->y);
    changeTurn();
    ui.ownBoard->refresh();
}

void MainWindow::handleResult(std::string_view word)
{
    if (!awaitingResult)
        return; // an answer to no shot of ours
    const auto outcome = net::parseResult(word);
    if (!outcome)
        return;
    awaitingResult = false;
    if (*outcome == model::ShotOutcome::Miss) {
        shotAnimations.splash(shotX, shotY);
        ui.splashTimer->setEnabled(true);
        play("miss.wav");
        return;
    }
    const bool sunk = *outcome != model::ShotOutcome::Wound;
    shotAnimations.explode(shotX, shotY, sunk);
    ui.explosionTimer->setEnabled(true);
    if (*outcome == model::ShotOutcome::Kayuk)
        sendBytes(net::remainText(playerShips));
    play("bang.wav");
    if (!sunk)
        return;
    message("You sunk " + opponentName + "'s ship");
    if (*outcome == model::ShotOutcome::Kayuk && !ending())
        message("You have defeated " + opponentName + "\r\nGreat Job!");
}

void MainWindow::handleInfo(std::string_view body)
{
    if (body == net::kTiebreakBody) {
        // Both sides pressed Start before either heard the other, and each gave
        // the first move away; the client's notice lets the server take it.
        if (isServer && inPlay && !playerTurn && !anyShotFired)
            changeTurn();
        return;
    }
    if (body != net::kReadyBody)
        return;
    opponentTurn = true;
    if (!playerTurn) {
        statusMessage = " " + opponentName + " is ready to play!";
        ui.statusLine->setText(statusMessage + " .");
        ui.waitingDotsTimer->setEnabled(true);
        return;
    }
    ui.waitingDotsTimer->setEnabled(false);
    playerTurn = true;
    opponentTurn = false;
    ui.opponentBoard->setEnabled(true);
    inPlay = true;
    changeTurn();
    if (!isServer)
        sendBytes(net::kInfoTiebreak);
}

void MainWindow::handleMessage(std::string_view body)
{
    appendToLog(opponentName + " -> " + peerText(body));
}

void MainWindow::appendToLog(const QString& line)
{
    ui.chatLog->appendPlainText(line);
    ui.chatLog->moveCursor(QTextCursor::End);
}

void MainWindow::handleRemain(std::string_view body)
{
    if (!lost)
        return; // only the answer to our own defeat ends the game this way
    const net::RemainList remain = net::parseRemain(body);
    model::shipClass scratch;
    for (const net::RemainEntry& entry : remain.entries) {
        scratch.setValues(entry.headX, entry.headY, entry.length, entry.direction);
        drawOnOpponentBoard(scratch);
    }
    defeat();
}

} // namespace game
