/*
 * Connects the chat's input line and log to the game. A line the user enters is emitted as
 * lineTyped() and written to the log, while an opponent's line is written there and also spoken.
 * Both take the same way through append(), which keeps the newest line in view, and an event
 * filter sends the focus on when the log gets it.
 */
#include "game/views/ChatPanel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/Announcer.h"

namespace game {

ChatPanel::ChatPanel(QLineEdit& input, QLabel& inputTitle, QPlainTextEdit& log, QLabel& logTitle,
                     QWidget& focusAfterLog, platform::Announcer& announcer, QObject* parent)
    : QObject(parent), input_(input), inputTitle_(inputTitle), log_(log), logTitle_(logTitle),
      focusAfterLog_(focusAfterLog), announcer_(announcer)
{
    log_.setMaximumBlockCount(kLogLines);
    connect(&input_, &QLineEdit::returnPressed, this, &ChatPanel::onReturn);
    connect(&log_, &QPlainTextEdit::textChanged, this, [this] { log_.moveCursor(QTextCursor::End); });
    log_.installEventFilter(this);
}

void ChatPanel::showForPlay(bool network)
{
    input_.show();
    inputTitle_.show();
    if (network) {
        log_.show();
        logTitle_.show();
    } else {
        log_.setEnabled(false);
        input_.setEnabled(false);
    }
}

void ChatPanel::hide()
{
    for (QWidget* part : std::initializer_list<QWidget*>{&input_, &inputTitle_, &log_, &logTitle_})
        part->hide();
}

void ChatPanel::onReturn()
{
    // Copied first, since the input is cleared at the end. An empty line is neither sent nor
    // logged, but one of spaces is.
    const QString line = input_.text();
    if (line.isEmpty())
        return;
    emit lineTyped(line);
    append(tr("You -> %1").arg(line));
    input_.clear();
}

void ChatPanel::showOpponentsLine(const QString& opponent, const QString& text)
{
    // Both values go into one arg() call, which fills the places in a single pass, so a "%2" in
    // the opponent's name stays plain text.
    append(tr("%1 -> %2", "the opponent's chat line in the log").arg(opponent, text));
    announcer_.say(tr("%1: %2", "the opponent's chat line, read aloud").arg(opponent, text));
}

void ChatPanel::append(const QString& line)
{
    // Added as plain text, so markup in a message shows as typed.
    log_.appendPlainText(line);
    log_.moveCursor(QTextCursor::End);
}

bool ChatPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &log_ && event->type() == QEvent::FocusIn)
        focusAfterLog_.setFocus(); // the log never keeps the focus
    return QObject::eventFilter(watched, event);
}

} // namespace game
