/*
 * Checks how sounds reach a player: made late, loaded from a separate module, and found on disk. A
 * recording player stands in where only the order of sounds and the number of players made matter.
 * The module tests load the real library from beside the test program and read the warnings it
 * causes. The last test builds small directory trees to see where the lookups point.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "platform/InstalledFiles.h"
#include "platform/LateSoundPlayer.h"
#include "platform/SoundModule.h"
#include "support/QtPrinters.h"

namespace {

// Writes to a list owned by the test, because the player itself belongs to the LateSoundPlayer;
// the list must outlive both.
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
    // In the first pass load() makes the player, in the second the first play() does. The load()
    // between the two sounds must then find it made, so the count stays 1 and "slap.wav" is not
    // lost either way.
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
        // A null pointer is the maker's way to say there is no player. The three calls below must
        // get by without one and must not ask again.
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
    // Looked up by its plain name, so the module has to export the function with C linkage.
    // QLibrary adds the platform's own file suffix.
    EXPECT_NE(module.resolve("harrowtide_make_wave_sound_player"), nullptr) << qPrintable(module.errorString());
    EXPECT_EQ(platform::loadWaveSoundModule(QDir::rootPath() + "no-such-directory", HARROWTIDE_SOUNDS_DIR, {"bang.wav"}),
              nullptr);
}

namespace {

// At file level because a Qt message handler is a plain function pointer and cannot capture a
// test's local list.
QStringList warnings;

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warnings.push_back(message);
}

} // namespace

// Installed, the module and the waves lie apart; a wave that is not there is
// silence and a line on stderr that names it, the others are read.
TEST(SoundModule, ReadsTheWavesFromTheirOwnDirectoryAndNamesAMissingOne)
{
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    const std::unique_ptr<platform::SoundPlayer> player = platform::loadWaveSoundModule(
        QCoreApplication::applicationDirPath(), HARROWTIDE_SOUNDS_DIR, {"bang.wav", "slap.wav", "no-such-sound.wav"});
    // The handler holds for the whole process, so it is put back before the checks, and later
    // warnings are printed as usual.
    qInstallMessageHandler(previous);
    EXPECT_NE(player, nullptr);
    // Other warnings may come up while the module loads; the filter keeps them out of the count.
    const QStringList aboutSounds = warnings.filter("No sound");
    ASSERT_EQ(aboutSounds.size(), 1) << qPrintable(warnings.join('\n'));
    EXPECT_TRUE(aboutSounds.front().contains(QDir(HARROWTIDE_SOUNDS_DIR).filePath("no-such-sound.wav")))
        << qPrintable(aboutSounds.front());
}

// In the build tree the files lie beside the program. Installed, they lie apart
// from it, inside the installed tree and at the same place relative to the
// program wherever the tree has been moved (/usr, ~/.local, a scratch root).
TEST(InstalledFiles, BesideTheProgramInTheBuildTreeElseAtOnePlaceRelativeToTheProgram)
{
    struct Case {
        const char* what;
        QString file;
        // The module lookup fits this signature as it is; the wave lookup also takes a file name,
        // so a lambda supplies it.
        std::function<QString(const QString& program)> find;
    };
    const Case cases[] = {
        {"the waves", "bang.wav", [](const QString& program) { return platform::soundDirectory(program, "bang.wav"); }},
        {"the module", "harrowtide_sound.so", platform::soundModuleDirectory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString buildTree = root.filePath("build/bin");
        const QString usr = root.filePath("usr/bin");
        const QString home = root.filePath("home/sailor/.local/bin");
        for (const QString& directory : {buildTree, usr, home})
            ASSERT_TRUE(QDir().mkpath(directory));
        // Opening it for writing creates the file, empty. Only the build tree gets one, so the
        // other two directories have to be answered as installed ones.
        QFile beside(QDir(buildTree).filePath(c.file));
        ASSERT_TRUE(beside.open(QIODevice::WriteOnly));

        EXPECT_EQ(c.find(buildTree), buildTree);
        const QString installed = c.find(usr);
        EXPECT_NE(installed, usr);
        // Equal to its own cleaned form, so the path holds no ".." left over from stepping out of
        // the program's directory.
        EXPECT_EQ(installed, QDir::cleanPath(installed));
        EXPECT_TRUE(installed.startsWith(root.filePath("usr") + '/')) << qPrintable(installed);
        // Were the answer for usr/bin to be usr/lib/x, both sides would read "../lib/x", however
        // deep the home tree lies.
        EXPECT_EQ(QDir(home).relativeFilePath(c.find(home)), QDir(usr).relativeFilePath(installed));
    }
}
