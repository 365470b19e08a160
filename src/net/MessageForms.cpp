#include "net/MessageForms.h"

#include <array>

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

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

private:
    enum class State { Reading, Unfinished, Broken };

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

// The length of a whole "Remain" list at the front of `text`. A ',' after the last
// entry would start a fifth field, which no form describes.
std::optional<std::size_t> remainLength(std::string_view text, bool* unfinished = nullptr)
{
    FormReader reader(text);
    readRemain(reader);
    if (unfinished)
        *unfinished = reader.unfinished();
    if (reader.nextIs(','))
        return std::nullopt;
    return reader.length();
}

constexpr std::array kFreeTextCommands = {kCommandUser, kCommandMessage};
constexpr std::array kCommands = {std::string_view("Status"), kCommandUser,    kCommandShot, kCommandResult,
                                  kCommandInfo,               kCommandMessage, kCommandRemain};

} // namespace

Front readFront(std::string_view text)
{
    bool beginning = false;
    const auto whole = [](std::size_t length, bool mayGoOn = false) {
        return Front{Front::Kind::Whole, length, mayGoOn};
    };
    for (const std::string& fixed : fixedMessages()) {
        FormReader reader(text);
        reader.literal(fixed);
        if (const auto length = reader.length())
            return whole(*length);
        beginning = beginning || reader.unfinished();
    }

    FormReader shot(text);
    readShot(shot);
    if (const auto length = shot.length())
        return whole(*length);
    beginning = beginning || shot.unfinished();

    bool remainUnfinished = false;
    if (const auto length = remainLength(text, &remainUnfinished))
        return whole(*length, *length == text.size());
    beginning = beginning || remainUnfinished;

    for (std::string_view command : kFreeTextCommands) {
        FormReader reader(text);
        commandOf(reader, command);
        const auto length = reader.length();
        if (length && *length < text.size())
            return Front{Front::Kind::FreeText, *length};
        if (reader.unfinished() || length)
            beginning = true; // no body yet: hold until its first byte
    }
    return Front{beginning ? Front::Kind::Beginning : Front::Kind::Unformed};
}

std::optional<Tail> expectedTail(std::string_view text, std::size_t from, const Expected& expected)
{
    const auto endsWith = [&](std::string_view message) -> std::optional<std::size_t> {
        if (text.size() < from + 1 + message.size() || !text.ends_with(message))
            return std::nullopt;
        return text.size() - message.size();
    };
    if (expected.result) {
        for (auto outcome : {model::ShotOutcome::Miss, model::ShotOutcome::Wound, model::ShotOutcome::Dead,
                             model::ShotOutcome::Kayuk})
            if (const auto start = endsWith(resultText(outcome)))
                return Tail{*start, Expected{.result = true}};
    }
    if (expected.ready) {
        if (const auto start = endsWith(kInfoReady))
            return Tail{*start, Expected{.ready = true}};
    }
    if (expected.shot) {
        // "Shot:" digit "," digit: the sender writes one digit each.
        constexpr std::size_t kShotLength = kCommandShot.size() + 4;
        if (text.size() >= from + 1 + kShotLength) {
            const std::size_t start = text.size() - kShotLength;
            FormReader reader(text.substr(start));
            readShot(reader);
            if (reader.length() == kShotLength)
                return Tail{start, Expected{.shot = true}};
        }
    }
    if (expected.remain) {
        const std::string prefix = std::string(kCommandRemain) + ':';
        const std::size_t start = text.rfind(prefix);
        if (start != std::string_view::npos && start > from && remainLength(text.substr(start)) == text.size() - start)
            return Tail{start, Expected{.remain = true}};
    }
    return std::nullopt;
}

Opening opening(std::string_view text)
{
    for (std::string_view command : kCommands) {
        FormReader reader(text);
        commandOf(reader, command);
        if (reader.length())
            return Opening::Command;
        if (reader.unfinished())
            return Opening::Undecided;
    }
    return Opening::Other;
}

} // namespace net
