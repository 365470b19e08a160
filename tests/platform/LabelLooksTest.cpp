#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

#include "platform/LabelLooks.h"
#include "support/QtPrinters.h"

namespace {

class CountingLabel : public QLabel {
public:
    using QLabel::QLabel;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        QLabel::paintEvent(event);
    }
};

// A status line as the game has it: sunken frame, filled background, bold text.
void styleAsStatusLine(QLabel& label, QPoint at)
{
    QFont bold("Liberation Sans");
    bold.setPixelSize(13);
    bold.setBold(true);
    label.setFont(bold);
    label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label.setAutoFillBackground(true);
    label.setGeometry(QRect(at, QSize(316, 19)));
}

// Paints what waits to be painted, and runs what the painting queued.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

void setBackground(QLabel& label, const QColor& colour)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, colour);
    label.setPalette(palette);
}

} // namespace

// Two status lines side by side, one repainted from its kept looks: on the screen
// they stay the same pixel for pixel through a blink and a change of text, and
// once it has both looks of the blink the kept one no longer lays itself out.
TEST(LabelLooks, ARepaintFromAKeptLookShowsTheSamePixels)
{
    QWidget window;
    window.resize(340, 60);
    CountingLabel plain("It is your turn!", &window);
    CountingLabel kept("It is your turn!", &window);
    styleAsStatusLine(plain, QPoint(10, 5));
    styleAsStatusLine(kept, QPoint(10, 35));
    platform::keepLooks(kept);
    window.show();
    settle();

    const auto shows = [&](const QLabel& label) {
        return QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage().copy(label.geometry());
    };
    const auto showBoth = [&](const QColor& colour) {
        setBackground(plain, colour);
        setBackground(kept, colour);
        settle();
        EXPECT_EQ(shows(kept), shows(plain));
    };
    const QColor teal(0, 192, 192), lightBlue(166, 196, 240);
    showBoth(teal);
    showBoth(lightBlue);
    const int paintsWithBothLooks = kept.paints;
    for (int blink = 0; blink < 4; ++blink) {
        SCOPED_TRACE(blink);
        showBoth(blink % 2 ? lightBlue : teal);
    }
    EXPECT_EQ(kept.paints, paintsWithBothLooks);
    EXPECT_GT(plain.paints, paintsWithBothLooks);

    plain.setText("It is Computer's turn!");
    kept.setText("It is Computer's turn!");
    settle();
    EXPECT_EQ(shows(kept), shows(plain));
}
