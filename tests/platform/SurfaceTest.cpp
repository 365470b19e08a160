/*
 * Draws on platform::Surface through image() and checks when and where that reaches shown() and
 * the screen, with refresh() as the step between them. A 1-pixel frame surrounds the drawing area,
 * so a picture pixel sits one further right and down in widget coordinates, and the expected
 * numbers carry that offset. The later tests count paint events in subclasses, and they let the
 * first showing finish before taking their counts.
 */
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

#include "platform/Blit.h"
#include "platform/OutlineShape.h"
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

// A form makes the widget first and sizes and colours it after; the drawing area
// follows, even while the widget is hidden and has had no resize event.
TEST(Surface, DrawingAreaIsTheGeometryLessTheFrameInThePalettesBackground)
{
    QWidget window;
    platform::Surface surface(&window);
    QPalette palette = surface.palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 0));
    surface.setPalette(palette);
    surface.setGeometry(8, 8, 77, 77);
    // 77 less one frame pixel on each side leaves 75, so (74, 74) is the picture's last pixel. No
    // refresh() comes before these checks: shown() must already have the new size and colour.
    EXPECT_EQ(surface.image().size(), QSize(75, 75));
    EXPECT_EQ(surface.shown().pixel(74, 74), QColor(192, 192, 0).rgb());

    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(surface.grab().toImage().pixel(1, 1), QColor(192, 192, 0).rgb());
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
        // sendEvent() delivers at once, so the event can live on the stack and presses is filled
        // when the call returns.
        QCoreApplication::sendEvent(&surface, &event);
    };
    press(QPointF(0, 0));     // the frame
    press(QPointF(301, 150)); // the frame on the far side
    press(QPointF(1, 1));     // the first pixel of the picture
    press(QPointF(300, 300)); // the last one
    ASSERT_EQ(presses.size(), 2u);
    // The signal gives picture coordinates, one less than the widget's on each axis: a press at
    // (300, 300) arrives as (299, 299).
    EXPECT_EQ(presses[0], QPointF(0, 0));
    EXPECT_EQ(presses[1], QPointF(299, 299));
}

namespace {

// Records what reaches the screen.
class RecordingSurface : public platform::Surface {
public:
    using Surface::Surface;
    int paints = 0;
    QRegion repainted;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        // The region keeps separate rectangles apart. The event's bounding rectangle would turn
        // the two-cells case into one block of 120 by 90 pixels.
        repainted += event->region();
        Surface::paintEvent(event);
    }
};

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

// A refresh repaints what was drawn since the last one, and nothing else: the
// copies report their rectangles; a write they cannot see counts as everything.
TEST(Surface, RefreshRepaintsOnlyTheRectanglesDrawnOn)
{
    RecordingSurface surface(QSize(300, 300), Qt::white);
    surface.show();
    // Lets the paints of the first showing happen now; otherwise they would count against the
    // first case, which expects none.
    QCoreApplication::processEvents();

    const QImage red = filled(QSize(30, 30), Qt::red);
    const QImage mask = filled(QSize(30, 30), Qt::black);
    const QRegion everything(1, 1, 300, 300); // inside the frame
    struct Case {
        const char* what;
        std::function<void(platform::Canvas&)> draw;
        // At picture x 285 only 15 of the 30 columns fit before 300, so the cut cell is expected
        // as (286, 1, 15, 30).
        QRegion repainted; // in widget pixels: the drawing area starts at (1, 1)
    };
    const Case cases[] = {
        {"nothing", [](platform::Canvas&) {}, QRegion()},
        {"a copy wholly off the picture", [&](platform::Canvas& c) { platform::plainCopy(c, 400, 400, 30, 30, red, 0, 0); },
         QRegion()},
        {"one cell", [&](platform::Canvas& c) { platform::plainCopy(c, 120, 150, 30, 30, red, 0, 0); },
         QRegion(121, 151, 30, 30)},
        {"one masked cell", [&](platform::Canvas& c) { platform::maskedCopy(c, 0, 270, 30, 30, mask, red, 0, 0); },
         QRegion(1, 271, 30, 30)},
        {"a cell cut at the edge", [&](platform::Canvas& c) { platform::plainCopy(c, 285, 0, 30, 30, red, 0, 0); },
         QRegion(286, 1, 15, 30)},
        {"two cells",
         [&](platform::Canvas& c) {
             platform::plainCopy(c, 0, 0, 30, 30, red, 0, 0);
             platform::maskedCopy(c, 90, 60, 30, 30, mask, red, 0, 0);
         },
         QRegion(1, 1, 30, 30) + QRegion(91, 61, 30, 30)},
        {"a painter", [](platform::Canvas& c) { QPainter(&c).fillRect(10, 10, 5, 5, Qt::blue); }, everything},
        {"a painter, then a copy",
         [&](platform::Canvas& c) {
             // The temporary painter ends with this statement, so its drawing is complete before
             // the copy. The copy's known rectangle must not narrow the refresh, since the
             // painter's write went unreported.
             QPainter(&c).fillRect(10, 10, 5, 5, Qt::green);
             platform::plainCopy(c, 0, 0, 30, 30, red, 0, 0);
         },
         everything},
        {"clear", [&](platform::Canvas&) { surface.clear(); }, everything},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        surface.repainted = QRegion();
        const int paintsBefore = surface.paints;
        c.draw(surface.image());
        surface.refresh();
        QCoreApplication::processEvents();
        EXPECT_EQ(surface.repainted, c.repainted);
        EXPECT_EQ(surface.paints, paintsBefore + (c.repainted.isEmpty() ? 0 : 1));
        EXPECT_EQ(surface.shown(), surface.image());
        // grab() paints the widget too and so raises both records; it has to come after they are
        // checked. The copy cuts off the frame.
        EXPECT_EQ(surface.grab().toImage().copy(1, 1, 300, 300), surface.image());
    }
}

// An outline over a board repaints only along its band: a cell changing inside it
// does not repaint the outline, and the outline still shows over the board.
TEST(Surface, AnOutlineOverItIsNotRepaintedForTheCellsInside)
{
    QWidget window;
    window.resize(320, 320);
    RecordingSurface board(QSize(300, 300), Qt::white, &window);
    board.move(10, 10);
    // Made after the board with the same parent, so it is stacked above it and, at 320 by 320,
    // spans the whole board.
    struct RecordingOutline : platform::OutlineShape {
        using OutlineShape::OutlineShape;
        int paints = 0;
        void paintEvent(QPaintEvent* event) override
        {
            ++paints;
            OutlineShape::paintEvent(event);
        }
    } outline(&window);
    outline.setLineWidth(3);
    outline.setLineColour(Qt::black);
    outline.setGeometry(0, 0, 320, 320);
    window.show();
    QCoreApplication::processEvents();
    const int outlinePaints = outline.paints;
    const int boardPaints = board.paints;

    platform::plainCopy(board.image(), 120, 150, 30, 30, filled(QSize(30, 30), Qt::red), 0, 0);
    board.refresh();
    QCoreApplication::processEvents();
    // Proves that the board really was painted, without which the outline's unchanged count would
    // mean nothing.
    EXPECT_GT(board.paints, boardPaints);
    EXPECT_EQ(outline.paints, outlinePaints);

    const QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixel(1, 160), QColor(Qt::black).rgb()) << "the band";
    // The board's position 10 plus its frame 1 gives the offset 11; (130, 160) lies inside the
    // cell, which spans 120 to 149 across and 150 to 179 down.
    EXPECT_EQ(shown.pixel(11 + 130, 11 + 160), QColor(Qt::red).rgb()) << "the cell under it";
}
