// The connection to the other program: accepting or making it, the two status
// messages, the names, reading every arrival, and the end when the peer goes.
#include <QLabel>
#include <QPushButton>

#include "game/frmMain.h"
#include "net/Cp1252.h"
#include "net/Messages.h"
#include "platform/Dialogs.h"
#include "platform/Socket.h"
#include "platform/Surface.h"
#include "platform/Timer.h"
#include "platform/UserName.h"

namespace game {

void frmMain::sendBytes(std::string_view bytes)
{
    ui.Winsock->sendData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void frmMain::Winsock_ConnectionRequest(qintptr requestID)
{
    ui.Winsock->close(); // no more listening: a second client is never taken
    ui.Winsock->accept(requestID);
    isServer = true;
}

void frmMain::Winsock_Connect()
{
    ui.timer1->setEnabled(false);
    ui.lblStatus->hide();
    sendBytes(net::kStatusConnected);
    ui.frameType->hide();
    ui.frameField1->show();
    drawField();
    ui.Frame1->show();
    ui.lblState->show();
    ui.Command5->show();
}

void frmMain::Winsock_DataArrival()
{
    // Bytes that come while a box of an earlier message is open are taken in by the
    // socket without a new arrival event, so read until nothing more is waiting.
    for (QByteArray data = ui.Winsock->getData(); !data.isEmpty() && !ending(); data = ui.Winsock->getData())
        receive(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
}

void frmMain::receive(std::string_view bytes)
{
    for (std::string& message : splitter_.take(bytes))
        inbox_.push_back(std::move(message));
    // Handled one after another in their order; bytes taken in while a box of an
    // earlier message is open join the same queue behind it.
    while (!inbox_.empty() && !ending()) {
        const std::string message = std::move(inbox_.front());
        inbox_.pop_front();
        // The status texts belong to the handshake only: later, a peer cannot make
        // us ask for the name again or wipe the board with them.
        const bool handshaking = !introduced;
        if (handshaking && isServer && message == net::kStatusConnected) {
            ui.timer1->setEnabled(false);
            ui.Frame1->show();
            ui.lblState->show();
            ui.Command5->show();
            ui.lblStatus->hide();
            sendBytes(net::kStatusGotit);
            introduceOurselves();
        } else if (handshaking && !isServer && message == net::kStatusGotit) {
            introduceOurselves();
        } else {
            parse(message);
        }
    }
}

void frmMain::introduceOurselves()
{
    introduced = true;
    const QString name = askName();
    if (ending())
        return;
    sendBytes(net::userText(net::encodeCp1252(name.toStdU32String())));
    drawField();
    ui.frameType->hide();
}

QString frmMain::askName()
{
    QString name;
    while (name.isEmpty() && !ending())
        name = services_.dialogs.input("Please enter your name:", "Enter Name", GetUser());
    return name;
}

QString frmMain::GetUser() const
{
    return QString::fromStdString(platform::fitUserName(services_.userName()));
}

void frmMain::Winsock_Close()
{
    message(opponentName + " has quit his game!");
    endProgram();
}

} // namespace game
