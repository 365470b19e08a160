#pragma once

#include <QString>
#include <QWidget>
#include <array>

namespace platform {

// Says a short text to a screen reader wherever the focus is: the answer to a
// shot, the opponent's move, a new status, a chat line. Each text appears as a
// notification, which screen readers speak as it shows. Nothing is drawn: the
// notifications have no size. A few are kept in turn, so that texts said one
// right after another are each read as they were, not as the latest.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void say(const QString& text);

    static constexpr int kKept = 4;

private:
    std::array<QWidget*, kKept> notifications_{};
    int next_ = 0;
};

} // namespace platform
