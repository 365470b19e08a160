// The chat line and the log of a network game.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "game/frmMain.h"
#include "net/Cp1252.h"
#include "net/Messages.h"
#include "platform/Surface.h"

namespace game {

void frmMain::txtReply_KeyPress(int keyAscii)
{
    const QString line = ui.txtReply->text();
    if (line.isEmpty() || keyAscii != 13)
        return;
    sendBytes(net::chatText(net::encodeCp1252(line.toStdU32String())));
    appendToLog("You -> " + line);
    ui.txtReply->clear();
}

void frmMain::txtReceive_Change()
{
    ui.txtReceive->moveCursor(QTextCursor::End);
}

void frmMain::txtReceive_GotFocus()
{
    ui.radarPic->setFocus(); // the log is read-only: it never keeps the focus
}

} // namespace game
