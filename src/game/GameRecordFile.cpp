/*
 * Keeps the record of games in a shared JSON file, converting it on each call. The constructor
 * gives that file a check which refuses contents recordFromJson cannot read; read and add rely on
 * it when they take the value without testing it.
 */
#include "game/GameRecordFile.h"

#include <QDir>
#include <QStandardPaths>

#include "game/GameRecordJson.h"

namespace game {

QString GameRecordFile::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("games.json");
}

GameRecordFile::GameRecordFile(QString path, platform::LockTiming timing, platform::SharedJsonFile::Report report)
    : file_(std::move(path), kVersion, [](const QJsonObject& contents) { return recordFromJson(contents).has_value(); },
            timing, std::move(report))
{
}

match::GameRecord GameRecordFile::read()
{
    const std::optional<QJsonObject> contents = file_.read();
    return contents ? recordFromJson(*contents).value() : match::GameRecord();
}

std::optional<match::AddedGame> GameRecordFile::add(const match::PlayedGame& game)
{
    std::optional<match::AddedGame> added;
    const bool written = file_.change([&](const QJsonObject& contents) {
        match::GameRecord record = recordFromJson(contents).value(); // the file checked its shape
        added = record.add(game);
        return recordToJson(record);
    });
    // A best win found inside the change counts only once the file is written; otherwise the
    // caller gets none.
    return written ? added : std::nullopt;
}

bool GameRecordFile::reset()
{
    return file_.change([](const QJsonObject&) { return recordToJson(match::GameRecord()); });
}

} // namespace game
