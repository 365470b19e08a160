// The real boxes open and return at once: the answer comes later, from the
// event loop the test stands in, when the box is answered.
#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/Dialogs.h"

namespace {

// Qt's active modal widget is the box opened last, so with boxes stacked this gives the top one.
// It is null when no modal widget is open, or when that widget is no dialog.
QDialog* openBox()
{
    return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

// Box deletions are left to the event loop, and no loop runs here. Sending the deferred deletes by
// hand, to every receiver, makes them happen at a point the test chooses.
void deleteWhatWaits()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Boxes : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Rejecting a box hides it, so the next pass finds the one below, until none is left. A
        // test stopped early by a failed ASSERT may leave a told box open, which would otherwise
        // show up as the next test's open box.
        while (QDialog* box = openBox())
            box->reject();
        deleteWhatWaits();
    }

    // Declared before the dialogs, which keep working over it: members go in reverse order, so the
    // window outlives them.
    QWidget window;
    platform::WidgetDialogs dialogs{&window};
};

TEST_F(Boxes, AMessageIsOpenAsTheCallReturnsAndItsAnswerComesWhenOkIsPressed)
{
    bool closed = false;
    // The handle has to be kept in a variable: a box whose handle is let go closes unanswered.
    const platform::Box held = dialogs.message("Rex has joined the game!", [&] { closed = true; });
    QPointer<QDialog> box = openBox();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(closed);

    // A click runs its slots before it returns, so the answer can be checked without any events
    // being processed.
    qobject_cast<QMessageBox*>(box.data())->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(box->isVisible());
    ASSERT_TRUE(box) << "lives on, hidden, until the event loop goes on";
    deleteWhatWaits();
    EXPECT_FALSE(box);
}

TEST_F(Boxes, ABoxLetGoOfGoesUnansweredAndTheAnswerNeverComes)
{
    bool answered = false;
    platform::Box held = dialogs.ask("Play again?", [&](bool) { answered = true; });
    QPointer<QDialog> box = openBox();
    ASSERT_TRUE(box);
    held.reset();
    EXPECT_FALSE(box->isVisible());
    deleteWhatWaits();
    EXPECT_FALSE(box);
    EXPECT_FALSE(answered);
}

TEST_F(Boxes, ABoxOpenedWhileAnotherIsOpenStandsOverIt)
{
    const platform::Box first = dialogs.message("You sunk Rex's ship", [] {});
    QDialog* under = openBox();
    const platform::Box second = dialogs.message("Rex has quit his game!", [] {});
    QDialog* over = openBox();
    ASSERT_NE(over, under);
    EXPECT_EQ(over->parentWidget(), under) << "modal over the box below, as a nested box stood";
    EXPECT_EQ(under->parentWidget(), &window);
}

TEST_F(Boxes, AQuestionIsYesOnlyWhenYesIsPressed)
{
    struct Case {
        const char* how;
        std::function<void(QMessageBox&)> answer;
        bool yes;
    };
    // The first two rows alone expect a yes. Return presses the default button, and Escape or
    // closing the box has to arrive as a no, not as silence.
    const Case cases[] = {
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
        {"Enter, on the default", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, true},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, false},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"closed", [](QMessageBox& box) { box.close(); }, false},
    };
    for (const Case& c : cases) {
        // Empty until the callback runs, which keeps "never answered" apart from "answered no".
        std::optional<bool> reply;
        const platform::Box held = dialogs.ask("Abandon this game?", [&](bool yes) { reply = yes; });
        auto* box = qobject_cast<QMessageBox*>(openBox());
        ASSERT_NE(box, nullptr) << c.how;
        c.answer(*box);
        ASSERT_TRUE(reply.has_value()) << c.how;
        EXPECT_EQ(*reply, c.yes) << c.how;
        deleteWhatWaits();
    }
}

TEST_F(Boxes, TheInputBoxGivesWhatWasTypedOrNothingWhenCancelled)
{
    for (const bool accepted : {true, false}) {
        std::optional<QString> typed;
        const platform::Box held =
            dialogs.input("Please enter your name:", "Enter Name", "tester", [&](const QString& text) { typed = text; });
        auto* box = qobject_cast<QInputDialog*>(openBox());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->textValue(), "tester");
        // Changed before the box is answered, so the cancelled pass shows that both the typed
        // "Anna" and the offered "tester" are dropped for an empty string.
        box->setTextValue("Anna");
        accepted ? box->accept() : box->reject();
        ASSERT_TRUE(typed.has_value());
        EXPECT_EQ(*typed, accepted ? "Anna" : "");
        deleteWhatWaits();
    }
}

TEST_F(Boxes, AToldMessageStaysUntilAnswered)
{
    // No handle is kept here, unlike with the other boxes, and still the box must be open on the
    // next line.
    dialogs.tell("Invalid position!");
    QPointer<QDialog> box = openBox();
    ASSERT_TRUE(box);
    box->accept();
    deleteWhatWaits();
    EXPECT_FALSE(box);
}

} // namespace

namespace {

TEST_F(Boxes, QtsBoxAboutItselfOpensAsOursDo)
{
    dialogs.tellAboutQt();
    QPointer<QDialog> box = openBox();
    ASSERT_TRUE(box) << "open as the call returns";
    EXPECT_EQ(box->windowTitle(), "About Qt");
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    box->accept();
    deleteWhatWaits();
    EXPECT_FALSE(box);
}

} // namespace
