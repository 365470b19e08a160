#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace platform {
class Announcer;
}

namespace game {

// The chat of a network game: the line the user types a message in, and the log of
// both players' lines. In a game against the computer the line shows, disabled.
// The log is read-only: a click on it hands the focus on.
class ChatPanel : public QObject {
    Q_OBJECT
public:
    ChatPanel(QLineEdit& input, QLabel& inputTitle, QPlainTextEdit& log, QLabel& logTitle, QWidget& focusAfterLog,
              platform::Announcer& announcer, QObject* parent);

    // The log keeps the newest lines only, so a chatty peer cannot fill memory.
    static constexpr int kLogLines = 2000;

    void showForPlay(bool network);
    // Out of sight until play again; what was said stays in the log.
    void hide();
    // Shown, and said to a screen reader wherever the focus is.
    void showOpponentsLine(const QString& opponent, const QString& text);

signals:
    // The user typed a line and pressed Return; it is in the log already.
    void lineTyped(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onReturn();
    void append(const QString& line);

    QLineEdit& input_;
    QLabel& inputTitle_;
    QPlainTextEdit& log_;
    QLabel& logTitle_;
    QWidget& focusAfterLog_;
    platform::Announcer& announcer_;
};

} // namespace game
