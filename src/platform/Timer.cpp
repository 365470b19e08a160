#include "platform/Timer.h"

namespace platform {

Timer::Timer(int intervalMs, bool enabled, std::function<void()> onTick, QObject* parent)
    : QObject(parent), intervalMs_(intervalMs)
{
    timer_.setInterval(intervalMs);
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, std::move(onTick));
    setEnabled(enabled);
}

void Timer::nextTickAfter(int ticks)
{
    // Setting the interval of a running timer starts it again from now.
    if (intervalMs_ * ticks != timer_.interval())
        timer_.setInterval(intervalMs_ * ticks);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled && !timer_.isActive())
        timer_.start();
    else if (!enabled) {
        timer_.stop();
        timer_.setInterval(intervalMs_);
    }
}

} // namespace platform
