#include "net/ArrivalSplitter.h"

#include <optional>

#include "net/Messages.h"

namespace net {
namespace {

// Reads a text against one message form, a piece at a time. A piece that does not
// fit breaks the reading and one cut short by the end of the text leaves it
// unfinished; either way the later pieces do nothing, so a form reads as a plain
// sequence of steps.
class FormReader {
public:
    explicit FormReader(std::string_view text) : text_(text) {}

    void literal(std::string_view expected)
    {
        if (state_ != State::Reading)
            return;
        const std::string_view available = text_.substr(position_, expected.size());
        if (!expected.starts_with(available))
            state_ = State::Broken;
        else if (available.size() < expected.size())
            state_ = State::Unfinished;
        else
            position_ += expected.size();
    }

    // One or more digits, as many as there are.
    void digits()
    {
        if (state_ != State::Reading)
            return;
        const std::size_t start = position_;
        while (position_ < text_.size() && isDigit(text_[position_]))
            ++position_;
        if (position_ == start)
            state_ = atEnd() ? State::Unfinished : State::Broken;
    }

    void signedNumber()
    {
        if (nextIs('-'))
            literal("-");
        digits();
    }

    bool nextIs(char c) const { return state_ == State::Reading && !atEnd() && text_[position_] == c; }
    bool unfinished() const { return state_ == State::Unfinished; }
    // The length of the message read so far, once every piece has fitted.
    std::optional<std::size_t> length() const
    {
        return state_ == State::Reading ? std::optional(position_) : std::nullopt;
    }

private:
    enum class State { Reading, Unfinished, Broken };

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    bool atEnd() const { return position_ == text_.size(); }

    std::string_view text_;
    std::size_t position_ = 0;
    State state_ = State::Reading;
};

void commandOf(FormReader& reader, std::string_view command)
{
    reader.literal(command);
    reader.literal(":");
}

void readShot(FormReader& reader)
{
    commandOf(reader, kCommandShot);
    reader.digits();
    reader.literal(",");
    reader.digits();
}

void readRemainEntry(FormReader& reader)
{
    reader.signedNumber();
    for (int field = 2; field <= 4; ++field) {
        reader.literal(",");
        reader.signedNumber();
    }
}

void readRemain(FormReader& reader)
{
    commandOf(reader, kCommandRemain);
    readRemainEntry(reader);
    while (reader.nextIs(':')) {
        reader.literal(":");
        readRemainEntry(reader);
    }
}

// How the text at the front of the unread data stands against every form.
struct Front {
    std::optional<std::size_t> messageLength; // a whole message of this length
    bool beginning = false;                   // only the beginning of one so far
};

void consider(Front& front, const FormReader& reader)
{
    if (front.messageLength)
        return;
    front.messageLength = reader.length();
    front.beginning = front.beginning || reader.unfinished();
}

Front readFront(std::string_view text)
{
    Front front;
    for (const std::string& fixed : fixedMessages()) {
        FormReader reader(text);
        reader.literal(fixed);
        consider(front, reader);
    }

    FormReader shot(text);
    readShot(shot);
    consider(front, shot);

    // A ',' after the last entry would start a fifth field, which no form describes:
    // such text runs to the end of the arrival like any other that fits no form.
    FormReader remain(text);
    readRemain(remain);
    if (!remain.nextIs(','))
        consider(front, remain);

    for (std::string_view command : {kCommandUser, kCommandMessage}) {
        FormReader reader(text);
        commandOf(reader, command);
        if (reader.unfinished() || reader.length() == text.size())
            front.beginning = true; // no body yet: hold until its first byte
    }
    return front;
}

// The length of the message at the front of `text`, which runs to the end of the
// arrival; std::nullopt while it is only the beginning of a message.
std::optional<std::size_t> frontMessageLength(std::string_view text)
{
    const Front front = readFront(text);
    if (front.messageLength)
        return front.messageLength;
    if (front.beginning)
        return std::nullopt;
    return text.size();
}

} // namespace

std::vector<std::string> ArrivalSplitter::take(std::string_view arrival)
{
    std::string data = std::move(held_);
    held_.clear();
    data.append(arrival);

    std::vector<std::string> messages;
    std::string_view unread = data;
    while (!unread.empty()) {
        const auto length = frontMessageLength(unread);
        if (!length) {
            held_.assign(unread);
            break;
        }
        messages.emplace_back(unread.substr(0, *length));
        unread.remove_prefix(*length);
    }
    if (held_.size() > kMaxHeld) {
        messages.push_back(std::move(held_));
        held_.clear();
    }
    return messages;
}

bool ArrivalSplitter::holding() const
{
    return !held_.empty();
}

std::size_t ArrivalSplitter::heldSize() const
{
    return held_.size();
}

} // namespace net
