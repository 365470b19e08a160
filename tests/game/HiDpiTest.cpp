// Runs with QT_SCALE_FACTOR=2: the layout keeps its logical size, the boards
// are scaled by whole pixels, and the mouse still names the right cells.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "GameWindowTest.h"
#include "platform/OutlineShape.h"
#include "platform/Surface.h"

namespace {

class HiDpi : public testing_support::GameWindowTest {
protected:
    void SetUp() override
    {
        window.show();
        driver.startSinglePlayer();
        driver.placeFleet();
        ui.startButton->click();
    }

    void click(platform::Surface* surface, QPointF at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, surface->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &press);
    }
};

} // namespace

TEST_F(HiDpi, RunsAtTwiceTheDevicePixelsWithTheSameLogicalLayout)
{
    ASSERT_EQ(window.devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    EXPECT_EQ(ui.clientArea->size(), QSize(672, 475));
    EXPECT_EQ(ui.opponentBoard->size(), QSize(302, 302));
}

TEST_F(HiDpi, BoardsAreScaledByWholePixelsWithoutBlur)
{
    ui.opponentBoard->refresh();
    const QImage shown = ui.opponentBoard->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(604, 604));
    const QImage expected = ui.opponentBoard->shown().scaled(600, 600, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                .convertToFormat(shown.format());
    EXPECT_EQ(shown.copy(2, 2, 600, 600), expected);
}

// Lines are whole device pixels, every one of them painted: the board's 1-pixel
// frame (a scaled 1-pixel line left one of its two device pixels showing
// whatever the buffer held) and the panel's 3-pixel outline (its corners showed
// the panel through).
TEST_F(HiDpi, FramesAndOutlinesCoverEveryDevicePixelOfTheirBand)
{
    const auto expectBand = [](QWidget* widget, int width, QRgb colour) {
        SCOPED_TRACE(widget->objectName().toStdString());
        const QImage shown = widget->grab().toImage();
        const QSize size = widget->size() * 2;
        ASSERT_EQ(shown.size(), size);
        for (int x = 0; x < size.width(); ++x)
            for (int y = 0; y < size.height(); ++y) {
                const bool inBand = x < 2 * width || y < 2 * width || x >= size.width() - 2 * width ||
                                    y >= size.height() - 2 * width;
                if (inBand)
                    ASSERT_EQ(shown.pixel(x, y), colour) << x << "," << y;
            }
    };
    expectBand(ui.ownBoard, 1, qRgb(64, 64, 64));
    auto* outline = window.findChild<platform::OutlineShape*>("ownBoardOutline");
    ASSERT_NE(outline, nullptr);
    expectBand(outline, outline->lineWidth(), outline->lineColour().rgb());
}

TEST_F(HiDpi, MouseCoordinatesStillNameTheRightCell)
{
    // Widget coordinates are logical: the frame is one logical pixel wide.
    struct Case {
        QPointF at;
        int x, y;
    };
    for (const Case& c : {Case{{1 + 4 * 30 + 15, 1 + 7 * 30 + 15}, 4, 7}, Case{{1, 1}, 0, 0},
                          Case{{300.5, 300.5}, 9, 9}, Case{{1 + 30, 1 + 59.5}, 1, 1}}) {
        click(ui.opponentBoard, c.at);
        const model::Cell shot = window.match().lastShot();
        EXPECT_EQ(QPoint(shot.x, shot.y), QPoint(c.x, c.y)) << c.at.x() << "," << c.at.y();
        driver.finishShotAnimation();
    }
}
