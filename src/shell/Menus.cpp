/*
 * Builds the menu bar and passes each choice on as a signal, without acting on it. One helper
 * makes the entries and gives them the object names by which they can be found. State comes back
 * through showLevel and keepNoRecord, which change entries without emitting a signal of the class.
 */
#include "shell/Menus.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>
#include <QShortcut>
#include <tuple>

namespace game {

Menus::Menus(QWidget& window, bool soundsOn, ai::Level level)
    : QObject(&window), bar_(new QMenuBar(&window)), levels_(new QActionGroup(this))
{
    bar_->setObjectName("menuBar");
    auto add = [this](QMenu* menu, const QString& text, const char* name, QKeySequence keys = {}) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        action->setShortcut(keys);
        return action;
    };

    QMenu* game = bar_->addMenu(tr("&Game"));
    connect(add(game, tr("&New Game"), "newGameAction", QKeySequence(Qt::CTRL | Qt::Key_N)), &QAction::triggered, this,
            &Menus::newGameChosen);
    QMenu* levels = game->addMenu(tr("Computer's &Level"));
    levels->menuAction()->setObjectName("levelMenu");
    for (const auto& [choice, text, name] : {std::tuple{ai::Level::Easy, tr("&Easy"), "easyLevelAction"},
                                             std::tuple{ai::Level::Normal, tr("&Normal"), "normalLevelAction"},
                                             std::tuple{ai::Level::Hard, tr("&Hard"), "hardLevelAction"}}) {
        QAction* action = add(levels, text, name);
        action->setCheckable(true);
        action->setData(static_cast<int>(choice));
        levels_->addAction(action);
        // triggered comes from the user's choice and not from setChecked, so showLevel can tick an
        // entry without levelChosen being emitted.
        connect(action, &QAction::triggered, this, [this, choice] { emit levelChosen(choice); });
    }
    showLevel(level);
    connect(add(game, tr("S&tatistics"), "statisticsAction"), &QAction::triggered, this, &Menus::statisticsChosen);
    QAction* sounds = add(game, tr("&Sounds"), "soundsAction");
    sounds->setCheckable(true);
    // Set before toggled is connected, so the starting state is not reported as a switch.
    sounds->setChecked(soundsOn);
    connect(sounds, &QAction::toggled, this, &Menus::soundsSwitched);
    game->addSeparator();
    connect(add(game, tr("&Quit"), "quitAction", QKeySequence(Qt::CTRL | Qt::Key_Q)), &QAction::triggered, this, &Menus::quitChosen);

    // F10 opens the first menu, as on the desktops' own programs (Alt reaches
    // the bar as in any Qt program).
    auto* f10 = new QShortcut(Qt::Key_F10, &window);
    connect(f10, &QShortcut::activated, this, [this, game] { bar_->setActiveAction(game->menuAction()); });

    QMenu* help = bar_->addMenu(tr("&Help"));
    connect(add(help, tr("&How to Play"), "howToPlayAction", QKeySequence::HelpContents), &QAction::triggered, this,
            &Menus::howToPlayChosen);
    connect(add(help, tr("&Keys"), "keysAction"), &QAction::triggered, this, &Menus::keysChosen);
    connect(add(help, tr("&About Harrowtide"), "aboutAction"), &QAction::triggered, this, &Menus::aboutChosen);
    connect(add(help, tr("About &Qt"), "qtAboutAction"), &QAction::triggered, this, &Menus::qtAboutChosen);
}

void Menus::showLevel(ai::Level level)
{
    // From Normal to Hard, say, the loop unticks Easy and Normal, then ticks Hard; the number
    // compared is the one stored by setData.
    for (QAction* action : levels_->actions())
        action->setChecked(action->data().toInt() == static_cast<int>(level));
}

void Menus::keepNoRecord()
{
    // Looked up by the name the constructor gave it: the two strings must stay the same, or
    // findChild returns null and the call goes through it.
    bar_->findChild<QAction*>("statisticsAction")->setEnabled(false);
}

} // namespace game
