#pragma once

#include <QAccessibleWidget>
#include <vector>

namespace game {

class BoardKeys;

// What a screen reader sees of a board with keys: a list named after the board
// ("Your Fleet") whose hundred items are its cells, read as "B7: miss"; the item
// under the cursor has the focus while the board has it. A surface without keys
// (the radar, the preview) is a picture with no items. The keys are looked up when
// asked, because Qt may make this interface before they exist.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(QWidget* board);
    ~BoardAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QAccessible::Role role() const override;

    BoardKeys* keys() const;
    QWidget* board() const { return widget(); }

    // Lets Qt's accessibility build this interface for every drawing surface, and
    // gives the window and its panels the roles a screen reader expects of them.
    static void install();

private:
    mutable std::vector<QAccessible::Id> cells_;
};

} // namespace game
