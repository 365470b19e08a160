// A program of its own that adds games to the record of games, for the tests
// that kill it at any moment or run two of it at once:
//   record_writer add <file> <games>  adds that many games won against the
//                                     player "Writer", 50 shots and 20 hits
//                                     each, saying "added" (or "lost") after each
//   record_writer hold <file>         takes the record's lock, says "holding"
//                                     and waits to be killed
#include <QCoreApplication>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <thread>

#include "game/GameRecordFile.h"

namespace {

using namespace std::chrono_literals;

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

int add(const QString& path, int games)
{
    game::GameRecordFile record(path);
    for (int i = 0; i < games; ++i) {
        say(record.add({match::Opponent::player(U"Writer"), match::Outcome::Won, 50, 20, "2024-05-01"}) ? "added"
                                                                                                        : "lost");
        // A program adds a game now and then, not one on the heels of another:
        // the other writer gets its turn at the lock.
        std::this_thread::sleep_for(2ms);
    }
    return 0;
}

int hold(const QString& path)
{
    platform::SharedJsonFile file(path, game::GameRecordFile::kVersion, [](const QJsonObject&) { return true; });
    file.change([](QJsonObject contents) {
        say("holding");
        std::this_thread::sleep_for(60s); // killed long before
        return contents;
    });
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == "add")
        return add(arguments[2], arguments[3].toInt());
    if (arguments.size() == 3 && arguments[1] == "hold")
        return hold(arguments[2]);
    std::fprintf(stderr, "usage: record_writer add <file> <games> | hold <file>\n");
    return 2;
}
