/*
 * Writes the game's news to two labels, hands it to the announcer and runs two timers, one for the
 * blinking backdrop and one for the dots. yourMove starts the blinking and opponentsMove ends it;
 * wait starts the dots and stopWaiting ends them. moveDots changes a label only while it shows
 * waitingText_ with one, two or three dots, so a newer status on the line is left alone even if
 * the timer still runs.
 */
#include "game/views/StatusLine.h"

#include <QLabel>
#include <algorithm>

#include "platform/Announcer.h"
#include "platform/BlinkingLabel.h"
#include "platform/Lifetime.h"
#include "platform/Timer.h"

namespace game {
namespace {

const QColor kLightBlue(166, 196, 240);
const QColor kTeal(0, 192, 192);

} // namespace

// The line's text and the waiting label's size are taken here, so both must already be as the form
// made them; clear and fitWaitingLabel go back to them.
StatusLine::StatusLine(platform::BlinkingLabel& line, QLabel& waitingLabel, platform::Announcer& announcer,
                       const platform::Lifetime& lifetime, QObject* parent)
    : QObject(parent), line_(line), waitingLabel_(waitingLabel), announcer_(announcer), firstText_(line.text()),
      waitingSize_(waitingLabel.size())
{
    setObjectName("status");
    // Named like the controls, so that tests find them as they find the controls.
    blinkTimer_ = new platform::Timer(100, false, [this, &lifetime] {
        if (!lifetime.ending())
            blink();
    }, this);
    blinkTimer_->setObjectName("blinkTimer");
    dotsTimer_ = new platform::Timer(300, false, [this, &lifetime] {
        if (!lifetime.ending())
            moveDots();
    }, this);
    dotsTimer_->setObjectName("waitingDotsTimer");
}

void StatusLine::tell(const QString& text)
{
    tell(line_, text);
}

void StatusLine::tell(QLabel& label, const QString& text)
{
    label.setText(text);
    QString news = text.trimmed();
    // Drops a dot set off by a space: "Waiting ." is said as "Waiting", while "Done." keeps its
    // full stop. The size test keeps the look at the last character but one inside the text.
    while (news.endsWith('.') && news.size() > 1 && news.at(news.size() - 2).isSpace())
        news = news.chopped(1).trimmed();
    announcer_.say(news);
}

void StatusLine::yourMove()
{
    tell(tr("It is your turn!"));
    blinkTimer_->setEnabled(true);
}

void StatusLine::opponentsMove(const QString& opponent, bool said)
{
    const QString text = tr("It is %1's turn!").arg(opponent);
    // Stopping the timer alone could leave the line teal, so the backdrop is put back as well.
    blinkTimer_->setEnabled(false);
    line_.setBackdrop(kLightBlue);
    if (said)
        tell(text);
    else
        line_.setText(text);
}

void StatusLine::wait(Where where, const QString& text)
{
    // Stored before a label is written, since fitWaitingLabel and moveDots both build on it.
    waitingText_ = text;
    QLabel& label = where == Where::StatusLine ? static_cast<QLabel&>(line_) : waitingLabel_;
    if (where == Where::BelowGameType)
        fitWaitingLabel();
    tell(label, waitingText_ + " .");
    label.show();
    dotsTimer_->setEnabled(true);
}

void StatusLine::fitWaitingLabel()
{
    // A text longer than the label was made for (the game's name on the
    // network) is shown whole, dots and all: wider, and on two lines where the
    // window ends first.
    QLabel& label = waitingLabel_;
    label.ensurePolished(); // its font comes with its style
    const QString longest = waitingText_ + " ...";
    const QMargins margins = label.contentsMargins();
    const int sides = margins.left() + margins.right() + 2 * label.margin() + 2;
    const int wanted = label.fontMetrics().horizontalAdvance(longest) + sides;
    const int room = label.parentWidget() ? label.parentWidget()->width() - label.x() - 8 : wanted;
    // Take a label made 200 wide with room for 300: a wanted width of 150 keeps 200, 250 widens it
    // to 250, and 350 wraps at 300 with the height grown to suit.
    label.setWordWrap(wanted > room);
    if (wanted <= room) {
        label.resize(std::max(waitingSize_.width(), wanted), waitingSize_.height());
        return;
    }
    // heightForWidth measures the text the label holds, so the longest form goes in first; wait
    // then writes the one-dot form over it.
    label.setText(longest);
    label.resize(room, std::max(waitingSize_.height(), label.heightForWidth(room)));
}

void StatusLine::stopWaiting()
{
    dotsTimer_->setEnabled(false);
    waitingLabel_.hide();
}

void StatusLine::stop()
{
    blinkTimer_->setEnabled(false);
    dotsTimer_->setEnabled(false);
}

void StatusLine::clear()
{
    stop();
    waitingLabel_.hide();
    line_.setBackdrop(kLightBlue);
    // Set directly and not through tell, so the announcer is not given it as news.
    line_.setText(firstText_);
}

void StatusLine::blink()
{
    line_.setBackdrop(line_.backdrop() == kTeal ? kLightBlue : kTeal);
}

void StatusLine::moveDots()
{
    for (QLabel* label : {&waitingLabel_, static_cast<QLabel*>(&line_)}) {
        // Read once for the whole chain, so a tick moves a label one step: one dot, two, three,
        // then one again.
        const QString text = label->text();
        if (text == waitingText_ + " .")
            label->setText(waitingText_ + " ..");
        else if (text == waitingText_ + " ..")
            label->setText(waitingText_ + " ...");
        else if (text == waitingText_ + " ...")
            label->setText(waitingText_ + " .");
    }
}

} // namespace game
