// Names and chat lines come from the other player: they are shown as plain text,
// never read as markup.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "RawMatch.h"
#include "platform/Dialogs.h"

using namespace testing_support;

namespace {

const QString kRichName = "<b>Bob</b><img src=/etc/passwd>";

TEST(PeerText, ARichTextNameIsShownLiterally)
{
    RawMatch match(Role::Server);
    ASSERT_NO_FATAL_FAILURE(match.connect());
    ASSERT_NO_FATAL_FAILURE(match.exchangeStatus());
    ASSERT_NO_FATAL_FAILURE(match.exchangeNames("User:Anna", "User:" + kRichName.toStdString()));
    EXPECT_EQ(match.boxes(), QStringList{kRichName + " has joined the game!"});

    ASSERT_NO_FATAL_FAILURE(match.windowStarts());
    QLabel* state = match.ui.statusLine;
    EXPECT_EQ(state->text(), " " + kRichName + " is still not ready, please wait .");
    EXPECT_EQ(state->textFormat(), Qt::PlainText);

    match.peer.send(net::kInfoReady);
    ASSERT_TRUE(eventually([&] { return state->text() == "It is " + kRichName + "'s turn!"; }));
    match.peer.send("Message:<i>hi</i>");
    ASSERT_TRUE(eventually([&] { return !match.ui.chatLog->toPlainText().isEmpty(); }));
    EXPECT_EQ(match.ui.chatLog->toPlainText(), kRichName + " -> <i>hi</i>");
}

// The texts around a name or a chat line are patterns with placeholders: what the
// peer sends is put in once, never read as a pattern itself.
TEST(PeerText, PlaceholdersInANameOrAChatLineAreShownAsTyped)
{
    const QString name = "Rex %2 %1";
    RawMatch match(Role::Server);
    ASSERT_NO_FATAL_FAILURE(match.connect());
    ASSERT_NO_FATAL_FAILURE(match.exchangeStatus());
    ASSERT_NO_FATAL_FAILURE(match.exchangeNames("User:Anna", "User:" + name.toStdString()));
    EXPECT_EQ(match.boxes(), QStringList{name + " has joined the game!"});

    ASSERT_NO_FATAL_FAILURE(match.windowStarts());
    match.peer.send(net::kInfoReady);
    ASSERT_TRUE(eventually([&] { return match.ui.statusLine->text() == "It is " + name + "'s turn!"; }))
        << match.ui.statusLine->text().toStdString();
    match.peer.send("Message:%1 %2");
    ASSERT_TRUE(eventually([&] { return !match.ui.chatLog->toPlainText().isEmpty(); }));
    EXPECT_EQ(match.ui.chatLog->toPlainText(), name + " -> %1 %2");
}

// The real box: open as the call returns, checked and answered.
TEST(PeerText, TheRealMessageBoxShowsMarkupAsPlainText)
{
    platform::WidgetDialogs dialogs;
    const QString text = kRichName + " has joined the game!";
    bool closed = false;
    const platform::Box open = dialogs.message(text, [&] { closed = true; });

    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    QString shownText;
    Qt::TextFormat shownFormat = Qt::AutoText;
    for (QLabel* label : box->findChildren<QLabel*>())
        if (label->text() == text) {
            shownText = label->text();
            shownFormat = label->textFormat();
        }
    box->accept();

    EXPECT_TRUE(closed);
    EXPECT_EQ(shownText, text);
    EXPECT_EQ(shownFormat, Qt::PlainText);
}

} // namespace
