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
        QObject* object;        // the widget the event is about
        QAccessible::Event type;
        QString name;           // the accessible name of what it is about, when it was sent
        QString inserted;       // for text inserted
    };

    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    std::vector<Heard> heard;

    // The names heard in events of one type about one widget.
    std::vector<QString> namesAbout(const QObject* object, QAccessible::Event type) const;
};

} // namespace testing_support
