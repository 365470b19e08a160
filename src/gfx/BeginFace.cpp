#include "gfx/BeginFace.h"

#include <QFontMetrics>
#include <QPainter>

namespace gfx {

BeginFace::BeginFace(const QImage& picture, const QFont& font) : picture_(picture), font_(font)
{
    font_.setBold(true); // as the picture's own word
}

bool BeginFace::fits(const QString& word) const
{
    return QFontMetrics(font_).horizontalAdvance(word) <= picture_.width() - kWordLeft;
}

QImage BeginFace::withWord(const QString& word) const
{
    QImage face = picture_.convertToFormat(QImage::Format_RGB32);
    const QRect room(kWordLeft, 0, face.width() - kWordLeft, face.height());
    QPainter painter(&face);
    // The room is the panel's flat colour, as in the picture's top right corner.
    painter.fillRect(room, QColor::fromRgb(picture_.pixel(picture_.width() - 1, 0)));
    painter.setFont(font_);
    painter.setPen(Qt::black);
    painter.drawText(room, Qt::AlignCenter, word);
    return face;
}

} // namespace gfx
