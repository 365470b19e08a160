#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "ai/Level.h"
#include "game/views/GameTypePanel.h"

class QSettings;

namespace game {

// What the program remembers between runs, in the desktop's usual place for
// settings: the last game type, the last server joined, the player's name,
// whether sounds play and the computer's level. Read once, each written as it changes; nothing secret is
// kept. A store that cannot be read, was written by a newer version, or holds
// nonsense gives the defaults for what is wrong, and says so in problems().
class RememberedChoices {
    Q_DECLARE_TR_FUNCTIONS(RememberedChoices)

public:
    explicit RememberedChoices(QSettings& store);

    GameTypePanel::Choice gameType() const { return gameType_; }
    QString serverAddress() const { return serverAddress_; } // empty: none yet
    QString playerName() const { return playerName_; }       // empty: none yet
    bool soundsOn() const { return soundsOn_; }
    ai::Level computerLevel() const { return computerLevel_; }
    QStringList problems() const { return problems_; }

    void rememberGameType(GameTypePanel::Choice choice);
    void rememberServerAddress(const QString& address);
    void rememberPlayerName(const QString& name);
    void rememberSoundsOn(bool on);
    void rememberComputerLevel(ai::Level level);

    // The version of what is written; a store of a later one is not read.
    static constexpr int kVersion = 1;

private:
    void read();
    void write(const QString& key, const QString& value);

    QSettings& store_;
    GameTypePanel::Choice gameType_ = GameTypePanel::Choice::SinglePlayer;
    QString serverAddress_;
    QString playerName_;
    bool soundsOn_ = true;
    ai::Level computerLevel_ = ai::Level::Normal;
    bool writable_ = true;
    QStringList problems_;
};

} // namespace game
