#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "ai/Level.h"

namespace game {

// What the command line asks of a run: a network game begun at once, served or
// joined, and the player's name given ahead of its prompt. Without options the
// game starts at its game-type panel, as always.
struct StartOptions {
    enum class Begin { AtGameType, Serving, Joining };
    Begin begin = Begin::AtGameType;
    QString host; // the server to join
    QString name; // the name prompt's answer; empty: the prompt asks
    std::optional<ai::Level> level; // the computer's, for this run only; none: as remembered
    QStringList positional; // what a caller's own usage takes (the test program's port)
};

// The options, or the exit code of a run that ends here: --help and --version
// print to the standard output (0); a wrong command line prints what is wrong
// and the usage to the standard error (2). `positionalName` names the arguments
// a caller takes, if any; without it, an argument that is no option is wrong.
std::optional<StartOptions> readStartOptions(const QStringList& arguments, int& exitCode,
                                             const QString& positionalName = {});

} // namespace game
