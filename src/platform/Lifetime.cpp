/*
 * Runs the given quit function at the first endProgram() and ignores later calls.
 */
#include "platform/Lifetime.h"

#include <QCoreApplication>

namespace platform {

Lifetime::Lifetime(std::function<void()> quit) : quit_(std::move(quit)) {}

void Lifetime::endProgram()
{
    if (ending_)
        return;
    // Set before the call, so that a quit_ leading back here returns at once.
    ending_ = true;
    quit_();
}

void Lifetime::quitApplication()
{
    QCoreApplication::exit(0);
}

} // namespace platform
