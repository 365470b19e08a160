#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QPushButton;
class QShortcut;
class QWidget;

namespace platform {
class Announcer;
}

namespace game {

// While a network game's connection is cut: a line over the status line says so,
// with the seconds left before the game ends, and "Give up" (or Escape anywhere
// in the window) ends the wait at once. A screen reader hears it when the
// connection is lost, every 15 seconds while it is, and when it is back.
class CutNotice : public QObject {
    Q_OBJECT
public:
    CutNotice(QLabel& line, QPushButton& giveUp, QWidget& window, platform::Announcer& announcer, QObject* parent);

    void show(const QString& opponent, int secondsLeft);
    void showTimeLeft(int secondsLeft);
    void hide(const QString& opponent);

signals:
    void gaveUp();

private:
    QString text(int secondsLeft) const;

    QLabel& line_;
    platform::Announcer& announcer_;
    QShortcut* escape_;
    int saidSeconds_ = 0; // the time left that a screen reader heard last
};

} // namespace game
