/*
 * Checks what follows a choice on the game-type panel: waiting as a server, connecting as a
 * client, or starting a single-player game at once. The tests press the window's own widgets, then
 * read the waiting line, the dots timer, the match and the recorded message boxes. The network is
 * real: tests and window share the number in fakes.port, so a test can connect to that port,
 * occupy it or leave it with nobody listening.
 */
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include "GameWindowTest.h"
#include "platform/Timer.h"

namespace {

class GameType : public testing_support::GameWindowTest {
protected:
    // The port has to be picked before the window exists, because the window reads it once as it
    // opens.
    GameType() : GameWindowTest(testing_support::onAFreePort) {}

    void choose(QRadioButton* option)
    {
        option->setChecked(true);
        ui.beginButton->click();
    }
};

} // namespace

TEST_F(GameType, ServerWaitsWithMovingDotsAndPressingAgainStartsTheDotsAfresh)
{
    choose(ui.serverChoice);
    EXPECT_EQ(window.match().mode(), match::Mode::Network);
    EXPECT_FALSE(ui.waitingStatus->isHidden());
    EXPECT_EQ(ui.waitingStatus->text(), " Waiting for client computer .");
    EXPECT_TRUE(ui.waitingDotsTimer->enabled());
    EXPECT_FALSE(ui.gameTypePanel->isHidden()) << "the panel stays usable while waiting";

    // The line already shows one dot, so four ticks give two, three, one and two. Ending on two
    // matters: the press that follows must visibly bring the line back to one.
    for (const char* dots : {" ..", " ...", " .", " .."}) {
        ui.waitingDotsTimer->tick();
        EXPECT_EQ(ui.waitingStatus->text(), QString(" Waiting for client computer") + dots);
    }
    ui.beginButton->click();
    EXPECT_EQ(ui.waitingStatus->text(), " Waiting for client computer .");

    // The system completes a connection to a listening socket, so this succeeds without the window
    // accepting it first.
    QTcpSocket knock;
    knock.connectToHost(QHostAddress::LocalHost, fakes.port);
    EXPECT_TRUE(knock.waitForConnected(2000)) << "the window listens on its port";
}

TEST_F(GameType, SinglePlayerAfterWaitingStopsListeningAndTheDots)
{
    choose(ui.serverChoice);
    choose(ui.singlePlayerChoice);
    EXPECT_TRUE(ui.waitingStatus->isHidden());
    EXPECT_FALSE(ui.waitingDotsTimer->enabled());
    EXPECT_TRUE(ui.gameTypePanel->isHidden());
    EXPECT_EQ(window.match().mode(), match::Mode::SinglePlayer);
    EXPECT_TRUE(window.match().computerFleet().allSet());

    QTcpSocket knock;
    knock.connectToHost(QHostAddress::LocalHost, fakes.port);
    EXPECT_FALSE(knock.waitForConnected(1000)) << "no longer listening";
}

TEST_F(GameType, ClientFieldOffersThisMachinesAddressEachTimeItIsChosen)
{
    ui.clientChoice->setChecked(true);
    EXPECT_FALSE(ui.serverAddressPanel->isHidden());
    const QString own = ui.serverAddress->text();
    EXPECT_FALSE(own.isEmpty());
    EXPECT_FALSE(QHostAddress(own).isNull()) << own.toStdString();
    // Another text is put in so that finding the address again proves it was filled in anew, not
    // merely left there.
    ui.serverAddress->setText("elsewhere");
    ui.singlePlayerChoice->setChecked(true);
    EXPECT_TRUE(ui.serverAddressPanel->isHidden());
    ui.clientChoice->setChecked(true);
    EXPECT_EQ(ui.serverAddress->text(), own);
    EXPECT_EQ(window.match().mode(), match::Mode::Network);
}

TEST_F(GameType, ClientWithoutAServerNameIsToldSoAndNothingStarts)
{
    ui.clientChoice->setChecked(true);
    ui.serverAddress->clear();
    ui.beginButton->click();
    EXPECT_EQ(fakes.dialogs.messages, QStringList{"Please indicate the server's IP or Host Name"});
    EXPECT_TRUE(ui.waitingStatus->isHidden());
    EXPECT_FALSE(ui.waitingDotsTimer->enabled());
}

TEST_F(GameType, PortInUseIsReportedInsteadOfWaitingForever)
{
    // The port is taken after the window opened but before Begin is pressed, which is when the
    // window tries to listen.
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::Any, fakes.port));
    choose(ui.serverChoice);
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
    EXPECT_TRUE(fakes.dialogs.messages.front().startsWith(
        QString("Cannot wait for a client on port %1").arg(fakes.port)));
    EXPECT_FALSE(ui.waitingDotsTimer->enabled());
    EXPECT_TRUE(ui.waitingStatus->isHidden());
    EXPECT_FALSE(ui.gameTypePanel->isHidden()) << "the user may choose again";
}

TEST_F(GameType, RefusedConnectionIsReportedAndTheWaitEnds)
{
    ui.clientChoice->setChecked(true);
    ui.serverAddress->setText("127.0.0.1");
    ui.beginButton->click(); // nothing listens on the port
    EXPECT_EQ(ui.waitingStatus->text(), " Waiting for reply from the server .");
    // The wait runs the event loop, through which the refusal is reported, for at most five
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fakes.dialogs.messages.isEmpty(); }, 5000));
    EXPECT_TRUE(fakes.dialogs.messages.front().startsWith(
        QString("Cannot connect to 127.0.0.1 on port %1").arg(fakes.port)))
        << fakes.dialogs.messages.front().toStdString();
    EXPECT_FALSE(ui.waitingDotsTimer->enabled());
    EXPECT_TRUE(ui.waitingStatus->isHidden());
}
