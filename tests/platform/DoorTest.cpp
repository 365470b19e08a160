// The door a game's client comes back through: callers that wait at once, each
// with its own limits, and the first that shows the right request comes in.
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Door.h"
#include "support/FreePort.h"

namespace {

constexpr char kEnd = '\x1e';

using testing_support::freePort;

class DoorTest : public ::testing::Test {
protected:
    void open(platform::Door::Limits limits)
    {
        door = std::make_unique<platform::Door>(limits, [](std::string_view request) { return request == "open sesame"; });
        ASSERT_TRUE(door->listen(port));
        QObject::connect(door.get(), &platform::Door::entered, door.get(),
                         [this](QTcpSocket* caller, const QByteArray& request, const QByteArray& rest) {
                             caller->setParent(nullptr); // taken over
                             inside.reset(caller);
                             heard = request;
                             after = rest;
                         });
    }

    QTcpSocket& call(const QByteArray& saying = {})
    {
        callers.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket& caller = *callers.back();
        caller.connectToHost(QHostAddress::LocalHost, port);
        EXPECT_TRUE(caller.waitForConnected(2000));
        if (!saying.isEmpty()) {
            caller.write(saying);
            caller.flush();
        }
        return caller;
    }

    static bool turnedAway(QTcpSocket& caller)
    {
        return QTest::qWaitFor([&] { return caller.state() == QAbstractSocket::UnconnectedState; }, 3000);
    }

    const quint16 port = freePort();
    std::unique_ptr<platform::Door> door;
    std::vector<std::unique_ptr<QTcpSocket>> callers;
    std::unique_ptr<QTcpSocket> inside;
    QByteArray heard, after;
};

// Strangers that hold the door open keep nobody out: the right caller comes in at
// once, with what it said after its request, and the strangers are closed then.
TEST_F(DoorTest, StrangersHoldingItKeepNobodyOut)
{
    open({.patienceMs = 5000, .requestBytes = 128, .callers = 64, .endOfMessage = kEnd});
    QTcpSocket& silent = call();
    QTcpSocket& slow = call("open ses");
    ASSERT_TRUE(QTest::qWaitFor([&] { return door->waiting() == 2; }, 2000));
    call(QByteArray("open sesame") + kEnd + "Shot:1,2" + kEnd);
    ASSERT_TRUE(QTest::qWaitFor([&] { return inside != nullptr; }, 2000));
    EXPECT_EQ(heard, "open sesame");
    EXPECT_EQ(after, QByteArray("Shot:1,2") + kEnd);
    EXPECT_TRUE(turnedAway(silent));
    EXPECT_TRUE(turnedAway(slow));
    EXPECT_EQ(door->waiting(), 0);
    EXPECT_TRUE(door->isListening()) << "for a later return";
}

// A wrong request, too many bytes without one, or a newer caller when the door is
// full: each sends away only the caller concerned.
TEST_F(DoorTest, EachCallerIsTurnedAwayByItsOwnRequestBytesOrAge)
{
    open({.patienceMs = 5000, .requestBytes = 16, .callers = 2, .endOfMessage = kEnd});
    QTcpSocket& wrong = call(QByteArray("open sesamE") + kEnd);
    EXPECT_TRUE(turnedAway(wrong));
    QTcpSocket& chatty = call(QByteArray(17, 'x'));
    EXPECT_TRUE(turnedAway(chatty));
    QTcpSocket& oldest = call();
    QTcpSocket& younger = call();
    ASSERT_TRUE(QTest::qWaitFor([&] { return door->waiting() == 2; }, 2000));
    call();
    EXPECT_TRUE(turnedAway(oldest)) << "the one waiting longest makes room";
    EXPECT_EQ(younger.state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(inside, nullptr);
}

TEST_F(DoorTest, ACallerOutOfTimeIsTurnedAway)
{
    open({.patienceMs = 200, .requestBytes = 128, .callers = 64, .endOfMessage = kEnd});
    QTcpSocket& silent = call("open");
    EXPECT_TRUE(turnedAway(silent));
    EXPECT_EQ(door->waiting(), 0);
}

} // namespace
