#pragma once

#include <QObject>
#include <vector>

class QWidget;

namespace game {

// Whether the player is playing with the keys, as focus cues work on the desktop:
// from the first key used on a board, or Tab anywhere in the window, until the
// player clicks a board with the mouse. The boards show their cursor only then,
// so a mouse player never sees it.
class KeyboardCue : public QObject {
    Q_OBJECT
public:
    KeyboardCue(QWidget& window, std::vector<QWidget*> boards);

    bool shown() const { return shown_; }

signals:
    void changed(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(bool shown);
    bool inWindow(const QObject* object) const;

    QWidget& window_;
    std::vector<QWidget*> boards_;
    bool shown_ = false;
};

} // namespace game
