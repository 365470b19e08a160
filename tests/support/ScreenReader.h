#pragma once

#include <QAccessible>
#include <QString>
#include <vector>

namespace testing_support {

// Switches Qt's accessibility on, as a screen reader does when it connects, and
// records every event the program sends it while this object lives.
class ScreenReader {
public:
    struct Heard {
        QObject* object;        // the widget the event is about: for a cell, its board
        QAccessible::Event type;
        QString name;           // the accessible name of what it is about, when it was sent
        QAccessible::Role role; // of what it is about
    };

    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    std::vector<Heard> heard;

    // The names heard in events of one type about one widget.
    std::vector<QString> namesAbout(const QObject* object, QAccessible::Event type) const;
    // The texts announced, as notifications shown, wherever the focus was.
    std::vector<QString> announcements() const;
    // The names of the items (cells) of one widget heard in events of one type.
    std::vector<QString> itemsAbout(const QObject* object, QAccessible::Event type) const;
};

} // namespace testing_support
