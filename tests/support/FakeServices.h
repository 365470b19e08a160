#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "QtPrinters.h"
#include "game/Services.h"
#include "platform/Dialogs.h"
#include "platform/Lifetime.h"
#include "platform/Random.h"
#include "platform/Sound.h"

namespace testing_support {

// Records every box; answers input boxes and questions from a script.
// An optional hook runs while a box is "open", as a nested event loop would.
class ScriptedDialogs final : public platform::Dialogs {
public:
    void message(const QString& text) override
    {
        messages.push_back(text);
        if (whileOpen)
            whileOpen(text);
    }
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        prompts.push_back(prompt + "|" + title + "|" + defaultText);
        if (answers.empty())
            return whenScriptEnds;
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }

    bool ask(const QString& text) override
    {
        questions.push_back(text);
        if (whileOpen)
            whileOpen(text);
        if (replies.empty())
            return false; // No, as closing the box gives
        const bool reply = replies.front();
        replies.pop_front();
        return reply;
    }

    QStringList messages;
    QStringList prompts;
    QStringList questions;
    std::deque<QString> answers;
    QString whenScriptEnds; // the answer after the script: empty, as Cancel gives
    std::deque<bool> replies;
    std::function<void(const QString&)> whileOpen;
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

    game::Services services()
    {
        return {dialogs, sound, random, lifetime, [this] { return userName; }, wire, clock, port, remembered};
    }
};

} // namespace testing_support
