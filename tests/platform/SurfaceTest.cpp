#include <QCoreApplication>
#include <QMouseEvent>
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
