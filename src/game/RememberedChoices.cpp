/*
 * Keeps the player's last choices in memory and in a QSettings store. The constructor reads the
 * store once, replacing a default only where the stored value makes sense and listing a complaint
 * in problems_ where it does not. After that the getters answer from the fields, and each remember
 * method updates its field and passes the text form to write(). A store that could not be read, or
 * that carries another version, turns writing off for the life of the object.
 */
#include "game/RememberedChoices.h"

#include <QSettings>

#include "game/ComputerLevels.h"

namespace game {
namespace {

const char* const kVersionKey = "version";
const char* const kGameTypeKey = "game/type";
const char* const kServerKey = "network/server";
const char* const kNameKey = "player/name";
const char* const kSoundsKey = "sounds/on";
const char* const kLevelKey = "computer/level";

// Used in both directions: read() looks up the choice for a stored word, and rememberGameType()
// the word for a choice. Changing a word here makes stores that hold the old one fall back to the
// default.
const std::pair<GameTypePanel::Choice, const char*> kGameTypes[] = {
    {GameTypePanel::Choice::SinglePlayer, "single-player"},
    {GameTypePanel::Choice::Server, "server"},
    {GameTypePanel::Choice::Client, "client"},
};

// Names and addresses as a player types them: one line, not too long.
constexpr int kLongestText = 255;

// Judges the text before it is trimmed, so surrounding spaces count towards the limit: 255
// characters pass, 256 do not.
bool plausible(const QString& text)
{
    return text.size() <= kLongestText && !text.contains('\n') && !text.contains('\r');
}

} // namespace

RememberedChoices::RememberedChoices(QSettings& store) : store_(store)
{
    read();
}

void RememberedChoices::read()
{
    if (store_.status() != QSettings::NoError) {
        problems_ << tr("the settings in %1 cannot be read; the defaults are used").arg(store_.fileName());
        // From here on choices still change in memory, but write() leaves the store untouched.
        writable_ = false; // what is there stays for the user to look at
        return;
    }
    // A missing version is accepted, so a new, empty store gives the defaults without a complaint.
    const QString version = store_.value(kVersionKey).toString();
    if (!version.isEmpty() && version != QString::number(kVersion)) {
        problems_ << tr("the settings in %1 are of another version (%2); the defaults are used")
                         .arg(store_.fileName(), version);
        writable_ = false;
        return;
    }
    auto wrong = [this](const char* key) {
        problems_ << tr("the setting %1 in %2 makes no sense; its default is used").arg(QString::fromLatin1(key), store_.fileName());
    };
    if (const QVariant type = store_.value(kGameTypeKey); type.isValid()) {
        bool known = false;
        for (const auto& [choice, word] : kGameTypes)
            if (type.toString() == word) {
                gameType_ = choice;
                known = true;
            }
        if (!known)
            wrong(kGameTypeKey);
    }
    for (auto [key, text] : {std::pair{kServerKey, &serverAddress_}, std::pair{kNameKey, &playerName_}}) {
        const QVariant value = store_.value(key);
        if (!value.isValid())
            continue;
        if (plausible(value.toString()))
            *text = value.toString().trimmed();
        else
            wrong(key);
    }
    if (const QVariant on = store_.value(kSoundsKey); on.isValid()) {
        const QString word = on.toString();
        // Only these two exact words count; QVariant's own conversion to bool would take a word
        // such as "maybe" for true.
        if (word == "true" || word == "false")
            soundsOn_ = word == "true";
        else
            wrong(kSoundsKey);
    }
    if (const QVariant level = store_.value(kLevelKey); level.isValid()) {
        if (const std::optional<ai::Level> known = ComputerLevels::fromWord(level.toString()))
            computerLevel_ = *known;
        else
            wrong(kLevelKey);
    }
}

void RememberedChoices::write(const QString& key, const QString& value)
{
    if (!writable_)
        return;
    // The version goes in with every value, so whichever choice is saved first also marks a new
    // store.
    store_.setValue(kVersionKey, kVersion);
    store_.setValue(key, value);
    store_.sync();
}

void RememberedChoices::rememberGameType(GameTypePanel::Choice choice)
{
    gameType_ = choice;
    for (const auto& [known, word] : kGameTypes)
        if (known == choice)
            write(kGameTypeKey, word);
}

void RememberedChoices::rememberServerAddress(const QString& address)
{
    // Refused text changes neither the field nor the store; the earlier address stays.
    if (!plausible(address))
        return;
    serverAddress_ = address.trimmed();
    write(kServerKey, serverAddress_);
}

void RememberedChoices::rememberPlayerName(const QString& name)
{
    if (!plausible(name))
        return;
    playerName_ = name;
    write(kNameKey, playerName_);
}

void RememberedChoices::rememberSoundsOn(bool on)
{
    soundsOn_ = on;
    write(kSoundsKey, on ? "true" : "false");
}

void RememberedChoices::rememberComputerLevel(ai::Level level)
{
    computerLevel_ = level;
    write(kLevelKey, ComputerLevels::word(level));
}

} // namespace game
