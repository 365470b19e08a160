#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "support/FakeServices.h"
#include "game/MainWindow.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace {

class Startup : public ::testing::Test {
protected:
    testing_support::FakeServices fakes;
    game::MainWindow window{fakes.services()};
};

} // namespace

TEST_F(Startup, OnlyTheGameTypePanelShowsWithSinglePlayerSelected)
{
    EXPECT_EQ(window.windowTitle(), "Brovanti - Harrowtide");
    EXPECT_EQ(window.size(), QSize(672, 475));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);

    std::vector<QString> shown;
    for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            shown.push_back(child->objectName());
    EXPECT_EQ(shown, std::vector<QString>{"gameTypePanel"});

    EXPECT_TRUE(window.ui.singlePlayerChoice->isChecked());
    EXPECT_TRUE(window.ui.serverAddressPanel->isHidden());
    EXPECT_EQ(window.gameType, 1);
    EXPECT_TRUE(window.ui.battleshipChoice->isChecked()) << "Battleship is the first ship choice";
    EXPECT_FALSE(window.ui.startButton->isEnabled());
}

TEST_F(Startup, NoTimerRunsWhileNothingMoves)
{
    for (platform::Timer* timer : {window.ui.blinkTimer, window.ui.radarTimer, window.ui.splashTimer, window.ui.fireTimer,
                                   window.ui.explosionTimer, window.ui.waitingDotsTimer})
        EXPECT_FALSE(timer->enabled());
    EXPECT_EQ(window.ui.waitingDotsTimer->interval(), 300);
    EXPECT_EQ(window.ui.fireTimer->interval(), 100);
    EXPECT_EQ(window.computerAim.nextShotX, -1);
    EXPECT_EQ(window.fireSpots.nextFireSpot, 1);
    EXPECT_EQ(window.radarSweep.radarFrame, 1);
}

TEST_F(Startup, PanelIsCentredAcrossTheOuterWindowAndALittleAboveItsMiddle)
{
    // Outer window: the client area plus the fixed frame.
    const double outerWidth = 672 + 2 * game::MainWindow::kFrameSide;
    const double outerHeight = 475 + game::MainWindow::kFrameTop + game::MainWindow::kFrameSide;
    EXPECT_EQ(window.ui.gameTypePanel->size(), QSize(209, 209));
    EXPECT_DOUBLE_EQ(window.gameTypePanelLeft, outerWidth / 2 - 209 / 2.0);
    EXPECT_DOUBLE_EQ(window.gameTypePanelTop, outerHeight / 2 - 209 / 2.0 - 200 / 3.0);
    EXPECT_DOUBLE_EQ(window.waitingStatusLeft, window.gameTypePanelLeft - 14 / 3.0);
    EXPECT_DOUBLE_EQ(window.waitingStatusTop, window.gameTypePanelTop + 209 + 20);

    // Rounded to the nearest pixel.
    EXPECT_EQ(window.ui.gameTypePanel->pos(), QPoint(236, 82));
    EXPECT_EQ(window.ui.waitingStatus->pos(), QPoint(231, 311));
}

TEST_F(Startup, BoardsHaveA300PixelDrawingAreaInsideAOnePixelFrame)
{
    for (platform::Surface* field : {window.ui.ownBoard, window.ui.opponentBoard}) {
        EXPECT_EQ(field->size(), QSize(302, 302));
        EXPECT_EQ(field->image().size(), QSize(300, 300));
    }
    EXPECT_EQ(window.ui.radar->image().size(), QSize(75, 75));
    EXPECT_EQ(window.ui.chatInput->maxLength(), 50);
}
