/*
 * Connects the record file, the statistics window and the reset question: every refresh reads the
 * file again and replaces all the rows.
 */
#include "game/Statistics.h"

#include "game/GameRecordFile.h"
#include "game/StatisticsRows.h"
#include "game/views/StatisticsWindow.h"

namespace game {

Statistics::Statistics(GameRecordFile& record, platform::Dialogs& dialogs, QWidget& parent)
    : QObject(&parent), record_(record), question_(dialogs), window_(new StatisticsWindow(&parent))
{
    connect(window_, &StatisticsWindow::resetPressed, this, &Statistics::askReset);
}

void Statistics::show()
{
    refresh();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void Statistics::refresh()
{
    window_->setRows(StatisticsRows::of(record_.read()));
}

void Statistics::askReset()
{
    // A second press while the question is still open is ignored, so one answer belongs to one
    // question.
    if (question_.open())
        return;
    question_.ask(tr("Forget every game played?"), [this](bool yes) {
        if (!yes)
            return;
        record_.reset();
        // The window still shows the old rows after the reset until they are read again.
        refresh();
    });
}

} // namespace game
