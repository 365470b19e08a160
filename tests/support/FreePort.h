#pragma once

#include <QHostAddress>
#include <QTcpServer>

namespace testing_support {

// A port on loopback that nothing listens on right now.
inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace testing_support
