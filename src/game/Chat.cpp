// The chat line and the log of a network game.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "game/Controls.h"
#include "game/MainWindow.h"
#include "platform/Announcer.h"
#include "platform/Surface.h"

namespace game {

void MainWindow::onChatKeyPress(int key)
{
    const QString line = ui->chatInput->text();
    if (line.isEmpty() || key != Qt::Key_Return)
        return;
    session_.chat(line.toStdU32String());
    appendToLog("You -> " + line);
    ui->chatInput->clear();
}

void MainWindow::showOpponentsLine(const QString& text)
{
    appendToLog(opponentName() + " -> " + text);
    // A screen reader says it wherever the focus is.
    announcer_->say(opponentName() + ": " + text);
}

void MainWindow::appendToLog(const QString& line)
{
    ui->chatLog->appendPlainText(line);
    ui->chatLog->moveCursor(QTextCursor::End);
}

void MainWindow::keepLogAtEnd()
{
    ui->chatLog->moveCursor(QTextCursor::End);
}

void MainWindow::onChatLogFocused()
{
    ui->radar->setFocus(); // the log is read-only: it never keeps the focus
}

} // namespace game
