// The chat line and the log of a network game.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "game/MainWindow.h"
#include "net/Cp1252.h"
#include "net/Messages.h"
#include "platform/Surface.h"

namespace game {

void MainWindow::txtReply_KeyPress(int keyAscii)
{
    const QString line = ui.chatInput->text();
    if (line.isEmpty() || keyAscii != 13)
        return;
    sendBytes(net::chatText(net::encodeCp1252(line.toStdU32String())));
    appendToLog("You -> " + line);
    ui.chatInput->clear();
}

void MainWindow::txtReceive_Change()
{
    ui.chatLog->moveCursor(QTextCursor::End);
}

void MainWindow::txtReceive_GotFocus()
{
    ui.radar->setFocus(); // the log is read-only: it never keeps the focus
}

} // namespace game
