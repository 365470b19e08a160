// Draws every picture and synthesises every sound of the game into an assets
// folder. The output depends only on this code: running it again gives the
// same files.
//
//   harrowtide_assetgen <assets-folder> [--preview <folder>]

#include "CellSprites.h"
#include "EffectStrips.h"
#include "Preview.h"
#include "Radar.h"
#include "Sounds.h"
#include "SunsetIcon.h"
#include "WaveFile.h"
#include "WindowPictures.h"

#include <QDir>
#include <exception>
#include <iostream>

namespace {

using namespace assetgen;

// Joins the four groups in a fixed order. writePictures turns each name into a file name, so names
// must differ across all four groups, or a later picture replaces an earlier one on disk.
PictureList drawAllPictures()
{
    PictureList all;
    for (PictureList part : {makeCellPictures(), makeEffectStrips(), makeRadarPictures(), makeWindowPictures()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

void writePictures(const PictureList& pictures, const QDir& folder)
{
    for (const Picture& picture : pictures) {
        const QString path = folder.filePath(QString::fromStdString(picture.name) + ".png");
        // A failed save only returns false; the exception carries it to main, which exits with 1.
        // Files written before it stay in the folder.
        if (!picture.image.save(path, "PNG"))
            throw std::runtime_error("cannot write " + path.toStdString());
    }
}

void writeSounds(const QDir& folder)
{
    for (const Sound& sound : makeSounds())
        writeWaveFile(folder.filePath(QString::fromStdString(sound.name) + ".wav").toStdString(), sound.samples,
                      soundSampleRate);
}

QDir subfolder(const QString& root, const char* name)
{
    QDir folder(root);
    // mkpath also creates missing parents, the root included, and succeeds when the folder already
    // exists, so a second run over the same assets folder works.
    if (!folder.mkpath(name))
        throw std::runtime_error("cannot create " + folder.filePath(name).toStdString());
    return QDir(folder.filePath(name));
}

} // namespace

int main(int argc, char** argv)
{
    // The count is tested first, so argv[2] is read only when it exists. A --preview without its
    // folder gives argc 3, matches neither form and ends in the usage text.
    const bool withPreview = argc == 4 && std::string(argv[2]) == "--preview";
    if (argc != 2 && !withPreview) {
        std::cerr << "usage: " << argv[0] << " <assets-folder> [--preview <folder>]\n";
        return 2;
    }
    try {
        const QString assets = QString::fromLocal8Bit(argv[1]);
        const PictureList pictures = drawAllPictures();
        writePictures(pictures, subfolder(assets, "pictures"));
        writeSounds(subfolder(assets, "sounds"));
        // The desktop icons are drawn apart from `pictures`, so they are not handed to
        // writePreviews.
        writePictures(makeDesktopIcons(), subfolder(assets, "icons"));
        if (withPreview)
            writePreviews(pictures, argv[3]);
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
