#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace game {

// The window's controls as data: one row per control, in the window's own order,
// which is also the stacking order (a later control lies above an earlier one).
// Positions and sizes are in twips (15 to the pixel) relative to the container,
// except inside a container that works in pixels (the boards).

enum class Kind {
    Frame,     // a plain panel
    Label,
    Option,    // option button; the buttons of one container form one group
    Button,
    TextLine,  // one-line text box
    TextLog,   // multi-line text box with a vertical scroll bar
    Surface,   // drawing surface with a persistent image
    Picture,   // picture display
    Outline,   // rectangle outline
};

// Colours as the window stores them, &H00BBGGRR&. The two system colours stand
// for the window background and the window text.
using Colour = std::uint32_t;
constexpr Colour kSystemWindow = 0x80000005;
constexpr Colour kSystemText = 0x80000008;
constexpr Colour kPanel = 0x00F0C4A6;
constexpr Colour kNone = 0xFFFFFFFF;

struct Font {
    std::string_view face;
    double points;
    bool bold;
};
constexpr Font kDialogFont{"MS Sans Serif", 8.25, false};
constexpr Font kDialogBold{"MS Sans Serif", 8.25, true};
constexpr Font kArialBold{"Arial", 9.75, true};

enum Flag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Border = 1u << 2,     // single border
    AutoSize = 1u << 3,   // sizes itself to its text
    Centred = 1u << 4,    // text centred
    Checked = 1u << 5,
    Pixels = 1u << 6,     // position and size in the container's pixels
};

struct ControlSpec {
    std::string_view name;
    Kind kind;
    std::string_view container; // "MainWindow" for the window itself
    double left, top, width, height;
    std::string_view text;
    Colour background = kNone;
    Colour foreground = kNone;
    Font font = kDialogFont;
    unsigned flags = 0;
    int lineWidth = 0;       // outlines
    int maxLength = 0;       // text lines
};

std::span<const ControlSpec> controlTable();
const ControlSpec& controlSpec(std::string_view name);

constexpr double kTwipsPerPixel = 15.0;

} // namespace game
