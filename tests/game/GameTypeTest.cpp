#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include "WindowDriver.h"
#include "platform/Timer.h"
#include "support/FakeServices.h"

namespace {

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class GameType : public ::testing::Test {
protected:
    GameType() { window.port = freePort(); }

    void choose(QRadioButton* option)
    {
        option->setChecked(true);
        window.onBeginClicked();
    }

    testing_support::FakeServices fakes;
    game::MainWindow window{fakes.services()};
};

} // namespace

TEST_F(GameType, ServerWaitsWithMovingDotsAndPressingAgainStartsTheDotsAfresh)
{
    choose(window.ui.serverChoice);
    EXPECT_EQ(window.gameType, 2);
    EXPECT_FALSE(window.ui.waitingStatus->isHidden());
    EXPECT_EQ(window.ui.waitingStatus->text(), " Waiting for client computer .");
    EXPECT_TRUE(window.ui.waitingDotsTimer->enabled());
    EXPECT_FALSE(window.ui.gameTypePanel->isHidden()) << "the panel stays usable while waiting";

    for (const char* dots : {" ..", " ...", " .", " .."}) {
        window.onWaitingDotsTick();
        EXPECT_EQ(window.ui.waitingStatus->text(), QString(" Waiting for client computer") + dots);
    }
    window.onBeginClicked();
    EXPECT_EQ(window.ui.waitingStatus->text(), " Waiting for client computer .");

    QTcpSocket knock;
    knock.connectToHost(QHostAddress::LocalHost, window.port);
    EXPECT_TRUE(knock.waitForConnected(2000)) << "the window listens on its port";
}

TEST_F(GameType, SinglePlayerAfterWaitingStopsListeningAndTheDots)
{
    choose(window.ui.serverChoice);
    choose(window.ui.singlePlayerChoice);
    EXPECT_TRUE(window.ui.waitingStatus->isHidden());
    EXPECT_FALSE(window.ui.waitingDotsTimer->enabled());
    EXPECT_TRUE(window.ui.gameTypePanel->isHidden());
    EXPECT_EQ(window.gameType, 1);
    EXPECT_TRUE(window.computerShips.allSet());

    QTcpSocket knock;
    knock.connectToHost(QHostAddress::LocalHost, window.port);
    EXPECT_FALSE(knock.waitForConnected(1000)) << "no longer listening";
}

TEST_F(GameType, ClientFieldOffersThisMachinesAddressEachTimeItIsChosen)
{
    window.ui.clientChoice->setChecked(true);
    EXPECT_FALSE(window.ui.serverAddressPanel->isHidden());
    const QString own = window.ui.serverAddress->text();
    EXPECT_FALSE(own.isEmpty());
    EXPECT_FALSE(QHostAddress(own).isNull()) << own.toStdString();
    window.ui.serverAddress->setText("elsewhere");
    window.ui.singlePlayerChoice->setChecked(true);
    EXPECT_TRUE(window.ui.serverAddressPanel->isHidden());
    window.ui.clientChoice->setChecked(true);
    EXPECT_EQ(window.ui.serverAddress->text(), own);
    EXPECT_EQ(window.gameType, 2);
}

TEST_F(GameType, ClientWithoutAServerNameIsToldSoAndNothingStarts)
{
    window.ui.clientChoice->setChecked(true);
    window.ui.serverAddress->clear();
    window.onBeginClicked();
    EXPECT_EQ(fakes.dialogs.messages, QStringList{"Please indicate the server's IP or Host Name"});
    EXPECT_TRUE(window.ui.waitingStatus->isHidden());
    EXPECT_FALSE(window.ui.waitingDotsTimer->enabled());
}

TEST_F(GameType, PortInUseIsReportedInsteadOfWaitingForever)
{
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::Any, window.port));
    choose(window.ui.serverChoice);
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
    EXPECT_TRUE(fakes.dialogs.messages.front().startsWith(
        QString("Cannot wait for a client on port %1").arg(window.port)));
    EXPECT_FALSE(window.ui.waitingDotsTimer->enabled());
    EXPECT_TRUE(window.ui.waitingStatus->isHidden());
    EXPECT_FALSE(window.ui.gameTypePanel->isHidden()) << "the user may choose again";
}

TEST_F(GameType, RefusedConnectionIsReportedAndTheWaitEnds)
{
    window.ui.clientChoice->setChecked(true);
    window.ui.serverAddress->setText("127.0.0.1");
    window.onBeginClicked(); // nothing listens on the port
    EXPECT_EQ(window.ui.waitingStatus->text(), " Waiting for reply from the server .");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fakes.dialogs.messages.isEmpty(); }, 5000));
    EXPECT_TRUE(fakes.dialogs.messages.front().startsWith(
        QString("Cannot connect to 127.0.0.1 on port %1").arg(window.port)))
        << fakes.dialogs.messages.front().toStdString();
    EXPECT_FALSE(window.ui.waitingDotsTimer->enabled());
    EXPECT_TRUE(window.ui.waitingStatus->isHidden());
}
