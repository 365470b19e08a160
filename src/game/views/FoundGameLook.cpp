/*
 * Paints a list item as two lines of text and gives it the height they need. The style first draws
 * the item without its text, then the name and the host are drawn over that, each shortened to its
 * width. paint() and sizeHint() must agree on the padding and on two font heights, or the second
 * line would be cut off.
 */
#include "game/views/FoundGameLook.h"

#include <QApplication>
#include <QPainter>

namespace game {
namespace {

constexpr int kPadding = 2;
constexpr int kHostIndent = 10;

} // namespace

void FoundGameLook::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStringList lines = index.data(Qt::DisplayRole).toString().split('\n');
    // Left in place, the text would be drawn by the style as well, underneath the two lines below.
    item.text.clear();
    const QWidget* list = option.widget;
    QStyle* style = list ? list->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, list); // the background and the selection

    const bool selected = item.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QColor text = item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    // Grey: the text's colour halfway to the background's, whatever the theme.
    const QColor base = item.palette.color(group, QPalette::Base);
    // Black text on white gives (0 + 255) / 2 = 127 in each channel. A selected item keeps the
    // highlighted text's colour for both lines, as the mix is made with the unselected background.
    const QColor host = selected ? text
                                 : QColor((text.red() + base.red()) / 2, (text.green() + base.green()) / 2,
                                          (text.blue() + base.blue()) / 2);
    const QRect area = item.rect.adjusted(kPadding + 2, kPadding, -kPadding, -kPadding);
    const int lineHeight = item.fontMetrics.height();
    painter->save();
    painter->setFont(item.font);
    painter->setPen(text);
    QRect line(area.left(), area.top(), area.width(), lineHeight);
    painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                      item.fontMetrics.elidedText(lines.value(0), Qt::ElideRight, line.width()));
    painter->setPen(host);
    line.translate(0, lineHeight);
    // Moves only the left edge, so the line gets 10 pixels narrower and the host is shortened to
    // fit. value(1) gives an empty string if the item has no second line.
    line.setLeft(line.left() + kHostIndent);
    painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                      item.fontMetrics.elidedText(lines.value(1), Qt::ElideRight, line.width()));
    painter->restore();
}

QSize FoundGameLook::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // A font 16 pixels high gives 2 * 16 + 2 * 2 = 36.
    return {QStyledItemDelegate::sizeHint(option, index).width(), 2 * item.fontMetrics.height() + 2 * kPadding};
}

} // namespace game
