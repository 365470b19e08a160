// The events of a game wait behind the box open, in their order, and what a
// box leads to comes before them; the news that ends the game comes over the
// box, and an ended game shows nothing more. Boxes are held open as a player
// leaves them, or answered as they open.
#include <QStringList>
#include <gtest/gtest.h>

#include "game/EventQueue.h"
#include "support/FakeServices.h"

namespace {

using namespace match::event;
using testing_support::ScriptedDialogs;

match::Event line(const char* text)
{
    return ChatLine{std::u32string(text, text + std::char_traits<char>::length(text))};
}

// Shows a chat line as itself, and a sinking as a box.
class Queue : public ::testing::Test {
protected:
    Queue()
    {
        dialogs.holdBoxes = true;
    }

    ScriptedDialogs dialogs;
    QStringList shown;
    game::EventQueue queue{dialogs, [this](const match::Event& event) {
                               if (std::holds_alternative<ShipSunk>(event)) {
                                   shown.push_back("box");
                                   queue.message("You sunk Rex's ship", [this] { shown.push_back("box answered"); });
                                   return;
                               }
                               shown.push_back(QString::fromStdU32String(std::get<ChatLine>(event).text));
                           }};
};

TEST_F(Queue, EventsBehindABoxWaitUntilItIsAnswered)
{
    queue.append({line("a"), ShipSunk{}, line("b")});
    queue.append({line("c")}); // the peer's, while the box is open
    EXPECT_EQ(shown, (QStringList{"a", "box"}));
    EXPECT_EQ(dialogs.openBoxes(), QStringList{"You sunk Rex's ship"});

    dialogs.answerNewest();
    EXPECT_EQ(shown, (QStringList{"a", "box", "box answered", "b", "c"}));
}

TEST_F(Queue, WhatABoxLeadsToComesBeforeWhatWaits)
{
    queue.append({line("a")});
    queue.ask("Play again?", [this](bool yes) {
        shown.push_back(yes ? "yes" : "no");
        queue.showNext({line("new game")});
    });
    queue.append({line("chat")});
    dialogs.replies = {true};
    dialogs.answerNewest();
    EXPECT_EQ(shown, (QStringList{"a", "yes", "new game", "chat"}));
}

TEST_F(Queue, BoxesAnsweredAsTheyOpenShowEverythingInOrder)
{
    dialogs.holdBoxes = false;
    queue.append({ShipSunk{}, ShipSunk{}, line("a")});
    EXPECT_EQ(shown, (QStringList{"box", "box answered", "box", "box answered", "a"}));
}

TEST_F(Queue, TheNewsThatEndsTheGameComesOverTheBoxAndWhatWaitedIsNotShown)
{
    queue.append({ShipSunk{}, line("the peer's shot")});
    queue.interrupt();
    queue.message("Rex has quit his game!", [this] { shown.push_back("quit answered"); });
    EXPECT_EQ(dialogs.openBoxes(), (QStringList{"You sunk Rex's ship", "Rex has quit his game!"}))
        << "the box stays on screen under the news";

    dialogs.answerNewest();
    EXPECT_EQ(shown, (QStringList{"box", "quit answered"}));
    dialogs.answerNewest(); // the box under it, still there: its answer is moot
    EXPECT_EQ(shown, (QStringList{"box", "quit answered"}));
}

TEST_F(Queue, AnEndedGameShowsNothingMoreAndItsBoxGoesUnanswered)
{
    queue.append({ShipSunk{}, line("waiting")});
    queue.drop();
    EXPECT_TRUE(dialogs.openBoxes().isEmpty()) << "the box went";
    queue.append({line("late")});
    dialogs.answerNewest();
    EXPECT_EQ(shown, QStringList{"box"});
}

TEST_F(Queue, AGameEndedWhileItsBoxIsOpenRunsNothingOfTheBoxsAnswer)
{
    // The box's hook stands for the time it is open: the game ends then.
    dialogs.holdBoxes = false;
    dialogs.whileOpen = [this](const QString&) { queue.drop(); };
    queue.append({ShipSunk{}, line("after")});
    EXPECT_EQ(shown, QStringList{"box"});
}

} // namespace
