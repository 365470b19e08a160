// The record of games in its file: read back by the next program, a file not
// ours moved aside, and programs of their own (record_writer) that add games
// while killed at any moment, or two at once.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <thread>

#include "QtPrinters.h"
#include "game/GameRecordFile.h"
#include "game/GameRecordJson.h"

namespace {

using game::GameRecordFile;
using match::GameRecord;
using match::Opponent;
using match::Outcome;
using namespace std::chrono_literals;

const Opponent kWriter = Opponent::player(U"Writer"); // the writer's opponent: 50 shots, 20 hits a game

// A record_writer at work, and what it has said so far.
class Writer {
public:
    explicit Writer(const QStringList& arguments)
    {
        process_.start(HARROWTIDE_RECORD_WRITER, arguments);
        EXPECT_TRUE(process_.waitForStarted(5000));
    }
    ~Writer()
    {
        if (process_.state() != QProcess::NotRunning)
            killHard();
    }

    // Waits until it has said `lines` lines, or has ended.
    int waitForLines(int lines)
    {
        while (saidLines() < lines && process_.state() == QProcess::Running)
            process_.waitForReadyRead(10000);
        return saidLines();
    }
    bool finish() { return process_.waitForFinished(60000) && process_.exitCode() == 0; }
    void killHard()
    {
        ::kill(pid_t(process_.processId()), SIGKILL);
        process_.waitForFinished(5000);
    }
    QByteArray said()
    {
        out_ += process_.readAllStandardOutput();
        return out_;
    }
    QByteArray errors() { return process_.readAllStandardError(); }

private:
    int saidLines() { return int(said().count('\n')); }

    QProcess process_;
    QByteArray out_;
};

class RecordFile : public ::testing::Test {
protected:
    QString path() const { return folder.filePath("games.json"); }
    GameRecordFile file(platform::LockTiming timing = {})
    {
        return GameRecordFile(path(), timing, [this](const QString& problem) { said << problem; });
    }
    // The file as it lies, read without the lock and without moving it anywhere.
    std::optional<GameRecord> asItLies() const
    {
        QFile read(path());
        if (!read.open(QIODevice::ReadOnly))
            return std::nullopt;
        QJsonObject contents = QJsonDocument::fromJson(read.readAll()).object();
        if (contents.take("version") != QJsonValue(GameRecordFile::kVersion))
            return std::nullopt;
        return game::recordFromJson(contents);
    }
    void write(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QStringList movedAside() const
    {
        return QDir(folder.path()).entryList({"games.unreadable-*"}, QDir::Files);
    }

    QTemporaryDir folder;
    QStringList said;
};

TEST_F(RecordFile, GamesAreReadBackByTheNextProgram)
{
    const match::PlayedGame games[] = {
        {Opponent::computer(ai::Level::Hard), Outcome::Won, 45, 20, "2024-05-01"},
        {Opponent::computer(ai::Level::Hard), Outcome::Lost, 80, 18, "2024-05-01"},
        {Opponent::computer(ai::Level::Easy), Outcome::Won, 30, 20, "2024-05-02"},
        {Opponent::player(U"Computer"), Outcome::Won, 60, 20, "2024-05-02"},
        {Opponent::player(U"Zoë \"<b>\" 🚢"), Outcome::Unfinished, 10, 3, "2024-05-03"},
    };
    GameRecord expected;
    {
        GameRecordFile first = file();
        for (const match::PlayedGame& game : games) {
            const std::optional<match::AddedGame> added = first.add(game);
            ASSERT_TRUE(added);
            EXPECT_EQ(added->newBestWin, expected.add(game).newBestWin);
        }
    }
    EXPECT_EQ(file().read().tallies(), expected.tallies());
    EXPECT_EQ(said, QStringList());

    ASSERT_TRUE(file().reset());
    EXPECT_TRUE(file().read().empty());
    EXPECT_TRUE(file().add(games[0])->newBestWin) << "a best forgotten";
}

// Figures that no games add up to, or that we never write, are not trusted:
// the file is kept aside and the game is recorded in a new record.
TEST_F(RecordFile, AFileOfFiguresNoGamesAddUpToIsMovedAsideWithItsBytes)
{
    const QByteArray tally = R"("won": 1, "lost": 0, "unfinished": 0, "shots": 40, "hits": 20,
                               "bestWin": {"shots": 40, "date": "2024-05-01"}, "streak": 1, "longestStreak": 1)";
    const std::pair<const char*, QByteArray> cases[] = {
        {"an unknown level", R"({"version": 1, "opponents": [{"computer": "expert", )" + tally + "}]}"},
        {"the computer and a player at once", R"({"version": 1, "opponents": [{"computer": "easy", "player": "Anna", )" + tally + "}]}"},
        {"an opponent twice", R"({"version": 1, "opponents": [{"player": "Anna", )" + tally + R"(}, {"player": "Anna", )" + tally + "}]}"},
        {"more hits than shots", R"({"version": 1, "opponents": [{"player": "Anna", )" + QByteArray(tally).replace("\"hits\": 20", "\"hits\": 41") + "}]}"},
        {"a count beyond what JSON holds exactly", R"({"version": 1, "opponents": [{"player": "Anna", )" + QByteArray(tally).replace("\"shots\": 40,", "\"shots\": 1e300,") + "}]}"},
        {"half a game", R"({"version": 1, "opponents": [{"player": "Anna", )" + QByteArray(tally).replace("\"lost\": 0", "\"lost\": 0.5") + "}]}"},
        {"a count missing", R"({"version": 1, "opponents": [{"player": "Anna", )" + QByteArray(tally).replace("\"streak\": 1,", "") + "}]}"},
        {"opponents not a list", R"({"version": 1, "opponents": {"player": "Anna"}})"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        said.clear();
        write(bytes);
        const std::optional<match::AddedGame> added =
            file().add({Opponent::player(U"Anna"), Outcome::Won, 50, 20, "2024-05-02"});
        ASSERT_TRUE(added);
        EXPECT_TRUE(added->newBestWin) << "the first win of a new record";
        ASSERT_EQ(movedAside().size(), 1);
        QFile aside(folder.filePath(movedAside().front()));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), bytes);
        EXPECT_EQ(said.size(), 1);
        ASSERT_TRUE(asItLies());
        EXPECT_EQ(asItLies()->tallies().at(Opponent::player(U"Anna")).played(), 1);
    }
}

