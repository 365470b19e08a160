/*
 * Passes a game's events one at a time to show_, stopping while a box is open and going on from
 * the box's answer. append and showNext fill opposite ends of waiting_, and showing_ keeps a
 * nested call from starting a second loop. Nothing here resets dropped_, so a dropped queue
 * ignores later events.
 */
#include "game/EventQueue.h"

namespace game {

void EventQueue::append(const match::Events& events)
{
    if (dropped_)
        return;
    waiting_.insert(waiting_.end(), events.begin(), events.end());
    showWaiting();
}

void EventQueue::showNext(const match::Events& events)
{
    if (dropped_)
        return;
    // The range keeps its own order: A, B put before a waiting C gives A, B, C.
    waiting_.insert(waiting_.begin(), events.begin(), events.end());
    showWaiting();
}

void EventQueue::showWaiting()
{
    // A box answered as it opens brings us back here from within the loop
    // below, which goes on by itself.
    if (showing_)
        return;
    showing_ = true;
    while (!dropped_ && !box_.open() && !waiting_.empty()) {
        // Taken off the queue before show_ runs, since show_ may lead to showNext, which inserts
        // at the front; popping afterwards would remove the wrong event.
        const match::Event event = std::move(waiting_.front());
        waiting_.pop_front();
        show_(event);
    }
    showing_ = false;
}

template <typename... Answer>
std::function<void(Answer...)> EventQueue::andGoOn(std::function<void(Answer...)> then)
{
    return [this, then = std::move(then)](Answer... answer) {
        then(answer...);
        showWaiting();
    };
}

void EventQueue::message(const QString& text, std::function<void()> then)
{
    box_.message(text, andGoOn(std::move(then)));
}

void EventQueue::ask(const QString& text, std::function<void(bool yes)> then)
{
    box_.ask(text, andGoOn(std::move(then)));
}

void EventQueue::input(const QString& prompt, const QString& title, const QString& defaultText,
                       std::function<void(const QString& typed)> then)
{
    box_.input(prompt, title, defaultText, andGoOn(std::move(then)));
}

void EventQueue::interrupt()
{
    waiting_.clear();
    box_.setAside();
}

void EventQueue::drop()
{
    dropped_ = true;
    waiting_.clear();
    box_.empty();
}

} // namespace game
