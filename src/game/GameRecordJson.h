#pragma once

#include <QJsonObject>
#include <optional>

#include "match/GameRecord.h"

namespace game {

// The record's form in its file, beside the file's version:
//   {"opponents": [{"computer": "normal", "won": 3, "lost": 1, "unfinished": 0,
//                   "shots": 212, "hits": 80, "bestWin": {"shots": 41, "date": "2024-05-01"},
//                   "streak": 2, "longestStreak": 2},
//                  {"player": "Anna", ...}]}
// A computer and a player are told apart by their key, never by a name.
QJsonObject recordToJson(const match::GameRecord& record);

// None when the contents are not a record we write: a figure missing, not a
// whole number or beyond what JSON holds exactly, an unknown level, an
// opponent twice, or figures that no games add up to. No opponents at all is
// the empty record.
std::optional<match::GameRecord> recordFromJson(const QJsonObject& contents);

} // namespace game
