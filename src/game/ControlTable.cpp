#include "game/ControlTable.h"

#include <stdexcept>
#include <string>

namespace game {
namespace {

using enum Kind;

constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kBlack = 0x00000000;
constexpr Colour kOlive = 0x0000C0C0;
constexpr Colour kBoardFrame = 0x0080C0FF;
constexpr Colour kChatText = 0x000000C0;

// The sprite holders of the designer's window are not controls here: the picture
// set holds those pictures in memory.
constexpr ControlSpec kControls[] = {
    // name            kind      container     left  top   width height text                                    background   foreground    font         flags
    // The game-type panel, the only panel shown when the window opens.
    {"frameType",     Frame,    "frmMain",     480, 1800, 3135, 3135, "",                                       kPanel,      kNone,        kDialogBold},
    {"Option1",       Option,   "frameType",   480,  480, 1575,  255, "Single Player",                          kPanel,      kSystemText},
    {"Option2",       Option,   "frameType",   480,  840, 2055,  255, "2 Player Network Server",                kPanel,      kSystemText},
    {"frameGame",     Frame,    "frameType",   240, 1500, 2655,  975, "",                                       kPanel,      kNone,        kDialogFont, Hidden | Border},
    {"txtServer",     TextLine, "frameGame",   240,  480, 2175,  285, "",                                       kSystemWindow, kSystemText},
    {"Label1",        Label,    "frameGame",   240,  240, 2175,  255, "Enter IP of Server Computer",            kPanel},
    {"Option3",       Option,   "frameType",   480, 1200, 2055,  255, "2 Player Network Client",                kPanel,      kSystemText},
    {"Command4",      Button,   "frameType",   600, 2640, 1695,  255, "",                                       kPanel,      kNone,        kDialogBold},
    {"Shape1",        Outline,  "frameType",     0,    0, 3135, 3135, "",                                       kNone,       kSystemText,  kDialogFont, 0, 3},
    {"Label5",        Label,    "frameType",   120,   90, 2775,  225, "Choose Your Game Type Please",           kPanel,      kNone,        kDialogBold, Border | AutoSize},

    // Placement and play, all hidden when the window opens.
    {"Command5",      Button,   "frmMain",     140, 6480, 2055,  375, "Start",                                  kPanel,      kNone,        kDialogBold, Hidden | Disabled},
    {"txtReply",      TextLine, "frmMain",     120, 6600, 4755,  315, "",                                       kOlive,      kSystemText,  kDialogFont, Hidden, 0, 50},
    {"Frame1",        Frame,    "frmMain",    5880, 2280, 3375, 3255, "",                                       kPanel,      kNone,        kDialogBold, Hidden},
    {"Option8",       Option,   "Frame1",     1200, 1920, 2055,  255, "Clear",                                  kPanel,      kSystemText},
    {"picCurrent",    Surface,  "Frame1",      240, 2640, 2895,  480, "",                                       kPanel,      kSystemText},
    {"Option7",       Option,   "Frame1",     1200, 1560, 1455,  255, "Destroyer",                              kPanel,      kSystemText},
    {"Option6",       Option,   "Frame1",     1200, 1200, 1455,  255, "Submarine",                              kPanel,      kSystemText},
    {"Option5",       Option,   "Frame1",     1200,  840, 1455,  255, "Cruiser",                                kPanel,      kSystemText},
    {"Option4",       Option,   "Frame1",     1200,  480, 1455,  255, "Battleship",                             kPanel,      kSystemText,  kDialogFont, Checked},
    {"Shape4",        Outline,  "Frame1",        0,    0, 3375, 3255, "",                                       kNone,       kSystemText,  kDialogFont, 0, 3},
    {"Label4",        Label,    "Frame1",      130,   90, 3105,  225, "Choose a ship to place on your field",   kPanel,      kNone,        kDialogBold, Border | AutoSize},
    {"Label3",        Label,    "Frame1",      120, 1800, 1095,  255, "",                                       kPanel},
    {"Image4",        Picture,  "Frame1",      120, 1560, 1095,  315, ""},
    {"Image3",        Picture,  "Frame1",      120, 1170, 1095,  315, ""},
    {"Image2",        Picture,  "Frame1",      120,  810, 1095,  315, ""},
    {"Image1",        Picture,  "Frame1",      120,  450, 1095,  315, ""},
    {"lbl7",          Label,    "Frame1",     2640, 1560,  615,  255, "4 left",                                 kPanel},
    {"lbl6",          Label,    "Frame1",     2640, 1200,  615,  255, "3 left",                                 kPanel},
    {"lbl5",          Label,    "Frame1",     2640,  840,  615,  255, "2 left",                                 kPanel},
    {"lbl4",          Label,    "Frame1",     2640,  480,  615,  255, "1 left",                                 kPanel},
    {"Label2",        Label,    "Frame1",      960, 2400, 1215,  195, "Current Selection",                      kPanel,      kNone,        kDialogFont, AutoSize},
    {"frameField1",   Frame,    "frmMain",     120, 1320, 4770, 4970, "",                                       kBoardFrame, kNone,        kDialogBold, Hidden},
    {"field1",        Surface,  "frameField1", 120,  360, 4530, 4530, "",                                       kWhite},
    {"box",           Outline,  "field1",        0,    0,  120,   30, "",                                       kNone,       kPanel,       kDialogFont, Hidden | Pixels, 5},
    {"Shape2",        Outline,  "frameField1",   0,    0, 4770, 4970, "",                                       kNone,       kBlack,       kDialogFont, 0, 3},
    {"Label6",        Label,    "frameField1", 120,   70, 4525,  225, "Your Fleet",                             kPanel,      kNone,        kDialogBold, Border | Centred | AutoSize},
    {"radarPic",      Surface,  "frmMain",     120,  120, 1155, 1155, "",                                       kOlive,      kNone,        kDialogFont, Hidden},
    {"frameField2",   Frame,    "frmMain",    5160, 1320, 4770, 4970, "",                                       kBoardFrame, kNone,        kDialogBold, Hidden},
    {"field2",        Surface,  "frameField2", 120,  360, 4530, 4530, "",                                       kWhite},
    {"Label7",        Label,    "frameField2", 120,   70, 4525,  225, "Opponent's Fleet",                       kPanel,      kNone,        kDialogBold, Border | Centred},
    {"Shape3",        Outline,  "frameField2",   0,    0, 4770, 4970, "",                                       kNone,       kBlack,       kDialogFont, 0, 3},
    {"txtReceive",    TextLog,  "frmMain",    1320,  360, 8590,  910, "",                                       kOlive,      kChatText,    kDialogBold, Hidden},
    {"bigShip",       Picture,  "frmMain",    1320,  120, 8595, 1155, "",                                       kNone,       kNone,        kDialogFont, Hidden | Border},
    {"lblReply",      Label,    "frmMain",     120, 6360, 4755,  225, "Type in your message here and press the return key:", kPanel, kNone, kDialogBold, Hidden | Border | AutoSize},
    {"lblReceive",    Label,    "frmMain",    1320,  120, 3450,  225, "Incoming messages from your opponent:",  kPanel,      kNone,        kDialogBold, Hidden | Border | AutoSize},
    {"lblStatus",     Label,    "frmMain",     400, 5100, 3255,  255, "Label2",                                 kPanel,      kNone,        kDialogBold, Hidden | Border},
    {"lblState",      Label,    "frmMain",    5170, 6480, 4745,  280, "Status of the game:",                    kPanel,      kNone,        kArialBold,  Hidden | Border},
};

} // namespace

std::span<const ControlSpec> controlTable()
{
    return kControls;
}

const ControlSpec& controlSpec(std::string_view name)
{
    for (const ControlSpec& row : kControls)
        if (row.name == name)
            return row;
    throw std::out_of_range("no control " + std::string(name));
}

} // namespace game
