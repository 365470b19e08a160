#include "platform/Announcer.h"

#include <QAccessibleWidget>

namespace platform {
namespace {

// One text said, as a screen reader sees it.
class Notification : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

QAccessibleInterface* notificationFactory(const QString&, QObject* object)
{
    auto* notification = qobject_cast<Notification*>(object);
    return notification ? new QAccessibleWidget(notification, QAccessible::Notification) : nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(notificationFactory), true);
    (void)installed;
    setObjectName("announcer");
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    for (QWidget*& notification : notifications_) {
        notification = new Notification(this);
        notification->setGeometry(0, 0, 0, 0);
        notification->hide();
    }
}

void Announcer::say(const QString& text)
{
    QWidget* notification = notifications_[std::size_t(next_)];
    next_ = (next_ + 1) % kKept;
    // Shown again, it is news again: a screen reader speaks a notification as it shows.
    notification->hide();
    notification->setAccessibleName(text);
    notification->show();
}

} // namespace platform

#include "Announcer.moc"
