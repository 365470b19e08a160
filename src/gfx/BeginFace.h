#pragma once

#include <QFont>
#include <QImage>
#include <QString>

namespace gfx {

// The Begin button's face: a submarine and, right of it, the word. The picture
// carries the English word; another language's word is written over it here.
class BeginFace {
public:
    // The picture's room for the word, right of the submarine.
    static constexpr int kWordLeft = 56;

    BeginFace(const QImage& picture, const QFont& font);

    // Whether the word fits the room, in the face's font.
    bool fits(const QString& word) const;
    // The face with `word` in place of the picture's own, centred in its room.
    QImage withWord(const QString& word) const;

private:
    QImage picture_;
    QFont font_;
};

} // namespace gfx
