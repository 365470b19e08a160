#include "ScreenReader.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace testing_support {
namespace {

ScreenReader* listening = nullptr;

void record(QAccessibleEvent* event)
{
    if (!listening)
        return;
    QAccessibleInterface* about = event->accessibleInterface();
    ScreenReader::Heard heard{event->object(), event->type(), about ? about->text(QAccessible::Name) : QString(), {}};
    if (event->type() == QAccessible::TextInserted)
        heard.inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    listening->heard.push_back(heard);
}

void setActive(bool active)
{
    // What the platform's accessibility bridge does when a screen reader appears.
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

} // namespace

ScreenReader::ScreenReader()
{
    listening = this;
    QAccessible::installUpdateHandler(record);
    setActive(true);
}

ScreenReader::~ScreenReader()
{
    setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    listening = nullptr;
}

std::vector<QString> ScreenReader::namesAbout(const QObject* object, QAccessible::Event type) const
{
    std::vector<QString> names;
    for (const Heard& event : heard)
        if (event.object == object && event.type == type)
            names.push_back(event.name);
    return names;
}

} // namespace testing_support
