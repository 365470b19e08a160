/*
 * Passes events on to Qt and catches what a handler throws: the fault is reported, the event
 * counts as unhandled, and closing all windows is queued.
 */
#include "platform/Application.h"

#include <QTimer>
#include <cassert>
#include <cstdio>
#include <exception>
#include <utility>

namespace platform {

void Application::report(const char* what)
{
    std::fprintf(stderr, "Harrowtide: a fault of the program: %s\n", what);
    std::fflush(stderr);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& fault) {
        report(fault.what());
    } catch (...) {
        report("an unknown exception");
    }
    assert(!"a fault of the program; see the line above");
    // Further faults, such as one during the closing, queue no second closing.
    if (!std::exchange(faulted_, true))
        QTimer::singleShot(0, this, [] { closeAllWindows(); });
    return false;
}

} // namespace platform
