/*
 * Runs the given callback on a QTimer's timeouts.
 */
#include "platform/Timer.h"

namespace platform {

Timer::Timer(int intervalMs, bool enabled, std::function<void()> onTick, QObject* parent)
    : QObject(parent), onTick_(std::move(onTick))
{
    timer_.setInterval(intervalMs);
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { onTick_(); });
    setEnabled(enabled);
}

void Timer::setEnabled(bool enabled)
{
    // QTimer::start() on a running timer begins the interval again: 900 ms into 1000, the tick
    // would come at 1900.
    if (enabled && !timer_.isActive())
        timer_.start();
    else if (!enabled)
        timer_.stop();
}

} // namespace platform
