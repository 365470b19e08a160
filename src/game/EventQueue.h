#pragma once

#include <QString>
#include <deque>
#include <functional>

#include "match/Event.h"
#include "platform/BoxSlot.h"

namespace game {

// The events of a game that the window has not shown yet, in their order, and
// the one box open among them: an event waits until the box before it has been
// answered. The core takes each message of the peer's as it comes, whatever box
// is open, and its events wait here. Dropped, nothing more is shown and the box
// open goes unanswered.
class EventQueue {
public:
    using Show = std::function<void(const match::Event&)>;

    EventQueue(platform::Dialogs& dialogs, Show show) : box_(dialogs), show_(std::move(show)) {}

    // Behind everything waiting.
    void append(const match::Events& events);
    // Before everything waiting: what follows the event being shown, or a box
    // just answered.
    void showNext(const match::Events& events);

    // A box among the events: those behind it wait until it is answered, and
    // then what follows it runs first.
    void message(const QString& text, std::function<void()> then = [] {});
    void ask(const QString& text, std::function<void(bool yes)> then);
    void input(const QString& prompt, const QString& title, const QString& defaultText,
               std::function<void(const QString& typed)> then);

    // The news that ends the game comes before anything waiting: nothing that
    // waits is shown, and the box open stays unanswered under the next one.
    void interrupt();
    // The game has ended: nothing more is shown, the box open goes.
    void drop();

private:
    void showWaiting();
    // What follows a box, and then the events that waited behind it.
    template <typename... Answer>
    std::function<void(Answer...)> andGoOn(std::function<void(Answer...)> then);

    platform::BoxSlot box_;
    Show show_;
    std::deque<match::Event> waiting_;
    bool showing_ = false;
    bool dropped_ = false;
};

} // namespace game
