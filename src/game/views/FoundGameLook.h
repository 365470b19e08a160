#pragma once

#include <QStyledItemDelegate>

namespace game {

// How a game found on the network is drawn in its list: its name, and below it,
// set in and greyed, the computer it is on, so that the two lines read as one
// game, not two.
class FoundGameLook : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace game
