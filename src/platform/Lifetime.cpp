#include "platform/Lifetime.h"

#include <QCoreApplication>

namespace platform {

Lifetime::Lifetime(std::function<void()> quit) : quit_(std::move(quit)) {}

void Lifetime::endProgram()
{
    if (ending_)
        return;
    ending_ = true;
    quit_();
}

void Lifetime::quitApplication()
{
    // Every running exec(), the boxes' nested loops included, returns; a box
    // opened after this returns at once.
    QCoreApplication::exit(0);
}

} // namespace platform
