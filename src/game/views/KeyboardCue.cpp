/*
 * An application-wide event filter turns key presses and mouse clicks into one flag, shown_, and
 * signals its changes. eventFilter judges the events, inWindow discards those meant for other
 * windows, and show emits only when the flag really flips.
 */
#include "game/views/KeyboardCue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

namespace game {

KeyboardCue::KeyboardCue(QWidget& window, std::vector<QWidget*> boards)
    : QObject(&window), window_(window), boards_(std::move(boards))
{
    // Tab goes to whichever control has the focus, so the whole application is watched.
    qApp->installEventFilter(this);
}

bool KeyboardCue::inWindow(const QObject* object) const
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && (widget == &window_ || window_.isAncestorOf(widget));
}

bool KeyboardCue::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && inWindow(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only the pointer's value is compared with the boards; inWindow has already shown that
        // watched is a widget.
        const bool onBoard = std::find(boards_.begin(), boards_.end(), static_cast<QWidget*>(watched)) != boards_.end();
        if (onBoard || key == Qt::Key_Tab || key == Qt::Key_Backtab)
            show(true);
    } else if (event->type() == QEvent::MouseButtonPress && inWindow(watched) && shown_) {
        // The click is tested by its place on the screen and not by its receiver, so one on a
        // child of a board counts too.
        const QPointF at = static_cast<QMouseEvent*>(event)->globalPosition();
        for (QWidget* board : boards_)
            if (board->isVisible() && board->rect().contains(board->mapFromGlobal(at.toPoint())))
                show(false);
    }
    // False lets the event go on to its receiver: the filter only watches.
    return false;
}

void KeyboardCue::show(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    emit changed(shown_);
}

} // namespace game
