#pragma once

#include <QImage>
#include <string_view>

namespace assetgen {

// A bold 12-pixel-high pixel font with just the letters the pictures need,
// so the lettering is crisp and does not depend on the fonts of the machine.
constexpr int pixelFontHeight = 12;

int pixelTextWidth(std::string_view text);
void drawPixelText(QImage& image, QPoint topLeft, std::string_view text, QRgb colour);

} // namespace assetgen
