// A farewell on a connection of its own: sent without holding up the event
// loop, whole, then closed; and given up on when nobody answers.
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "platform/Socket.h"

namespace {

const QByteArray kFarewell = "Info:Resume:0123456789abcdef0123456789abcdef,7\x1eInfo:Bye\x1e";

TEST(SendOnce, LeavesTheWaitingToTheEventLoopAndSendsTheBytesWhole)
{
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
    platform::Socket::sendOnce("127.0.0.1", listener.serverPort(), kFarewell);

    // No event loop has run since: nothing can have been written yet.
    ASSERT_TRUE(listener.waitForNewConnection(2000));
    std::unique_ptr<QTcpSocket> accepted(listener.nextPendingConnection());
    EXPECT_FALSE(accepted->waitForReadyRead(200)) << "the bytes went out before the call returned";

    QByteArray heard;
    const bool closed = QTest::qWaitFor([&] {
        heard += accepted->readAll();
        return accepted->state() == QAbstractSocket::UnconnectedState;
    }, 3000);
    heard += accepted->readAll();
    EXPECT_EQ(heard, kFarewell);
    EXPECT_TRUE(closed) << "the farewell closes its side";

    QElapsedTimer finishing;
    finishing.start();
    platform::Socket::finishClosing();
    EXPECT_LT(finishing.elapsed(), platform::Socket::kLingerMs) << "nothing left to wait for";
}

TEST(SendOnce, ToAPortNobodyListensOnIsGivenUpAtOnce)
{
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    QElapsedTimer sending;
    sending.start();
    platform::Socket::sendOnce("127.0.0.1", port, kFarewell);
    platform::Socket::finishClosing();
    EXPECT_LT(sending.elapsed(), platform::Socket::kFarewellConnectMs) << "the refusal ends it";
}

} // namespace
