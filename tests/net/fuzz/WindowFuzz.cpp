// Feeds arbitrary bytes from the peer to a window in the middle of a network
// game, where the opponent is to move: the splitter, parse and every handler
// behind it must neither crash nor touch memory outside a board.
// The first input byte marks where the rest is cut into arrivals.
#include <QApplication>
#include <QFrame>
#include <QRadioButton>
#include <cstdint>
#include <string_view>

#include "game/WindowDriver.h"
#include "support/FakeServices.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    testing_support::FakeServices fakes;
    fakes.dialogs.whenScriptEnds = "Fuzz"; // a name prompt never loops
    game::frmMain window(fakes.services());
    testing_support::WindowDriver driver(window);
    window.ui.Option2->setChecked(true);
    window.ui.Frame1->show();
    driver.placeFleet();
    window.receive("User:Peer");
    window.Command5_Click();
    window.receive("Info:Ready"); // the opponent moves first

    if (size == 0)
        return 0;
    const char cut = static_cast<char>(data[0]);
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t start = 0;
    while (start <= stream.size() && !window.ending()) {
        const std::size_t end = std::min(stream.find(cut, start), stream.size());
        window.receive(stream.substr(start, end - start));
        start = end + 1;
    }
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            if (window.playerGrid.at(x, y) < 0 || window.playerGrid.at(x, y) > 8)
                __builtin_trap();
    return 0;
}
