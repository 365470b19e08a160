/*
 * Builds WAVE files in memory and checks what readWave() takes from them or refuses, then reads
 * the sound files on disk. The helpers nest: little() writes the numbers, format() makes a chunk's
 * body, chunk() adds its name and length, and riff() puts the header before the chunks.
 */
#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/WaveFile.h"

namespace {

QByteArray little(std::uint32_t value, int size)
{
    QByteArray bytes;
    // Lowest byte first: 44100, which is 0xAC44, in four bytes gives 44 AC 00 00.
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i) & 0xFF));
    return bytes;
}

QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray bytes = QByteArray(id) + little(std::uint32_t(body.size()), 4) + body;
    // An odd body gets a padding byte that the length leaves out: "abc" is written with length 3
    // but takes 4 bytes, and a reader must skip the fourth to find the next chunk.
    if (body.size() % 2)
        bytes.append('\0');
    return bytes;
}

QByteArray format(int tag, int channels, int rate, int bits)
{
    const int block = channels * bits / 8;
    return little(tag, 2) + little(channels, 2) + little(rate, 4) + little(rate * block, 4) + little(block, 2) +
           little(bits, 2);
}

QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + little(std::uint32_t(4 + chunks.size()), 4) + "WAVE" + chunks;
}

const QByteArray kSamples("\x01\x02\x03\x04\x05", 5);

} // namespace

TEST(WaveFile, ReadsPcmFormatAndSamplesPastOtherChunks)
{
    const auto wave = platform::readWave(riff(chunk("fmt ", format(1, 2, 44100, 8)) + chunk("LIST", "abc") +
                                              chunk("data", kSamples)));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->sampleRate, 44100);
    EXPECT_EQ(wave->channels, 2);
    EXPECT_EQ(wave->bitsPerSample, 8);
    EXPECT_EQ(wave->samples, kSamples);
}

TEST(WaveFile, RefusesWhatItCannotPlay)
{
    const QByteArray pcm16 = chunk("fmt ", format(1, 1, 22050, 16));
    struct Case {
        const char* what;
        QByteArray file;
    };
    // The body of kSamples is 5 bytes plus padding, so chopped(2) takes the padding and one sample
    // byte; chopping one would leave the data whole.
    const Case cases[] = {
        {"empty", {}},
        {"not RIFF", "RIFX" + riff(pcm16 + chunk("data", kSamples)).mid(4)},
        {"no data", riff(pcm16)},
        {"data before its format", riff(chunk("data", kSamples) + pcm16)},
        {"compressed", riff(chunk("fmt ", format(2, 1, 22050, 4)) + chunk("data", kSamples))},
        {"24-bit", riff(chunk("fmt ", format(1, 1, 22050, 24)) + chunk("data", kSamples))},
        {"no channels", riff(chunk("fmt ", format(1, 0, 22050, 16)) + chunk("data", kSamples))},
        {"data running past the end", riff(pcm16 + chunk("data", kSamples)).chopped(2)},
        {"short format", riff(chunk("fmt ", format(1, 1, 22050, 16).left(12)) + chunk("data", kSamples))},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(platform::readWave(c.file)) << c.what;
}

TEST(WaveFile, ReadsTheGamesOwnSounds)
{
    for (const char* name : {"bang", "miss", "sunk", "slap"}) {
        QFile file(QString(HARROWTIDE_SOUNDS_DIR "/%1.wav").arg(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const auto wave = platform::readWave(file.readAll());
        ASSERT_TRUE(wave) << name;
        EXPECT_EQ(wave->sampleRate, 22050);
        EXPECT_EQ(wave->bitsPerSample, 16);
        // 44 is 12 bytes of file header, 24 of format chunk and 8 of data header, so the samples
        // must fill the rest.
        EXPECT_EQ(wave->samples.size(), file.size() - 44) << name;
    }
}
