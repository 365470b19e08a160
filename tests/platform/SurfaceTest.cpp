#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

#include "platform/Blit.h"
#include "platform/Surface.h"

TEST(Surface, DrawingShowsOnlyAfterRefresh)
{
    platform::Surface surface(QSize(300, 300), Qt::white);
    QImage red(30, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    platform::plainCopy(surface.image(), 0, 0, 30, 30, red, 0, 0);
    EXPECT_EQ(surface.shown().pixel(0, 0), QColor(Qt::white).rgb());
    EXPECT_EQ(surface.grab().toImage().pixel(1, 1), QColor(Qt::white).rgb()) << "inside the 1-pixel frame";

    surface.refresh();
    EXPECT_EQ(surface.shown().pixel(0, 0), QColor(Qt::red).rgb());
    EXPECT_EQ(surface.grab().toImage().pixel(1, 1), QColor(Qt::red).rgb());
}

TEST(Surface, ReportsMouseOnlyInsideTheDrawingArea)
{
    platform::Surface surface(QSize(300, 300), Qt::white);
    std::vector<QPointF> presses;
    QObject::connect(&surface, &platform::Surface::mousePressed,
                     [&](Qt::MouseButton, QPointF at) { presses.push_back(at); });
    auto press = [&](QPointF at) {
        QMouseEvent event(QEvent::MouseButtonPress, at, surface.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&surface, &event);
    };
    press(QPointF(0, 0));     // the frame
    press(QPointF(301, 150)); // the frame on the far side
    press(QPointF(1, 1));     // the first pixel of the picture
    press(QPointF(300, 300)); // the last one
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0], QPointF(0, 0));
    EXPECT_EQ(presses[1], QPointF(299, 299));
}

namespace {

// Counts what reaches the screen.
class CountingSurface : public platform::Surface {
public:
    using Surface::Surface;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        Surface::paintEvent(event);
    }
};

} // namespace

TEST(Surface, RefreshRepaintsOnlyWhenSomethingWasDrawn)
{
    CountingSurface surface(QSize(300, 300), Qt::white);
    surface.show();
    QCoreApplication::processEvents();
    const int settled = surface.paints;

    surface.refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(surface.paints, settled) << "nothing drawn: the screen already shows it";

    QImage red(30, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    platform::plainCopy(surface.image(), 400, 400, 30, 30, red, 0, 0); // wholly off the picture
    surface.refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(surface.paints, settled);

    int expected = settled;
    const std::function<void()> draws[] = {
        [&] { platform::plainCopy(surface.image(), 0, 0, 30, 30, red, 0, 0); },
        [&] { QPainter(&surface.image()).fillRect(10, 10, 5, 5, Qt::blue); },
        [&] { surface.clear(); },
    };
    for (const auto& draw : draws) {
        draw();
        surface.refresh();
        QCoreApplication::processEvents();
        EXPECT_EQ(surface.paints, ++expected);
        EXPECT_EQ(surface.shown(), surface.image());
    }
}
