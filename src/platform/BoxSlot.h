#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/Dialogs.h"

namespace platform {

// One box at a time for its holder, and what follows it run when it is
// answered: later from the event loop, or at once where a box answers as it
// opens. Emptied, the slot's box goes unanswered: what would have followed it
// never runs, whenever its answer would have come.
class BoxSlot {
public:
    explicit BoxSlot(Dialogs& dialogs) : dialogs_(dialogs) {}

    bool open() const { return openBox_ != 0; }

    void message(const QString& text, std::function<void()> then);
    void ask(const QString& text, std::function<void(bool yes)> then);
    void input(const QString& prompt, const QString& title, const QString& defaultText,
               std::function<void(const QString& typed)> then);

    // The box goes unanswered, and off the screen.
    void empty();
    // The box goes unanswered but stays on the screen, under the next one,
    // until the slot is emptied.
    void setAside();

private:
    // What follows the box numbered `number`, if it is still the one open.
    template <typename... Answer>
    std::function<void(Answer...)> whenAnswered(unsigned number, std::function<void(Answer...)> then);
    void hold(unsigned number, Box box);
    unsigned next();

    Dialogs& dialogs_;
    Box box_;
    unsigned openBox_ = 0; // the number of the box open, 0 for none
    unsigned opened_ = 0;
    std::vector<Box> setAside_;
};

} // namespace platform
