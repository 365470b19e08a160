#include "platform/Sound.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

WaveSoundPlayer::WaveSoundPlayer(QString directory) : directory_(std::move(directory)) {}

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
