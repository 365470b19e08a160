// What the program remembers between runs, in a settings file of the test's own:
// read back by the next run, shown by the window, and a bad file never worse
// than no file.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "GameWindow.h"
#include "game/RememberedChoices.h"

namespace {

using game::GameTypePanel;
using game::RememberedChoices;

// Every test gets a new fixture and with it a new temporary folder, so no settings file is carried
// from one test to another; the folder is deleted at the end.
class Remembered : public ::testing::Test {
protected:
    QString path() const { return folder.filePath("harrowtide.conf"); }
    // Replaces the whole file. It must run before a QSettings is opened on the path, and it
    // returns nothing because ASSERT_TRUE leaves the function with a bare return.
    void writeFile(const QByteArray& contents)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // A file that cannot be opened reads as empty, so comparing it with non-empty contents fails.
    QByteArray readFile() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(Remembered, NothingYetGivesTheDefaultsAndWhatIsChosenIsThereNextTime)
{
    {
        // The block stands for the first run of the program. Its QSettings writes what is pending
        // when it is destroyed, before the second run opens the same path.
        QSettings store(path(), QSettings::IniFormat);
        RememberedChoices first(store);
        EXPECT_EQ(first.gameType(), GameTypePanel::Choice::SinglePlayer);
        EXPECT_EQ(first.serverAddress(), "");
        EXPECT_EQ(first.playerName(), "");
        EXPECT_TRUE(first.soundsOn());
        EXPECT_EQ(first.computerLevel(), ai::Level::Normal);
        EXPECT_TRUE(first.problems().isEmpty());
        first.rememberGameType(GameTypePanel::Choice::Client);
        first.rememberServerAddress("castle.example");
        first.rememberPlayerName("Anna Maria");
        first.rememberSoundsOn(false);
        first.rememberComputerLevel(ai::Level::Hard);
    }
    QSettings store(path(), QSettings::IniFormat);
    RememberedChoices next(store);
    EXPECT_EQ(next.gameType(), GameTypePanel::Choice::Client);
    EXPECT_EQ(next.serverAddress(), "castle.example");
    EXPECT_EQ(next.playerName(), "Anna Maria");
    EXPECT_FALSE(next.soundsOn());
    EXPECT_EQ(next.computerLevel(), ai::Level::Hard);
    EXPECT_TRUE(next.problems().isEmpty());
}

// A settings file with something wrong in it, the number of problems to be reported, and whether
// its bytes must survive.
struct BadFile {
    const char* name;
    QByteArray contents;
    int problems;
    bool keptAsItWas; // nothing is written over it
};

class BadSettings : public Remembered, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadSettings, GiveTheDefaultsAndSaySo)
{
    writeFile(GetParam().contents);
    {
        QSettings store(path(), QSettings::IniFormat);
        RememberedChoices choices(store);
        EXPECT_EQ(choices.gameType(), GameTypePanel::Choice::SinglePlayer);
        EXPECT_EQ(choices.serverAddress(), "");
        EXPECT_EQ(choices.playerName(), "");
        EXPECT_TRUE(choices.soundsOn());
        EXPECT_EQ(choices.computerLevel(), ai::Level::Normal);
        EXPECT_EQ(choices.problems().size(), GetParam().problems) << choices.problems().join("; ").toStdString();
        // Remembering something is what could overwrite the file. The block then closes the store,
        // so that any write has reached the disk before the bytes are compared.
        choices.rememberPlayerName("Ben");
    }
    if (GetParam().keptAsItWas)
        EXPECT_EQ(readFile(), GetParam().contents);
}

// A file that cannot be parsed or has version 7 counts as one problem, and even its readable game
// type is ignored. In "Nonsense" three values are wrong, each reported and replaced by its
// default. In the last file the doubled backslash reaches QSettings as \n, which it reads as a
// line break inside the name; such a name is refused.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSettings,
    ::testing::Values(
        BadFile{"Unreadable", QByteArray("[game\ntype=client\n\x01\xff=", 20), 1, true},
        BadFile{"FromALaterVersion", "[General]\nversion=7\n[game]\ntype=client\n", 1, true},
        BadFile{"Nonsense", "[General]\nversion=1\n[game]\ntype=battleship\n[sounds]\non=loud\n[computer]\nlevel=genius\n", 3, false},
        BadFile{"ANameOverManyLines", "[player]\nname=\"Ben\\nUser:Eve\"\n", 1, false}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// The window starts at the game type chosen last time, offers the server joined
// last time, and suggests the name given last time; what the player does now is
// remembered for the next.
TEST_F(Remembered, TheWindowShowsWhatWasChosenLastTimeAndRemembersWhatIsChosenNow)
{
    writeFile("[General]\nversion=1\n[game]\ntype=client\n[network]\nserver=127.0.0.1\n[player]\nname=Anna\n");
    QSettings store(path(), QSettings::IniFormat);
    RememberedChoices remembered(store);
    // The window keeps a pointer to the choices, so store and choices are declared first and
    // destroyed after it.
    testing_support::GameWindow opened([&](testing_support::FakeServices& fakes) { fakes.remembered = &remembered; });
    const testing_support::WindowWidgets& ui = opened.ui;

    EXPECT_TRUE(ui.clientChoice->isChecked());
    EXPECT_EQ(ui.serverAddress->text(), "127.0.0.1");

    // The selection passes through another choice before the button is pressed; what is remembered
    // is the one standing at that moment.
    ui.serverChoice->setChecked(true);
    ui.singlePlayerChoice->setChecked(true);
    ui.beginButton->click();
    EXPECT_EQ(remembered.gameType(), GameTypePanel::Choice::SinglePlayer);
    // Brings the change to the file, so that a second QSettings on the path can be asked for the
    // stored text.
    store.sync();
    EXPECT_EQ(QSettings(path(), QSettings::IniFormat).value("game/type").toString(), "single-player");
}

TEST_F(Remembered, TheNamePromptSuggestsTheNameGivenLastTimeAndRemembersTheNewOne)
{
    writeFile("[General]\nversion=1\n[player]\nname=Anna\n");
    QSettings store(path(), QSettings::IniFormat);
    RememberedChoices remembered(store);
    // Port and answer are set before the window exists: the port is needed as soon as it listens,
    // and the queued answer stands in for a user typing at the prompt.
    testing_support::GameWindow opened([&](testing_support::FakeServices& fakes) {
        fakes.remembered = &remembered;
        testing_support::onAFreePort(fakes);
        fakes.dialogs.answers.push_back("Zoe");
    });
    const testing_support::WindowWidgets& ui = opened.ui;
    ui.serverChoice->setChecked(true);
    ui.beginButton->click();

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, opened.fakes.port);
    ASSERT_TRUE(client.waitForConnected(3000));
    client.write("Status:Connected");
    // Runs the event loop while waiting. The server lives in this same thread and could not take
    // the connection or read the message if the test simply blocked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.fakes.dialogs.prompts.isEmpty(); }, 3000));
    // The prompt is recorded as text, title and suggested name, joined by bars; the last part
    // comes from the settings file.
    EXPECT_EQ(opened.fakes.dialogs.prompts.front(), "Please enter your name:|Enter Name|Anna");
    EXPECT_EQ(remembered.playerName(), "Zoe");
    // Choices newly built on the same store show that the name was put into the store and not just
    // kept by the first object.
    EXPECT_EQ(RememberedChoices(store).playerName(), "Zoe");
}

} // namespace
