/*
 * Draws text from letter shapes stored as rows of characters, where '#' sets a pixel and a space
 * leaves the image as it was. Measuring and drawing use the same glyph widths and spacing, so
 * pixelTextWidth can be used to place text before drawPixelText paints it.
 */
#include "PixelFont.h"

#include <array>
#include <stdexcept>
#include <string>

namespace assetgen {
namespace {

// All rows of a glyph must be equally long, because the width is taken from the first row.
struct Glyph {
    char letter;
    std::array<std::string_view, pixelFontHeight> rows;
};

// Capital height rows 1 to 9, small letters rows 4 to 9, descenders to row 11.
constexpr Glyph glyphs[] = {
    {'B', {"       ", "###### ", "##   ##", "##   ##", "##   ##", "###### ", "##   ##", "##   ##", "##   ##",
           "###### ", "       ", "       "}},
    {'e', {"      ", "      ", "      ", "      ", " #### ", "##  ##", "######", "##    ", "##  ##", " #### ",
           "      ", "      "}},
    {'g', {"      ", "      ", "      ", "      ", " #####", "##  ##", "##  ##", "##  ##", "##  ##", " #####",
           "    ##", " #### "}},
    {'i', {"  ", "  ", "##", "  ", "##", "##", "##", "##", "##", "##", "  ", "  "}},
    {'n', {"      ", "      ", "      ", "      ", "##### ", "##  ##", "##  ##", "##  ##", "##  ##", "##  ##",
           "      ", "      "}},
};

const Glyph& glyphFor(char letter)
{
    for (const Glyph& glyph : glyphs)
        if (glyph.letter == letter)
            return glyph;
    throw std::invalid_argument(std::string("no pixel glyph for ") + letter);
}

constexpr int letterSpacing = 1;

} // namespace

int pixelTextWidth(std::string_view text)
{
    int width = 0;
    for (char letter : text)
        width += int(glyphFor(letter).rows[0].size()) + letterSpacing;
    // No gap follows the last letter: "Begin" is 7 + 6 + 6 + 2 + 6 plus four gaps, 31 pixels.
    return text.empty() ? 0 : width - letterSpacing;
}

// The text must fit inside the image. An unknown letter throws from glyphFor when it is reached,
// after the letters before it are already drawn.
void drawPixelText(QImage& image, QPoint topLeft, std::string_view text, QRgb colour)
{
    int x = topLeft.x();
    for (char letter : text) {
        const Glyph& glyph = glyphFor(letter);
        for (int row = 0; row < pixelFontHeight; ++row)
            for (std::size_t column = 0; column < glyph.rows[row].size(); ++column)
                if (glyph.rows[row][column] == '#')
                    image.setPixel(x + int(column), topLeft.y() + row, colour);
        x += int(glyph.rows[0].size()) + letterSpacing;
    }
}

} // namespace assetgen
