#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "platform/Sound.h"

namespace platform {

// Plays wave files through Qt Multimedia's audio output. It lives in the sound
// module (see SoundModule.h), so that the program starts without Qt Multimedia.
// Each file is read once, into memory, and played from there: the first play
// does not wait for the file, and nothing goes through Qt's sample cache and its
// network access manager. One sound at a time, as the game expects: a new sound
// cuts the one playing.
class WaveSoundPlayer final : public SoundPlayer {
public:
    // Reads each of `sounds` found in `directory`, now.
    WaveSoundPlayer(QString directory, const QStringList& sounds);
    ~WaveSoundPlayer() override;
    void play(const QString& fileName) override;

private:
    struct Voice;
    Voice* voiceFor(const QString& fileName);

    QString directory_;
    std::map<QString, std::unique_ptr<Voice>> voices_;
    Voice* playing_ = nullptr;
};

} // namespace platform
