/*
 * Builds a dialog of a table, a line for the case of no games and two buttons, and fills it with
 * ready-made texts. The constructor sets up what stays the same; setRows replaces the contents,
 * switches between table and line, places the focus and fits the window, and may be called again
 * with new rows. Reset only emits resetPressed: the rows stay as they are until setRows is called.
 */
#include "game/views/StatisticsWindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace game {
namespace {

// One pointer to member a column lets setRows fill the cells by index. The order must match the
// header labels in the constructor, and the array's length sets the column count, so a new field
// needs an entry in both.
constexpr QString StatisticsRow::*kColumns[] = {
    &StatisticsRow::opponent, &StatisticsRow::played,  &StatisticsRow::won,
    &StatisticsRow::lost,     &StatisticsRow::unfinished, &StatisticsRow::hitRate,
    &StatisticsRow::bestWin,  &StatisticsRow::streak,  &StatisticsRow::longestStreak,
};

} // namespace

StatisticsWindow::StatisticsWindow(QWidget* parent)
    : QDialog(parent),
      table_(new QTableWidget(0, int(std::size(kColumns)), this)),
      noGames_(new QLabel(tr("No game has been played yet."), this)),
      reset_(new QPushButton(tr("&Reset"), this)),
      close_(new QPushButton(tr("&Close"), this))
{
    setObjectName("statisticsWindow");
    setWindowTitle(tr("Statistics"));

    table_->setObjectName("statisticsTable");
    table_->setAccessibleName(tr("Games against each opponent"));
    table_->setHorizontalHeaderLabels({tr("Opponent"), tr("Played"), tr("Won"), tr("Lost"), tr("Unfinished"),
                                       tr("Hit rate"), tr("Best win"), tr("Streak"), tr("Longest streak")});
    table_->verticalHeader()->hide(); // the opponent names the row
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false); // the arrows move between cells, Tab to the buttons
    table_->setWordWrap(false);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    noGames_->setObjectName("statisticsNoGames");
    noGames_->setTextFormat(Qt::PlainText);

    reset_->setObjectName("statisticsReset");
    reset_->setAccessibleName(tr("Reset"));
    reset_->setAccessibleDescription(tr("Forgets every game played"));
    // Push buttons in a dialog are auto-default, so Enter would press this one while it has the
    // focus. With that off, Enter goes to Close even then.
    reset_->setAutoDefault(false);
    close_->setObjectName("statisticsClose");
    close_->setAccessibleName(tr("Close"));
    close_->setDefault(true); // Enter in the table closes, never resets
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(reset_, QDialogButtonBox::ResetRole);
    buttons->addButton(close_, QDialogButtonBox::RejectRole);
    connect(reset_, &QPushButton::clicked, this, &StatisticsWindow::resetPressed);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(noGames_);
    layout->addWidget(buttons);
    setTabOrder(table_, reset_);
    setTabOrder(reset_, close_);
}

void StatisticsWindow::setRows(const std::vector<StatisticsRow>& rows)
{
    table_->setRowCount(int(rows.size()));
    // setItem takes ownership of the new item and deletes the one it replaces, so calling setRows
    // again leaves no old items behind.
    for (int row = 0; row < int(rows.size()); ++row)
        for (int column = 0; column < int(std::size(kColumns)); ++column)
            table_->setItem(row, column, new QTableWidgetItem(rows[row].*kColumns[column]));
    // Measured once the cells are filled; the minimum width set below follows from these column
    // widths.
    table_->resizeColumnsToContents();
    // Every column whole: the window grows to the table rather than scroll it
    // sideways (a window's own size is held to part of the screen otherwise).
    table_->setMinimumWidth(table_->sizeHint().width());

    const bool none = rows.empty();
    table_->setVisible(!none);
    noGames_->setVisible(none);
    reset_->setEnabled(!none);
    // Neither a hidden table nor a disabled button can hold the focus, so without rows Close takes
    // it.
    if (none) {
        close_->setFocus();
    } else {
        table_->setCurrentCell(0, 0);
        table_->setFocus();
    }
    // Comes last because the layout leaves hidden widgets out of its size.
    adjustSize();
}

} // namespace game
