#include "platform/WaveSoundPlayer.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QtDebug>

#include "platform/SoundModule.h"
#include "platform/WaveFile.h"

namespace platform {

// One sound: its samples and the output that plays them.
struct WaveSoundPlayer::Voice {
    QBuffer samples;
    std::unique_ptr<QAudioSink> output;
};

WaveSoundPlayer::WaveSoundPlayer(QString directory, const QStringList& sounds) : directory_(std::move(directory))
{
    for (const QString& sound : sounds)
        voiceFor(sound);
}

WaveSoundPlayer::~WaveSoundPlayer() = default;

WaveSoundPlayer::Voice* WaveSoundPlayer::voiceFor(const QString& fileName)
{
    auto found = voices_.find(fileName);
    if (found != voices_.end())
        return found->second.get();
    std::unique_ptr<Voice> voice;
    QFile file(QDir(directory_).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        // A sound the game plays is part of it: a missing one is worth a line.
        qWarning("No sound from %s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
    } else if (std::optional<WaveSound> wave = readWave(file.readAll())) {
        QAudioFormat format;
        format.setSampleRate(wave->sampleRate);
        format.setChannelCount(wave->channels);
        format.setSampleFormat(wave->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        voice = std::make_unique<Voice>();
        voice->samples.setData(wave->samples);
        voice->samples.open(QIODevice::ReadOnly);
        voice->output = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
    } else {
        qWarning("No sound from %s: not a wave file the game plays", qPrintable(file.fileName()));
    }
    // A missing or unreadable file is remembered as silence, so it is looked for only once.
    return voices_.emplace(fileName, std::move(voice)).first->second.get();
}

void WaveSoundPlayer::play(const QString& fileName)
{
    Voice* voice = voiceFor(fileName);
    if (playing_ && playing_ != voice)
        playing_->output->stop();
    playing_ = voice;
    if (!voice)
        return;
    voice->output->stop(); // the same sound again starts over
    voice->samples.seek(0);
    voice->output->start(&voice->samples);
}

} // namespace platform

extern "C" Q_DECL_EXPORT platform::SoundPlayer* harrowtide_make_wave_sound_player(const QString& directory,
                                                                                 const QStringList& sounds)
{
    return new platform::WaveSoundPlayer(directory, sounds);
}
