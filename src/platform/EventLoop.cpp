/*
 * Sets an environment variable that steers Qt's choice of event loop, unless already set.
 */
#include "platform/EventLoop.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

void useQtsOwnEventLoop()
{
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", QByteArrayLiteral("1"));
}

} // namespace platform
