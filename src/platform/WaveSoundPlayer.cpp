#include "platform/WaveSoundPlayer.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "platform/SoundModule.h"

namespace platform {

WaveSoundPlayer::WaveSoundPlayer(QString directory, const QStringList& sounds) : directory_(std::move(directory))
{
    for (const QString& sound : sounds)
        effectFor(sound);
}

WaveSoundPlayer::~WaveSoundPlayer() = default;

QSoundEffect* WaveSoundPlayer::effectFor(const QString& fileName)
{
    auto found = effects_.find(fileName);
    if (found != effects_.end())
        return found->second.get();
    const QString path = QDir(directory_).filePath(fileName);
    std::unique_ptr<QSoundEffect> effect;
    if (QFileInfo::exists(path)) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    // A missing file is remembered as silence, so it is looked for only once.
    return effects_.emplace(fileName, std::move(effect)).first->second.get();
}

void WaveSoundPlayer::play(const QString& fileName)
{
    QSoundEffect* effect = effectFor(fileName);
    if (playing_ && playing_ != effect)
        playing_->stop();
    playing_ = effect;
    if (effect)
        effect->play();
}

} // namespace platform

extern "C" Q_DECL_EXPORT platform::SoundPlayer* harrowtide_make_wave_sound_player(const QString& directory,
                                                                                 const QStringList& sounds)
{
    return new platform::WaveSoundPlayer(directory, sounds);
}
