/*
 * Pins down the state the game window offers a player before anything is clicked: sizes, visible
 * panels, default choices, idle timers and board dimensions. Each test gets its own window and ui
 * from the shared fixture and only reads them, so no test depends on another. The expected numbers
 * are exact pixels and milliseconds, so a layout or timer change has to be matched here.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "GameWindowTest.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace {

class Startup : public testing_support::GameWindowTest {};

} // namespace

TEST_F(Startup, OnlyTheGameTypePanelShowsWithSinglePlayerSelected)
{
    EXPECT_EQ(window.windowTitle(), "Brovanti - Harrowtide");
    EXPECT_EQ(ui.clientArea->size(), QSize(672, 475));
    EXPECT_EQ(ui.clientArea->pos(), QPoint(0, ui.menuBar->height())) << "the menu bar above the game's pixels";
    EXPECT_EQ(window.size(), QSize(672, 475 + ui.menuBar->height()));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);

    std::vector<QString> shown;
    // Only direct children count, so the panel's own buttons stay out of the list. isHidden()
    // tells whether a child itself was hidden, whatever the state of its parents.
    for (QWidget* child : ui.clientArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isHidden() && !child->size().isEmpty()) // the screen reader's announcer has no size
            shown.push_back(child->objectName());
    EXPECT_EQ(shown, std::vector<QString>{"gameTypePanel"});

    EXPECT_TRUE(ui.singlePlayerChoice->isChecked());
    EXPECT_TRUE(ui.serverAddressPanel->isHidden());
    EXPECT_EQ(window.match().mode(), match::Mode::SinglePlayer);
    EXPECT_TRUE(ui.battleshipChoice->isChecked()) << "Battleship is the first ship choice";
    EXPECT_FALSE(ui.startButton->isEnabled());
}

TEST_F(Startup, NoTimerRunsWhileNothingMoves)
{
    for (platform::Timer* timer : {ui.blinkTimer, ui.radarTimer, ui.splashTimer, ui.fireTimer,
                                   ui.explosionTimer, ui.waitingDotsTimer})
        EXPECT_FALSE(timer->enabled());
    EXPECT_EQ(ui.waitingDotsTimer->interval(), 300);
    EXPECT_EQ(ui.fireTimer->interval(), 100);
    EXPECT_EQ(window.match().computer().normalAim()->nextShotX, -1);
}

TEST_F(Startup, GameTypePanelIsCentredAcrossAndSitsAboveTheMiddle)
{
    // Laid out on the outer window, frame included, so the same under any window manager.
    EXPECT_EQ(ui.gameTypePanel->geometry(), QRect(236, 82, 209, 209));
    // The status sits 20 pixels below the panel, whose lower edge is at 82 + 209 = 291.
    EXPECT_EQ(ui.waitingStatus->pos(), QPoint(231, 311));
}

TEST_F(Startup, BoardsHaveA300PixelDrawingAreaInsideAOnePixelFrame)
{
    for (platform::Surface* board : {ui.ownBoard, ui.opponentBoard}) {
        // 300 pixels hold ten cells of 30, and the frame adds one pixel on each side: 300 + 2 =
        // 302.
        EXPECT_EQ(board->size(), QSize(302, 302));
        EXPECT_EQ(board->image().size(), QSize(300, 300));
    }
    EXPECT_EQ(ui.radar->image().size(), QSize(75, 75));
    EXPECT_EQ(ui.chatInput->maxLength(), 50);
}
