// The connection to the other program: sending messages.
#include "game/frmMain.h"
#include "net/Cp1252.h"
#include "platform/Socket.h"

namespace game {

void frmMain::sendMessage(const QString& text)
{
    const std::u32string ucs4 = text.toStdU32String();
    const std::string bytes = net::encodeCp1252(ucs4);
    ui.Winsock->sendData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

} // namespace game
