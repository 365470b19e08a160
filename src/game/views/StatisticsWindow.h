#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace game {

// One opponent's line, each text as the player reads it.
struct StatisticsRow {
    QString opponent;
    QString played;
    QString won;
    QString lost;
    QString unfinished;
    QString hitRate;
    QString bestWin;
    QString streak;
    QString longestStreak;
};

// Every game played, one opponent a row, shown without a loop of its own. A
// screen reader reads the table cell by cell with its column's header: the
// keyboard starts in the table, the arrows move between cells, Tab goes on to
// the buttons and Escape closes the window. Texts are plain, whatever a
// player's name holds. It says when Reset is pressed; the asking is not its own.
class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    explicit StatisticsWindow(QWidget* parent = nullptr);

    // These rows, or, for none, the line that no game has been played yet.
    void setRows(const std::vector<StatisticsRow>& rows);

signals:
    void resetPressed();

private:
    QTableWidget* table_;
    QLabel* noGames_;
    QPushButton* reset_;
    QPushButton* close_;
};

} // namespace game
