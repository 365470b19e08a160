#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

// A timer control: enabling one that already runs keeps its rhythm (it does not
// restart), and disabling it drops any tick not yet delivered.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(int intervalMs, bool enabled, std::function<void()> onTick, QObject* parent = nullptr);

    void setEnabled(bool enabled);
    bool enabled() const { return timer_.isActive(); }
    int interval() const { return timer_.interval(); }
    // One tick now, as if the interval had passed: tests step animations with it.
    void tick() { onTick_(); }

private:
    QTimer timer_;
    std::function<void()> onTick_;
};

} // namespace platform
