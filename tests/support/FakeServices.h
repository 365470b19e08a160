#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QtPrinters.h"
#include "game/Services.h"
#include "platform/Dialogs.h"
#include "platform/Lifetime.h"
#include "platform/Random.h"
#include "platform/Sound.h"

namespace testing_support {

// Records every box; answers input boxes and questions from a script. A box is
// answered as it opens, after an optional hook that runs while it is open; with
// holdBoxes set, it stays open until the test answers it, as a player would
// later, while the program goes on.
class ScriptedDialogs final : public platform::Dialogs {
public:
    platform::Box message(const QString& text, std::function<void()> closed) override
    {
        messages.push_back(text);
        return opened(text, true, std::move(closed));
    }
    platform::Box input(const QString& prompt, const QString& title, const QString& defaultText,
                        std::function<void(const QString&)> answered) override
    {
        prompts.push_back(prompt + "|" + title + "|" + defaultText);
        return opened(prompt, false, [this, answered = std::move(answered)] {
            if (answers.empty())
                return answered(whenScriptEnds);
            const QString answer = answers.front();
            answers.pop_front();
            answered(answer);
        });
    }
    platform::Box ask(const QString& text, std::function<void(bool)> answered) override
    {
        questions.push_back(text);
        return opened(text, true, [this, answered = std::move(answered)] {
            if (replies.empty())
                return answered(false); // No, as closing the box gives
            const bool reply = replies.front();
            replies.pop_front();
            answered(reply);
        });
    }
    void tell(const QString& text) override
    {
        messages.push_back(text);
        if (whileOpen)
            whileOpen(text);
    }
    void tellAboutQt() override { tell("About Qt"); }

    // With holdBoxes: the texts of the boxes open, oldest first; the newest
    // answered (from the script, as it stands then).
    QStringList openBoxes() const
    {
        QStringList texts;
        for (const Held& box : held_)
            if (*box.open)
                texts.push_back(box.text);
        return texts;
    }
    void answerNewest()
    {
        while (!held_.empty() && !*held_.back().open)
            held_.pop_back();
        if (held_.empty())
            return;
        Held box = std::move(held_.back());
        held_.pop_back();
        *box.open = false;
        box.answer();
    }

    QStringList messages;
    QStringList prompts;
    QStringList questions;
    std::deque<QString> answers;
    QString whenScriptEnds; // the answer after the script: empty, as Cancel gives
    std::deque<bool> replies;
    std::function<void(const QString&)> whileOpen;
    bool holdBoxes = false;

private:
    // Let go of, a box held open goes unanswered.
    class Handle final : public platform::OpenBox {
    public:
        explicit Handle(std::shared_ptr<bool> open) : open_(std::move(open)) {}
        ~Handle() override { *open_ = false; }

    private:
        std::shared_ptr<bool> open_;
    };
    struct Held {
        QString text;
        std::function<void()> answer;
        std::shared_ptr<bool> open;
    };

    platform::Box opened(const QString& text, bool hooked, std::function<void()> answer)
    {
        auto open = std::make_shared<bool>(true);
        if (holdBoxes) {
            held_.push_back({text, std::move(answer), open});
            return std::make_unique<Handle>(open);
        }
        if (hooked && whileOpen)
            whileOpen(text);
        *open = false;
        answer();
        return std::make_unique<Handle>(open);
    }

    std::vector<Held> held_;
};

class RecordingSound final : public platform::SoundPlayer {
public:
    void play(const QString& fileName) override { played.push_back(fileName); }
    QStringList played;
};

// Everything a window needs, recording instead of acting.
struct FakeServices {
    explicit FakeServices(net::LinkSettings wireSettings = {},
                          std::function<std::chrono::milliseconds()> wireClock = game::steadyClock)
        : wire(wireSettings), clock(std::move(wireClock))
    {
    }

    ScriptedDialogs dialogs;
    RecordingSound sound;
    platform::ClockRandom random;
    int quits = 0;
    platform::Lifetime lifetime{[this] { ++quits; }};
    std::string userName = "tester";
    net::LinkSettings wire;
    std::function<std::chrono::milliseconds()> clock;
    std::uint16_t port = 1234;
    game::RememberedChoices* remembered = nullptr;
    game::GameRecordFile* record = nullptr;
    platform::GameDiscovery* discovery = nullptr;

    game::Services services()
    {
        return {.dialogs = &dialogs, .sound = &sound, .random = &random, .lifetime = &lifetime,
                .userName = [this] { return userName; }, .wire = wire, .clock = clock, .port = port,
                .remembered = remembered, .record = record, .discovery = discovery};
    }
};

} // namespace testing_support