// Killed at several moments of its loop, the writer leaves a file that reads,
// holds whole games only (each of 50 shots and 20 hits), and never fewer than
// it had said it added; the next writer goes on from there, taking over the
// lock if the last died holding it.
TEST_F(RecordFile, AProgramKilledAtAnyMomentLeavesAWholeRecord)
{
    std::int64_t played = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Writer writer({"add", path(), "1000"});
        writer.waitForLines(1 + round % 3);
        std::this_thread::sleep_for(std::chrono::microseconds(round * 700)); // somewhere in the next add
        writer.killHard();
        const int added = int(writer.said().count("added\n"));
        ASSERT_EQ(writer.said().count('\n'), added) << "no game lost";

        const std::optional<GameRecord> record = asItLies();
        ASSERT_TRUE(record) << "the file reads";
        const match::Tally& tally = record->tallies().at(kWriter);
        EXPECT_GE(tally.played(), played + added);
        EXPECT_LE(tally.played(), played + added + 1) << "at most the one it was killed in";
        EXPECT_EQ(tally.shots, 50 * tally.played());
        EXPECT_EQ(tally.hits, 20 * tally.played());
        played = tally.played();
    }
    EXPECT_EQ(movedAside(), QStringList());
}

TEST_F(RecordFile, TwoProgramsAddingAtOnceLoseNoGame)
{
    Writer one({"add", path(), "100"});
    Writer other({"add", path(), "100"});
    ASSERT_TRUE(one.finish());
    ASSERT_TRUE(other.finish());
    EXPECT_EQ(one.said().count("added\n"), 100);
    EXPECT_EQ(other.said().count("added\n"), 100);
    const std::optional<GameRecord> record = asItLies();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->tallies().at(kWriter).played(), 200);
    EXPECT_EQ(record->tallies().at(kWriter).longestStreak, 200);
}

// A program alive keeps its lock however old it grows; once it has died, its
// lock is taken over at once.
TEST_F(RecordFile, ALockIsTakenOverWhenItsProgramHasDiedAndNotBefore)
{
    ASSERT_TRUE(file().add({kWriter, Outcome::Lost, 70, 10, "2024-05-01"}));
    Writer holder({"hold", path()});
    ASSERT_EQ(holder.waitForLines(1), 1);

    EXPECT_FALSE(file({.lockWait = 600ms, .staleLock = 100ms}).add({kWriter, Outcome::Won, 50, 20, "2024-05-01"}))
        << "taken from a program alive";
    EXPECT_EQ(said.size(), 1);

    holder.killHard();
    ASSERT_TRUE(QFile::exists(path() + ".lock")) << "the dead program's lock is still there";
    ASSERT_TRUE(file({.lockWait = 1s, .staleLock = 60s}).add({kWriter, Outcome::Won, 50, 20, "2024-05-01"}));
    EXPECT_EQ(file().read().tallies().at(kWriter).played(), 2);
    EXPECT_EQ(said.size(), 1);
}

// In the real program a game that cannot be recorded is one line on stderr,
// and the program goes on.
TEST_F(RecordFile, AFolderThatCannotBeWrittenIsOneLineOnStderrAndTheProgramGoesOn)
{
    write("a plain file where the folder would be");
    Writer writer({"add", path() + "/games.json", "1"});
    ASSERT_TRUE(writer.finish());
    EXPECT_EQ(writer.said(), "lost\n");
    const QByteArray errors = writer.errors();
    EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
    EXPECT_TRUE(errors.startsWith("Harrowtide: cannot change " + (path() + "/games.json").toUtf8())) << errors.toStdString();
}

} // namespace
