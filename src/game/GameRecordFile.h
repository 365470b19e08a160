#pragma once

#include <QString>
#include <optional>

#include "match/GameRecord.h"
#include "platform/SharedJsonFile.h"

namespace game {

// The record of every game, kept across runs in the user's data folder and
// shared by the programs on the machine (a server and a client each add their
// own games, and neither's are lost). Each call reads the file as it is now. A
// problem is one line on stderr and the game goes on: a game that cannot be
// recorded is lost, nothing else; a file that cannot be read is moved aside and
// a new record begins.
class GameRecordFile {
public:
    static constexpr int kVersion = 1;

    // games.json in the user's data folder.
    static QString defaultPath();

    explicit GameRecordFile(QString path = defaultPath(), platform::LockTiming timing = {},
                            platform::SharedJsonFile::Report report = platform::SharedJsonFile::reportOnStderr);

    // Empty when there is none yet, or it cannot be had now.
    match::GameRecord read();
    // What adding the game said (a new best win?); none when it was not recorded.
    std::optional<match::AddedGame> add(const match::PlayedGame& game);
    // Forgets every game; false when the record could not be changed.
    bool reset();

private:
    platform::SharedJsonFile file_;
};

} // namespace game
