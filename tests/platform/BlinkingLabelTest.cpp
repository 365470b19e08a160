#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QScreen>
#include <gtest/gtest.h>

#include "platform/BlinkingLabel.h"
#include "support/QtPrinters.h"

namespace {

// Counts the texts a label lays out and draws: a label painted from a kept
// picture draws none.
class TextCountingStyle : public QProxyStyle {
public:
    int texts = 0;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        ++const_cast<TextCountingStyle*>(this)->texts;
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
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

void setPaletteBackground(QLabel& label, const QColor& colour)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, colour);
    label.setPalette(palette);
}

class BlinkingLabelTest : public ::testing::Test {
protected:
    BlinkingLabelTest()
    {
        window.resize(340, 60);
        blinking.setText(plain.text());
        plain.setStyle(&plainStyle);
        blinking.setStyle(&blinkingStyle);
        styleAsStatusLine(plain, QPoint(10, 5));
        styleAsStatusLine(blinking, QPoint(10, 35));
        window.show();
        settle();
    }

    QImage shows(const QLabel& label)
    {
        return QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage().copy(label.geometry());
    }

    // The plain label takes the colour into its palette, the blinking one as its backdrop.
    void showBoth(const QColor& colour)
    {
        setPaletteBackground(plain, colour);
        blinking.setBackdrop(colour);
        settle();
        EXPECT_EQ(shows(blinking), shows(plain));
    }

    TextCountingStyle plainStyle, blinkingStyle;
    QWidget window;
    QLabel plain{"It is your turn!", &window};
    platform::BlinkingLabel blinking{&window};
    const QColor teal{0, 192, 192}, lightBlue{166, 196, 240};
};

} // namespace

// On the screen the blinking label stays the same as a label whose palette
// changes, pixel for pixel, through a blink and a change of text; once it has
// both looks of the blink it no longer lays itself out, and its palette is never
// touched.
TEST_F(BlinkingLabelTest, ShowsWhatALabelWithThatPaletteShows)
{
    const QPalette palette = blinking.palette();
    showBoth(teal);
    showBoth(lightBlue);
    const int textsWithBothLooks = blinkingStyle.texts;
    const int plainTexts = plainStyle.texts;
    for (int blink = 0; blink < 4; ++blink) {
        SCOPED_TRACE(blink);
        showBoth(blink % 2 ? lightBlue : teal);
    }
    EXPECT_EQ(blinkingStyle.texts, textsWithBothLooks);
    EXPECT_GE(plainStyle.texts, plainTexts + 4);
    EXPECT_EQ(blinking.palette(), palette);

    plain.setText("It is Computer's turn!");
    blinking.setText("It is Computer's turn!");
    settle();
    EXPECT_EQ(shows(blinking), shows(plain));
}

// A kept look is forgotten when what it was drawn with changes: a new font or
// text colour shows at once, as a plain label shows it.
TEST_F(BlinkingLabelTest, AChangeOfFontOrPaletteIsShown)
{
    showBoth(teal);
    showBoth(lightBlue);

    QFont larger = plain.font();
    larger.setPixelSize(15);
    plain.setFont(larger);
    blinking.setFont(larger);
    showBoth(teal);

    for (QLabel* label : {static_cast<QLabel*>(&plain), static_cast<QLabel*>(&blinking)}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(palette);
    }
    showBoth(teal);
}

// Until a backdrop is set, the palette's window colour is the backdrop.
TEST_F(BlinkingLabelTest, TheBackdropStartsAsThePalettesWindowColour)
{
    setPaletteBackground(blinking, lightBlue);
    EXPECT_EQ(blinking.backdrop(), lightBlue);
    blinking.setBackdrop(teal);
    EXPECT_EQ(blinking.backdrop(), teal);
    EXPECT_EQ(blinking.palette().color(QPalette::Window), lightBlue);
}
