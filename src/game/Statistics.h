#pragma once

#include <QObject>

#include "platform/BoxSlot.h"

class QWidget;

namespace platform {
class Dialogs;
}

namespace game {

class GameRecordFile;
class StatisticsWindow;

// The Statistics window over the record of games: shown with the record as it
// is at that moment; Reset asks first, and on Yes forgets every game. Nothing
// waits: the window and the question open and return at once.
class Statistics : public QObject {
    Q_OBJECT
public:
    // The window stands over `parent` (the program's window) and goes with it.
    Statistics(GameRecordFile& record, platform::Dialogs& dialogs, QWidget& parent);

    // Shows the window, or brings it to the front if it is open, with the
    // record read afresh.
    void show();
    // The record read afresh into the window, say after a game was added.
    void refresh();

private:
    void askReset();

    GameRecordFile& record_;
    platform::BoxSlot question_;
    StatisticsWindow* window_;
};

} // namespace game
