#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "platform/Sound.h"

class QSoundEffect;

namespace platform {

// Plays through Qt Multimedia. It lives in the sound module (see SoundModule.h),
// so that the program starts without Qt Multimedia and its libraries.
// One sound at a time, as the game expects: a new sound cuts the one playing.
class WaveSoundPlayer final : public SoundPlayer {
public:
    // Loads each of `sounds` found in `directory` once, now, so that the first
    // play of each starts without waiting for its file.
    WaveSoundPlayer(QString directory, const QStringList& sounds);
    ~WaveSoundPlayer() override;
    void play(const QString& fileName) override;

private:
    QSoundEffect* effectFor(const QString& fileName);

    QString directory_;
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
};

} // namespace platform
