// A JSON file changed under a lock: written whole with its version, a file that
// cannot be read moved aside with its bytes, and a change that cannot be made
// lost with one line said. Processes that crash or race are tried on the record
// of games (tests/game/GameRecordFileTest.cpp).
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "platform/SharedJsonFile.h"

inline void PrintTo(const QJsonObject& object, std::ostream* out)
{
    *out << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

namespace {

using platform::SharedJsonFile;
using namespace std::chrono_literals;

// Contents of the shape {"count": <number>}, the count absent at first.
bool fits(const QJsonObject& contents)
{
    return contents.value("count").isUndefined() || contents.value("count").isDouble();
}

QJsonObject countOneMore(QJsonObject contents)
{
    contents["count"] = contents.value("count").toInt() + 1;
    return contents;
}

class SharedJson : public ::testing::Test {
protected:
    SharedJsonFile jsonFile(const QString& path, platform::LockTiming timing = {})
    {
        return SharedJsonFile(path, 3, fits, timing, [this](const QString& problem) { said << problem; });
    }
    QString path() const { return folder.filePath("data.json"); }
    QByteArray bytes(const QString& name) const
    {
        QFile read(QDir(folder.path()).filePath(name));
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray("(none)");
    }
    void write(const QByteArray& contents) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QStringList movedAside() const { return files().filter(QRegularExpression("^data\\.unreadable-")); }

    QTemporaryDir folder;
    QStringList said;
};

TEST_F(SharedJson, EachChangeIsWrittenWholeWithTheVersionAndNothingIsLeftBeside)
{
    SharedJsonFile data = jsonFile(folder.filePath("made/on/demand/data.json"));
    EXPECT_EQ(data.read(), QJsonObject()) << "no file yet";
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(data.change(countOneMore));
    EXPECT_EQ(data.read(), (QJsonObject{{"count", 3}}));

    QFile written(folder.filePath("made/on/demand/data.json"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(written.readAll()).object(), (QJsonObject{{"count", 3}, {"version", 3}}));
    EXPECT_EQ(QDir(folder.filePath("made/on/demand")).entryList(QDir::Files | QDir::Hidden), QStringList{"data.json"})
        << "no lock or temporary file stays";
    EXPECT_EQ(said, QStringList());
}

struct BadFile {
    const char* name;
    QByteArray bytes;
    const char* why;
};

class BadFiles : public SharedJson, public ::testing::WithParamInterface<BadFile> {};

// Kept with its bytes under a name with the date and time, said in one line,
// and the change applies to fresh contents.
TEST_P(BadFiles, AreMovedAsideAndTheChangeBeginsAfresh)
{
    write(GetParam().bytes);
    SharedJsonFile data = jsonFile(path());
    ASSERT_TRUE(data.change(countOneMore));

    ASSERT_EQ(movedAside().size(), 1) << files().join(", ").toStdString();
    const QString aside = movedAside().front();
    EXPECT_TRUE(QRegularExpression("^data\\.unreadable-\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.json$").match(aside).hasMatch())
        << aside.toStdString();
    EXPECT_EQ(bytes(aside), GetParam().bytes);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.front().contains(folder.filePath(aside))) << said.front().toStdString();
    EXPECT_TRUE(said.front().contains(GetParam().why)) << said.front().toStdString();
    EXPECT_EQ(data.read(), (QJsonObject{{"count", 1}}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFiles,
    ::testing::Values(BadFile{"Empty", "", "not JSON"},
                      BadFile{"CutShort", "{\"version\": 3, \"count\": 4", "not JSON"},
                      BadFile{"NotAnObject", "[3, 4]", "not a JSON object"},
                      BadFile{"WithoutAVersion", "{\"count\": 4}", "no version"},
                      BadFile{"AVersionInWords", "{\"version\": \"3\", \"count\": 4}", "no version"},
                      BadFile{"ANewerVersion", "{\"version\": 4, \"count\": 4}", "version 4, newer than ours (3)"},
                      BadFile{"OfAnotherShape", "{\"version\": 3, \"count\": \"four\"}", "another shape"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST_F(SharedJson, AnOlderVersionIsRead)
{
    write("{\"version\": 2, \"count\": 4}");
    EXPECT_EQ(jsonFile(path()).read(), (QJsonObject{{"count", 4}}));
    EXPECT_EQ(said, QStringList());
}

// Reading moves a bad file aside too; a second one never takes the first's
// name, even within the same second.
TEST_F(SharedJson, AFileMovedAsideIsNeverWrittenOver)
{
    SharedJsonFile data = jsonFile(path());
    write("first, not JSON");
    EXPECT_EQ(data.read(), QJsonObject());
    write("{\"version\": 9}");
    ASSERT_TRUE(data.change(countOneMore));

    const QStringList aside = movedAside();
    ASSERT_EQ(aside.size(), 2) << files().join(", ").toStdString();
    QList<QByteArray> kept{bytes(aside[0]), bytes(aside[1])};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (QList<QByteArray>{"first, not JSON", "{\"version\": 9}"}));
    EXPECT_EQ(said.size(), 2);
}

// Another holds the lock (here a change of the same file still running): this
// change waits for it, then is lost, said once; the other's stands.
TEST_F(SharedJson, AChangeThatCannotHaveTheLockIsLostAndSaidOnce)
{
    SharedJsonFile data = jsonFile(path());
    ASSERT_TRUE(data.change(countOneMore));
    ASSERT_TRUE(data.change([&](QJsonObject contents) {
        SharedJsonFile other = jsonFile(path(), {.lockWait = 200ms});
        EXPECT_FALSE(other.change([](QJsonObject) -> QJsonObject {
            ADD_FAILURE() << "changed without the lock";
            return {};
        }));
        EXPECT_EQ(other.read(), std::nullopt);
        return countOneMore(contents);
    }));
    ASSERT_EQ(said.size(), 2) << "one line for the change, one for the read";
    EXPECT_TRUE(said[0].startsWith("cannot change " + path() + ": another program has kept it locked"))
        << said[0].toStdString();
    EXPECT_EQ(data.read(), (QJsonObject{{"count", 2}}));
}

// A program killed as it made its lock leaves the lock file empty: whose it
// was cannot be told, and it is taken over once it is older than the stale time.
TEST_F(SharedJson, ALockFileLeftEmptyIsTakenOverOnceStale)
{
    QFile left(path() + ".lock");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    EXPECT_FALSE(jsonFile(path(), {.lockWait = 200ms, .staleLock = 60s}).change(countOneMore));
    EXPECT_TRUE(jsonFile(path(), {.lockWait = 3s, .staleLock = 300ms}).change(countOneMore));
    EXPECT_EQ(jsonFile(path()).read(), (QJsonObject{{"count", 1}}));
    EXPECT_EQ(said.size(), 1);
}

TEST_F(SharedJson, AFolderThatCannotBeMadeLosesTheChangeAndSaysSoOnce)
{
    write("a plain file where the folder would be");
    SharedJsonFile data = jsonFile(path() + "/data.json");
    EXPECT_FALSE(data.change(countOneMore));
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.front().contains(path() + "/data.json")) << said.front().toStdString();
    EXPECT_EQ(data.read(), QJsonObject());
    EXPECT_EQ(files(), QStringList{"data.json"});
}

} // namespace
