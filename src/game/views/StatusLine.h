#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class QLabel;

namespace platform {
class Announcer;
class BlinkingLabel;
class Lifetime;
class Timer;
} // namespace platform

namespace game {

// What the game says of itself: the status line at the bottom right, which blinks
// while the move is the user's, and the waiting text below the game-type panel;
// a waiting text is followed by dots that move. Each new text is said to a screen
// reader once (the dots are not news).
class StatusLine : public QObject {
    Q_OBJECT
public:
    StatusLine(platform::BlinkingLabel& line, QLabel& waitingLabel, platform::Announcer& announcer,
               const platform::Lifetime& lifetime, QObject* parent);

    // A new status, shown and said.
    void tell(const QString& text);
    void yourMove();
    // `said` false: shown only, when what follows at once is the news.
    void opponentsMove(const QString& opponent, bool said);

    // A waiting text with moving dots, on the status line or below the game-type panel.
    enum class Where { StatusLine, BelowGameType };
    void wait(Where where, const QString& text);
    // The dots stop where they are; the waiting text below the game-type panel goes.
    void stopWaiting();
    // Nothing moves any more: the program is ending.
    void stop();
    // Back to the status line's first text, nothing moving: another game begins.
    void clear();

private:
    void tell(QLabel& label, const QString& text);
    void blink();
    void moveDots();
    void fitWaitingLabel();

    platform::BlinkingLabel& line_;
    QLabel& waitingLabel_;
    platform::Announcer& announcer_;
    platform::Timer* blinkTimer_;
    platform::Timer* dotsTimer_;
    // The text the waiting dots follow.
    QString waitingText_;
    const QString firstText_;
    // The waiting label's size as made, enough for the texts it was made for.
    const QSize waitingSize_;
};

} // namespace game
