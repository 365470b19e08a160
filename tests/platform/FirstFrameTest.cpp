/*
 * Checks that work given to platform::afterFirstFrame waits for the window's first paint and runs
 * a single time. The window counts its paints and the callback notes that count as it runs. The
 * test processes events by hand before showing the window, after showing it and after a second
 * paint.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "platform/FirstFrame.h"

namespace {

class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Processes events until `done` holds, for five seconds at the most.
void processEventsUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

TEST(FirstFrame, WorkWaitsUntilTheFirstFrameIsPaintedAndRunsOnce)
{
    CountingWindow window;
    window.resize(60, 40);
    int runs = 0;
    int paintsAtRun = 0;
    platform::afterFirstFrame(window, [&] {
        ++runs;
        paintsAtRun = window.paints;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "not shown yet";

    window.show();
    processEventsUntil([&] { return runs > 0; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(paintsAtRun, 1) << "right after the first frame";

    // A second paint gives the work its chance to run again; the further round of events delivers
    // what that paint may have queued.
    window.update();
    processEventsUntil([&] { return window.paints > 1; });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}
