#include "platform/FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace platform {
namespace {

// Watches the window for its first paint. The window's paint and the flush of
// the frame to the screen happen in one go, so a call queued from the paint
// runs after the frame is out.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> then) : QObject(&window), then_(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(then_), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then)
{
    new FirstPaintWatch(window, std::move(then));
}

} // namespace platform
