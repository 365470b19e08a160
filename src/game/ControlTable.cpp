/*
 * Holds the window's layout as one constant table and gives it out whole, in row order, through
 * controlTable, or a row at a time by name through controlSpec. Both refer to the same static
 * rows, so nothing is copied and no state changes between calls. The container names make the rows
 * a tree, and a container's row stands before the rows inside it, so going through the table in
 * order meets parents first. MainWindow is the root and has no row.
 */
#include "game/ControlTable.h"

#include <stdexcept>
#include <string>

namespace game {
namespace {

using enum Kind;

// The top byte is zero in these literals, which marks plain blue-green-red values; kSystemWindow
// and kSystemText have the top bit set and stand for system colours, so their bytes must not be
// split into channels.
constexpr Colour kWhite = 0x00FFFFFF;
// Zero is a real colour here. An unset colour is kNone, 0xFFFFFFFF, so a test for one has to
// compare with kNone; testing for zero would lose the black outlines of both boards.
constexpr Colour kBlack = 0x00000000;
// Red is the lowest byte: 0xC0 red, 0xC0 green and no blue, that is 192, 192, 0.
constexpr Colour kOlive = 0x0000C0C0;
// Red 0xFF, green 0xC0, blue 0x80: 255, 192, 128, a light orange. Read with red as the highest
// byte it would turn light blue.
constexpr Colour kBoardFrame = 0x0080C0FF;
// 192 of red alone, a dark red; with red and blue swapped the same number would be a dark blue.
constexpr Colour kChatText = 0x000000C0;

// The sprite holders of the designer's window are not controls here: the picture
// set holds those pictures in memory.
constexpr ControlSpec kControls[] = {
    // name            kind      container     left  top   width height text                                    background   foreground    font         flags
    // The game-type panel, the only panel shown when the window opens.
    {"gameTypePanel",     Frame,    "MainWindow",     480, 1800, 3135, 3135, "",                                       kPanel,      kNone,        kDialogBold},
    {"singlePlayerChoice",       Option,   "gameTypePanel",   480,  480, 1575,  255, "Single Player",                          kPanel,      kSystemText},
    {"serverChoice",       Option,   "gameTypePanel",   480,  840, 2055,  255, "2 Player Network Server",                kPanel,      kSystemText},
    {"serverAddressPanel",     Frame,    "gameTypePanel",   240, 1500, 2655,  975, "",                                       kPanel,      kNone,        kDialogFont, Hidden | Border},
    {"serverAddress",     TextLine, "serverAddressPanel",   240,  480, 2175,  285, "",                                       kSystemWindow, kSystemText},
    {"serverAddressTitle",        Label,    "serverAddressPanel",   240,  240, 2175,  255, "Enter IP of Server Computer",            kPanel},
    {"clientChoice",       Option,   "gameTypePanel",   480, 1200, 2055,  255, "2 Player Network Client",                kPanel,      kSystemText},
    {"beginButton",      Button,   "gameTypePanel",   600, 2640, 1695,  255, "",                                       kPanel,      kNone,        kDialogBold},
    {"gameTypeOutline",        Outline,  "gameTypePanel",     0,    0, 3135, 3135, "",                                       kNone,       kSystemText,  kDialogFont, 0, 3},
    {"gameTypeTitle",        Label,    "gameTypePanel",   120,   90, 2775,  225, "Choose Your Game Type Please",           kPanel,      kNone,        kDialogBold, Border | AutoSize},

    // Placement and play, all hidden when the window opens.
    {"startButton",      Button,   "MainWindow",     140, 6480, 2055,  375, "Start",                                  kPanel,      kNone,        kDialogBold, Hidden | Disabled},
    {"chatInput",      TextLine, "MainWindow",     120, 6600, 4755,  315, "",                                       kOlive,      kSystemText,  kDialogFont, Hidden, 0, 50},
    {"shipChooser",        Frame,    "MainWindow",    5880, 2280, 3375, 3255, "",                                       kPanel,      kNone,        kDialogBold, Hidden},
    {"clearChoice",       Option,   "shipChooser",     1200, 1920, 2055,  255, "Clear",                                  kPanel,      kSystemText},
    {"selectionPreview",    Surface,  "shipChooser",      240, 2640, 2895,  480, "",                                       kPanel,      kSystemText},
    {"destroyerChoice",       Option,   "shipChooser",     1200, 1560, 1455,  255, "Destroyer",                              kPanel,      kSystemText},
    {"submarineChoice",       Option,   "shipChooser",     1200, 1200, 1455,  255, "Submarine",                              kPanel,      kSystemText},
    {"cruiserChoice",       Option,   "shipChooser",     1200,  840, 1455,  255, "Cruiser",                                kPanel,      kSystemText},
    {"battleshipChoice",       Option,   "shipChooser",     1200,  480, 1455,  255, "Battleship",                             kPanel,      kSystemText,  kDialogFont, Checked},
    {"shipChooserOutline",        Outline,  "shipChooser",        0,    0, 3375, 3255, "",                                       kNone,       kSystemText,  kDialogFont, 0, 3},
    {"shipChooserTitle",        Label,    "shipChooser",      130,   90, 3105,  225, "Choose a ship to place on your field",   kPanel,      kNone,        kDialogBold, Border | AutoSize},
    {"clearChoiceBlank",        Label,    "shipChooser",      120, 1800, 1095,  255, "",                                       kPanel},
    {"destroyerPicture",        Picture,  "shipChooser",      120, 1560, 1095,  315, ""},
    {"submarinePicture",        Picture,  "shipChooser",      120, 1170, 1095,  315, ""},
    {"cruiserPicture",        Picture,  "shipChooser",      120,  810, 1095,  315, ""},
    {"battleshipPicture",        Picture,  "shipChooser",      120,  450, 1095,  315, ""},
    {"destroyersLeft",          Label,    "shipChooser",     2640, 1560,  615,  255, "4 left",                                 kPanel},
    {"submarinesLeft",          Label,    "shipChooser",     2640, 1200,  615,  255, "3 left",                                 kPanel},
    {"cruisersLeft",          Label,    "shipChooser",     2640,  840,  615,  255, "2 left",                                 kPanel},
    {"battleshipsLeft",          Label,    "shipChooser",     2640,  480,  615,  255, "1 left",                                 kPanel},
    {"selectionTitle",        Label,    "shipChooser",      960, 2400, 1215,  195, "Current Selection",                      kPanel,      kNone,        kDialogFont, AutoSize},
    {"ownBoardPanel",   Frame,    "MainWindow",     120, 1320, 4770, 4970, "",                                       kBoardFrame, kNone,        kDialogBold, Hidden},
    {"ownBoard",        Surface,  "ownBoardPanel", 120,  360, 4530, 4530, "",                                       kWhite},
    {"placementOutline",           Outline,  "ownBoard",        0,    0,  120,   30, "",                                       kNone,       kPanel,       kDialogFont, Hidden | Pixels, 5},
    {"ownBoardOutline",        Outline,  "ownBoardPanel",   0,    0, 4770, 4970, "",                                       kNone,       kBlack,       kDialogFont, 0, 3},
    {"ownBoardTitle",        Label,    "ownBoardPanel", 120,   70, 4525,  225, "Your Fleet",                             kPanel,      kNone,        kDialogBold, Border | Centred | AutoSize},
    {"radar",      Surface,  "MainWindow",     120,  120, 1155, 1155, "",                                       kOlive,      kNone,        kDialogFont, Hidden},
    {"opponentBoardPanel",   Frame,    "MainWindow",    5160, 1320, 4770, 4970, "",                                       kBoardFrame, kNone,        kDialogBold, Hidden},
    {"opponentBoard",        Surface,  "opponentBoardPanel", 120,  360, 4530, 4530, "",                                       kWhite},
    {"opponentBoardTitle",        Label,    "opponentBoardPanel", 120,   70, 4525,  225, "Opponent's Fleet",                       kPanel,      kNone,        kDialogBold, Border | Centred},
    {"opponentBoardOutline",        Outline,  "opponentBoardPanel",   0,    0, 4770, 4970, "",                                       kNone,       kBlack,       kDialogFont, 0, 3},
    {"chatLog",    TextLog,  "MainWindow",    1320,  360, 8590,  910, "",                                       kOlive,      kChatText,    kDialogBold, Hidden},
    {"bigShip",       Picture,  "MainWindow",    1320,  120, 8595, 1155, "",                                       kNone,       kNone,        kDialogFont, Hidden | Border},
    {"chatInputTitle",      Label,    "MainWindow",     120, 6360, 4755,  225, "Type in your message here and press the return key:", kPanel, kNone, kDialogBold, Hidden | Border | AutoSize},
    {"chatLogTitle",    Label,    "MainWindow",    1320,  120, 3450,  225, "Incoming messages from your opponent:",  kPanel,      kNone,        kDialogBold, Hidden | Border | AutoSize},
    {"waitingStatus",     Label,    "MainWindow",     400, 5100, 3255,  255, "",                                 kPanel,      kNone,        kDialogBold, Hidden | Border},
    {"statusLine",      Label,    "MainWindow",    5170, 6480, 4745,  280, "Status of the game:",                    kPanel,      kNone,        kArialBold,  Hidden | Border},
};

} // namespace

// The span points into kControls, which has static storage, so it stays valid for the whole run
// and may be kept. Regrouping or sorting the rows would change which control lies on top.
std::span<const ControlSpec> controlTable()
{
    // The span takes its length from the array type, so an added row is counted without a change
    // here.
    return kControls;
}

// Matches the exact name, case included, and returns a reference that stays valid for the whole
// run. Left and top count from the container, so a place in the window is a sum up the chain:
// ownBoard at 120, 360 in ownBoardPanel at 120, 1320 lies at 240, 1680 twips, or 16, 112 pixels.
// Such a walk has to stop at MainWindow, since asking for that name throws.
const ControlSpec& controlSpec(std::string_view name)
{
    // The first match wins, so names must stay unique: a second row of the same name would still
    // appear in controlTable but could not be reached from here. An empty name matches no row.
    for (const ControlSpec& row : kControls)
        if (row.name == name)
            return row;
    // An unknown name throws, so callers have no null to test for. The name becomes a std::string
    // first because + does not join a literal and a string_view.
    throw std::out_of_range("no control " + std::string(name));
}

} // namespace game
