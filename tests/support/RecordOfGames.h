#pragma once

#include <QTemporaryDir>

#include "game/GameRecordFile.h"
#include "match/GameRecord.h"

namespace testing_support {

// A record of games in a folder of the test's own, made before the window that
// keeps it (put it before the window among a fixture's bases).
struct RecordOfGames {
    QTemporaryDir recordFolder;
    game::GameRecordFile record{recordFolder.filePath("games.json")};

    // What the record holds against one opponent; nothing yet: an empty tally.
    match::Tally against(const match::Opponent& opponent)
    {
        const match::GameRecord now = record.read();
        const auto found = now.tallies().find(opponent);
        return found == now.tallies().end() ? match::Tally{} : found->second;
    }
};

} // namespace testing_support
