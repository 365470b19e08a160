/*
 * Captures Qt's accessibility events and filters them for tests. Qt's update handler is a plain
 * function with no user data, so record() reaches the current ScreenReader through the file-wide
 * pointer listening. Constructing a reader turns capture on and destroying it turns it off, so
 * only one should be alive at a time. The queries return matches in order of arrival.
 */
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
    // An item (a cell) has no object of its own: the event is about its board.
    QObject* object = event->object();
    if (!object && about && about->parent())
        object = about->parent()->object();
    // Name and role are read now, so heard keeps them as they were at the event; without an
    // interface they are empty and NoRole.
    listening->heard.push_back({object, event->type(), about ? about->text(QAccessible::Name) : QString(),
                                about ? about->role() : QAccessible::NoRole});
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
    // Set before the handler and the activation, so events raised while accessibility switches on
    // are kept.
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

std::vector<QString> ScreenReader::announcements() const
{
    std::vector<QString> texts;
    for (const Heard& event : heard)
        if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
            texts.push_back(event.name);
    return texts;
}

std::vector<QString> ScreenReader::itemsAbout(const QObject* object, QAccessible::Event type) const
{
    std::vector<QString> names;
    // record() files items under their board, so the role tells them from events about the board
    // itself, which namesAbout() returns too.
    for (const Heard& event : heard)
        if (event.object == object && event.type == type && event.role == QAccessible::ListItem)
            names.push_back(event.name);
    return names;
}

} // namespace testing_support
