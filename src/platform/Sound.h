#pragma once

#include <QString>
#include <map>
#include <memory>

class QSoundEffect;

namespace platform {

// Plays a wave file lying beside the program, by its file name ("bang.wav").
// Never waits, and a missing file or a missing sound device is silence, not an error.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& fileName) = 0;
};

// One sound at a time, as the game expects: a new sound cuts the one playing.
class WaveSoundPlayer final : public SoundPlayer {
public:
    explicit WaveSoundPlayer(QString directory);
    ~WaveSoundPlayer() override;
    void play(const QString& fileName) override;

private:
    QSoundEffect* effectFor(const QString& fileName);

    QString directory_;
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
};

} // namespace platform
