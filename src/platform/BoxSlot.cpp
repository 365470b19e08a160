/*
 * Numbers each box and lets an answer through only while its number is still the open one. The
 * number is taken before the dialog is opened, because the answer may come during that very call;
 * hold() then keeps the box only if it is still unanswered.
 */
#include "platform/BoxSlot.h"

#include <cassert>
#include <utility>

namespace platform {

unsigned BoxSlot::next()
{
    assert(!open() && "one box at a time");
    // Counted up before use, so the first box is 1 and 0 stays free to mean none.
    openBox_ = ++opened_;
    return openBox_;
}

template <typename... Answer>
std::function<void(Answer...)> BoxSlot::whenAnswered(unsigned number, std::function<void(Answer...)> then)
{
    return [this, number, then = std::move(then)](Answer... answer) {
        if (openBox_ != number)
            return; // emptied or set aside meanwhile
        // The slot is freed before `then` runs, so that `then` may open the next box; the answered
        // one is held here until it returns.
        openBox_ = 0;
        const Box answered = std::move(box_);
        then(answer...);
    };
}

void BoxSlot::hold(unsigned number, Box box)
{
    // A box answered as it opened has run what follows it already.
    if (openBox_ == number)
        box_ = std::move(box);
}

void BoxSlot::message(const QString& text, std::function<void()> then)
{
    const unsigned number = next();
    hold(number, dialogs_.message(text, whenAnswered(number, std::move(then))));
}

void BoxSlot::ask(const QString& text, std::function<void(bool yes)> then)
{
    const unsigned number = next();
    hold(number, dialogs_.ask(text, whenAnswered(number, std::move(then))));
}

void BoxSlot::input(const QString& prompt, const QString& title, const QString& defaultText,
                    std::function<void(const QString& typed)> then)
{
    const unsigned number = next();
    hold(number, dialogs_.input(prompt, title, defaultText, whenAnswered(number, std::move(then))));
}

void BoxSlot::empty()
{
    openBox_ = 0;
    box_.reset();
    setAside_.clear();
}

void BoxSlot::setAside()
{
    // If box 1 is set aside and box 2 opened, a late answer to 1 finds 2 open and does nothing.
    openBox_ = 0;
    if (box_)
        setAside_.push_back(std::move(box_));
}

} // namespace platform
