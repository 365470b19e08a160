#include "game/views/FoundGamesList.h"

#include <QAccessible>
#include <QEvent>
#include <QListWidget>

#include "game/views/Controls.h"
#include "game/views/FoundGameLook.h"
#include "platform/Announcer.h"

namespace game {
namespace {

// Where each item keeps its game.
enum Role { Name = Qt::UserRole, Host, Address, Port };

} // namespace

FoundGamesList::FoundGamesList(Ui::GameArea& form, platform::Announcer& announcer, QObject* parent)
    : QObject(parent), form_(form), announcer_(announcer)
{
    QListWidget& list = *form_.foundGamesList;
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setItemDelegate(new FoundGameLook(&list));
    list.setSortingEnabled(true);
    // Chosen by the player only, by a click or the arrows; not as the focus comes
    // in on its way to Begin, nor as games come and go.
    connect(&list, &QListWidget::itemSelectionChanged, this, [this, &list] {
        const QList<QListWidgetItem*> selected = list.selectedItems();
        if (!selected.isEmpty() && list.hasFocus())
            emit chosen(gameOf(*selected.front()));
    });
    connect(&list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { emit joined(gameOf(*item)); });
    list.installEventFilter(this);
    setAvailable(false);
}

bool FoundGamesList::eventFilter(QObject* watched, QEvent* event)
{
    // The keyboard comes in: a game is current (made so, not chosen, if none
    // is), and a screen reader is told of it once it has been told that the
    // list has the focus; Qt tells of the current game first, and the list read
    // after it would be all a screen reader says.
    QListWidget& list = *form_.foundGamesList;
    if (watched == &list && event->type() == QEvent::FocusIn) {
        QMetaObject::invokeMethod(this, [&list] {
            if (!list.hasFocus() || list.count() == 0)
                return;
            if (!list.currentItem())
                list.setCurrentRow(0, QItemSelectionModel::NoUpdate);
            if (QAccessible::isActive()) {
                QAccessibleEvent focus(&list, QAccessible::Focus);
                focus.setChild(list.currentRow());
                QAccessible::updateAccessibility(&focus);
            }
        }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FoundGamesList::add(const platform::LocalGame& game)
{
    if (find(game.name))
        return;
    // Peer text: an item shows its text as it is, never as rich text.
    auto* item = new QListWidgetItem(QStringLiteral("%1\n%2").arg(game.name, game.host));
    item->setData(Qt::AccessibleTextRole, QStringLiteral("%1, %2").arg(game.name, game.host));
    item->setData(Name, game.name);
    item->setData(Host, game.host);
    item->setData(Address, game.address);
    item->setData(Port, game.port);
    item->setToolTip(QStringLiteral("%1:%2").arg(game.address).arg(game.port));
    form_.foundGamesList->addItem(item);
    if (wanted_)
        announcer_.say(tr("Game found on the local network: %1").arg(game.name));
    showOrHide();
}

void FoundGamesList::remove(const QString& name)
{
    QListWidgetItem* item = find(name);
    if (!item)
        return;
    if (wanted_)
        announcer_.say(tr("Game gone from the local network: %1").arg(name));
    delete item;
    showOrHide();
}

void FoundGamesList::forgetChoice()
{
    form_.foundGamesList->clearSelection();
}

void FoundGamesList::clear()
{
    form_.foundGamesList->clear();
    showOrHide();
}

void FoundGamesList::setAvailable(bool available)
{
    available_ = available;
    showOrHide();
}

void FoundGamesList::setWanted(bool wanted)
{
    wanted_ = wanted;
    showOrHide();
}

int FoundGamesList::count() const
{
    return form_.foundGamesList->count();
}

QListWidgetItem* FoundGamesList::find(const QString& name) const
{
    QListWidget& list = *form_.foundGamesList;
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->data(Name).toString() == name)
            return list.item(row);
    }
    return nullptr;
}

platform::LocalGame FoundGamesList::gameOf(const QListWidgetItem& item)
{
    return {item.data(Name).toString(), item.data(Host).toString(), item.data(Address).toString(),
            quint16(item.data(Port).toUInt())};
}

void FoundGamesList::showOrHide()
{
    const bool shown = wanted_ && count() > 0;
    if (!shown && form_.foundGamesList->hasFocus())
        form_.serverAddress->setFocus(Qt::OtherFocusReason);
    form_.foundGamesPanel->setVisible(shown);
    // What a screen reader hears at the address when no list shows beside it.
    form_.serverAddress->setAccessibleDescription(
        !wanted_ || shown ? QString()
        : available_      ? tr("No game found on the local network yet.")
                          : tr("Finding games on the local network is not available here."));
}

} // namespace game
