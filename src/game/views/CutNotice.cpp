/*
 * Shows, updates and removes the countdown for a lost connection, and speaks it at intervals.
 * show() begins it, showTimeLeft() follows with each new figure, and hide() ends it; the button
 * and Escape both lead to gaveUp().
 */
#include "game/views/CutNotice.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "platform/Announcer.h"

namespace game {

CutNotice::CutNotice(QLabel& line, QPushButton& giveUp, QWidget& window, platform::Announcer& announcer,
                     QObject* parent)
    : QObject(parent), line_(line), announcer_(announcer), escape_(new QShortcut(Qt::Key_Escape, &window))
{
    // Escape is taken from the window only between show() and hide().
    escape_->setEnabled(false);
    connect(&giveUp, &QPushButton::clicked, this, &CutNotice::gaveUp);
    connect(escape_, &QShortcut::activated, this, &CutNotice::gaveUp);
}

QString CutNotice::text(int secondsLeft) const
{
    return " " + tr("Connection lost, reconnecting: %1 s").arg(secondsLeft);
}

void CutNotice::show(const QString& opponent, int secondsLeft)
{
    line_.setText(text(secondsLeft));
    line_.show();
    line_.raise();
    escape_->setEnabled(true);
    saidSeconds_ = secondsLeft;
    announcer_.say(tr("The connection to %1 is lost and is being re-established: %n seconds left. Escape gives up",
                      nullptr, secondsLeft)
                       .arg(opponent));
}

// The line changes with every figure, but only multiples of 15 are spoken, and each just once in a
// row. After show() with 60, another 60 is silent, 59 to 46 only change the text, and 45 is
// spoken.
void CutNotice::showTimeLeft(int secondsLeft)
{
    line_.setText(text(secondsLeft));
    // A tick may round to the figure just said (timers run a little early or late).
    if (secondsLeft % 15 != 0 || secondsLeft == saidSeconds_)
        return;
    saidSeconds_ = secondsLeft;
    announcer_.say(tr("%n seconds left to reconnect", nullptr, secondsLeft));
}

void CutNotice::hide(const QString& opponent)
{
    line_.hide();
    escape_->setEnabled(false);
    announcer_.say(tr("The connection to %1 is back").arg(opponent));
}

} // namespace game
