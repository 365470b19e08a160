#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>
#include <gtest/gtest.h>

#include "platform/LateSoundPlayer.h"
#include "platform/SoundModule.h"
#include "support/QtPrinters.h"

namespace {

class RecordingPlayer final : public platform::SoundPlayer {
public:
    explicit RecordingPlayer(QStringList& played) : played_(played) {}
    void play(const QString& fileName) override { played_.push_back(fileName); }

private:
    QStringList& played_;
};

} // namespace

TEST(LateSoundPlayer, MakesItsPlayerOnceAtLoadOrAtTheFirstSoundAndDropsNoSound)
{
    for (const bool loadFirst : {true, false}) {
        SCOPED_TRACE(loadFirst ? "loaded after the first frame" : "a sound before the first frame");
        int made = 0;
        QStringList played;
        platform::LateSoundPlayer sound([&] {
            ++made;
            return std::make_unique<RecordingPlayer>(played);
        });
        EXPECT_EQ(made, 0) << "nothing is made before it is needed";
        if (loadFirst)
            sound.load();
        sound.play("slap.wav");
        sound.load();
        sound.play("bang.wav");
        EXPECT_EQ(made, 1);
        EXPECT_EQ(played, (QStringList{"slap.wav", "bang.wav"}));
    }
}

TEST(LateSoundPlayer, APlayerThatCannotBeMadeIsSilenceAndIsNotTriedAgain)
{
    int tries = 0;
    platform::LateSoundPlayer sound([&] {
        ++tries;
        return std::unique_ptr<platform::SoundPlayer>();
    });
    sound.play("bang.wav");
    sound.load();
    sound.play("miss.wav");
    EXPECT_EQ(tries, 1);
}

// The build puts the module beside the programs; the game looks for it there.
TEST(SoundModule, LiesBesideTheProgramWithItsPlayerAndIsSilenceWhereItIsMissing)
{
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath("harrowtide_sound"));
    EXPECT_NE(module.resolve("harrowtide_make_wave_sound_player"), nullptr) << qPrintable(module.errorString());
    EXPECT_EQ(platform::loadWaveSoundModule(QDir::rootPath() + "no-such-directory", {"bang.wav"}), nullptr);
}
