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

namespace {

// The length of a message of an expected kind at the front of `text`.
std::optional<std::size_t> expectedAt(std::string_view text, const Expected& expected)
{
    static const std::array kResults = {resultText(model::ShotOutcome::Miss), resultText(model::ShotOutcome::Wound),
                                        resultText(model::ShotOutcome::Dead), resultText(model::ShotOutcome::FleetSunk)};
    if (expected.result)
        for (const std::string& result : kResults)
            if (text.starts_with(result))
                return result.size();
    if (expected.ready && text.starts_with(kInfoReady))
        return kInfoReady.size();
    if (expected.shot) {
        // "Shot:" digit "," digit: the sender writes one digit each.
        constexpr std::size_t kShotLength = kCommandShot.size() + 4;
        FormReader reader(text.substr(0, kShotLength));
        readShot(reader);
        if (reader.length() == kShotLength && (text.size() == kShotLength || !FormReader::isDigit(text[kShotLength])))
            return kShotLength;
    }
    if (expected.remain) {
        if (const auto length = remainLength(text))
            return length;
    }
    return std::nullopt;
}

} // namespace

std::optional<Split> expectedSplit(std::string_view text, std::size_t bodyStart, const Expected& expected)
{
    // Every message it looks for begins with one of these letters: a cheap first look.
    const std::string_view initials = "RIS";
    for (std::size_t start = bodyStart + 1; start < text.size(); ++start) {
        if (initials.find(text[start]) == std::string_view::npos)
            continue;
        const auto length = expectedAt(text.substr(start), expected);
        if (!length)
            continue;
        const std::string_view after = text.substr(start + *length);
        if (after.empty())
            return Split{start, false};
        switch (readFront(after).kind) {
        case Front::Kind::Whole:
        case Front::Kind::FreeText: return Split{start, true};
        case Front::Kind::Beginning: return Split{start, false};
        case Front::Kind::Unformed: break;
        }
    }
    return std::nullopt;
}

} // namespace net
