#pragma once

#include <QObject>
#include <QString>

#include "platform/GameDiscovery.h"

class QListWidgetItem;

namespace Ui {
class GameArea;
}

namespace platform {
class Announcer;
}

namespace game {

// The games found on the local network, beside the server's address: shown while
// the player is choosing a server and there is a game to show, each by its name
// and host. Choosing one (by the mouse or the arrows) offers its address;
// Enter or a double click joins it. Where nothing is listed, the address box's
// description says why, for a screen reader.
class FoundGamesList : public QObject {
    Q_OBJECT
public:
    FoundGamesList(Ui::GameArea& form, platform::Announcer& announcer, QObject* parent);

    void add(const platform::LocalGame& game);
    void remove(const QString& name);
    void clear();
    // The address was typed: no game of the list is chosen any more.
    void forgetChoice();
    // Whether games can be found here at all.
    void setAvailable(bool available);
    // The player chooses a server now: the list may show.
    void setWanted(bool wanted);
    int count() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void chosen(const platform::LocalGame& game);
    void joined(const platform::LocalGame& game);

private:
    QListWidgetItem* find(const QString& name) const;
    static platform::LocalGame gameOf(const QListWidgetItem& item);
    void showOrHide();

    Ui::GameArea& form_;
    platform::Announcer& announcer_;
    bool wanted_ = false;
    bool available_ = false;
};

} // namespace game
