/*
 * Holds one game at a time under a menu bar and turns what the menu says into calls on the game,
 * the services and the help window. The constructor wires the menu and makes the first game; New
 * Game ends the present one and runs makeGame again, so what must outlast a game (the level, the
 * sound switch, the statistics) is kept by the window. A game's end calls back and ends the
 * program, except when replaceGame brings it about.
 */
#include "shell/MainWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPixmap>
#include <QVBoxLayout>

#include "game/GameArea.h"
#include "shell/HowToPlay.h"
#include "shell/Menus.h"
#include "game/RememberedChoices.h"
#include "game/Statistics.h"
#include "gfx/PictureSet.h"
#include "platform/Announcer.h"
#include "platform/Dialogs.h"
#include "platform/Lifetime.h"

namespace game {
namespace {

// The program's services, with sounds that the menu switches on and off.
Services withSounds(Services services, platform::SoundPlayer& sounds)
{
    // The parameter is a copy, so the caller's services keep the sound player that the switch was
    // built on.
    services.sound = &sounds;
    return services;
}

} // namespace

// The members are made in the order of the class: sounds_ first, from the player given, then
// services_, which points to sounds_, then the menu, which reads sounds_.on(). Without remembered
// choices the sounds start on and the level is Normal.
MainWindow::MainWindow(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      sounds_(*services.sound, !services.remembered || services.remembered->soundsOn()),
      services_(withSounds(services, sounds_)),
      menus_(new Menus(*this, sounds_.on(), services.remembered ? services.remembered->computerLevel() : ai::Level::Normal)),
      layout_(new QVBoxLayout(this)),
      announcer_(new platform::Announcer(this)),
      question_(*services_.dialogs),
      level_(services.remembered ? services.remembered->computerLevel() : ai::Level::Normal)
{
    setWindowTitle("Brovanti - Harrowtide");
    setWindowIcon(QPixmap::fromImage(gfx::PictureSet::shared().icon));
    // The menu bar goes above the game's pixels: the window grows by its height.
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->setSizeConstraint(QLayout::SetFixedSize);
    layout_->setMenuBar(&menus_->bar());
    connect(menus_, &Menus::newGameChosen, this, &MainWindow::newGame);
    // Only a level picked in the menu is saved; begin calls chooseLevel directly, so a level from
    // the command line lasts for this run.
    connect(menus_, &Menus::levelChosen, this, [this](ai::Level level) {
        chooseLevel(level);
        if (services_.remembered)
            services_.remembered->rememberComputerLevel(level);
    });
    if (services_.record) {
        statistics_ = new Statistics(*services_.record, *services_.dialogs, *this);
        connect(menus_, &Menus::statisticsChosen, statistics_, &Statistics::show);
    } else {
        menus_->keepNoRecord();
    }
    connect(menus_, &Menus::soundsSwitched, this, &MainWindow::switchSounds);
    connect(menus_, &Menus::quitChosen, this, &QWidget::close);
    connect(menus_, &Menus::howToPlayChosen, this, &MainWindow::showHowToPlay);
    connect(menus_, &Menus::keysChosen, this, &MainWindow::showKeys);
    connect(menus_, &Menus::aboutChosen, this, &MainWindow::showAbout);
    connect(menus_, &Menus::qtAboutChosen, this, [this] { services_.dialogs->tellAboutQt(); });
    makeGame();
    layout_->activate();
}

MainWindow::~MainWindow() = default;

void MainWindow::makeGame()
{
    // The flag is read when the callback runs, not when the game is made, so one callback serves
    // both kinds of ending.
    game_ = new GameArea(services_, [this] {
        if (abandoning_)
            return;
        question_.empty();
        services_.lifetime->endProgram();
    }, this);
    game_->chooseComputerLevel(level_);
    // Each game needs a connection of its own; Qt drops it when that game is deleted.
    if (statistics_)
        connect(game_, &GameArea::gameCounted, statistics_, &Statistics::refresh);
    layout_->addWidget(game_);
}

void MainWindow::begin(const StartOptions& options)
{
    if (options.level) {
        // showLevel ticks the entry without a levelChosen signal, so both calls are needed and
        // nothing is saved.
        chooseLevel(*options.level);
        menus_->showLevel(*options.level);
    }
    game_->giveNameAhead(options.name);
    if (options.begin == StartOptions::Begin::Serving)
        game_->serve();
    else if (options.begin == StartOptions::Begin::Joining)
        game_->join(options.host);
}

const match::Match& MainWindow::match() const
{
    return game_->match();
}

const match::NetworkSession& MainWindow::session() const
{
    return game_->session();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    game_->endGame();
    event->accept();
}

void MainWindow::newGame()
{
    // A second Ctrl+N while the question is up does nothing. Past this check, a game not yet begun
    // is replaced without asking.
    if (services_.lifetime->ending() || question_.open())
        return;
    if (!game_->begun()) {
        replaceGame();
        return;
    }
    question_.ask(tr("Abandon this game?"), [this](bool yes) {
        if (yes)
            replaceGame();
    });
}

void MainWindow::replaceGame()
{
    // The game ends as a closed window would end it, the goodbye to the peer
    // included, but the program goes on; what it had still to show goes with it.
    abandoning_ = true;
    // The callback from makeGame looks at abandoning_, so the flag has to be up during this call
    // and down again before the next game, whose end must end the program.
    game_->endGame();
    abandoning_ = false;
    GameArea* ended = std::exchange(game_, nullptr);
    layout_->removeWidget(ended);
    ended->hide();
    // Deleted from the event loop, once calls still running in the old game have returned.
    ended->deleteLater();
    makeGame();
    game_->show();
    // The focus was in the game that went: a keyboard player and a screen reader
    // are taken to the new game's panel, as when the window opened.
    game_->focusGameType();
}

void MainWindow::switchSounds(bool on)
{
    sounds_.setOn(on);
    if (services_.remembered)
        services_.remembered->rememberSoundsOn(on);
    announcer_->say(on ? tr("Sounds on") : tr("Sounds off"));
}

void MainWindow::chooseLevel(ai::Level level)
{
    level_ = level;
    game_->chooseComputerLevel(level);
}

void MainWindow::showHowToPlay()
{
    // Closing the dialog only hides it, so the pointer stays good and the next request shows the
    // same window, with the text built the first time.
    if (!howToPlay_)
        howToPlay_ = new HowToPlayWindow(keysText(), this);
    howToPlay_->show();
    howToPlay_->raise();
    howToPlay_->activateWindow();
}

void MainWindow::showKeys()
{
    services_.dialogs->tell(keysText());
}

QString MainWindow::keysText() const
{
    // One key a line, with a colon and a space after it: the How to Play window splits the text at
    // the line ends and sets in bold what comes before the first such colon. The last line thus
    // gets only "Alt or F10" in bold. Translations have to keep this form.
    return tr(
        "Tab, Shift+Tab: the next or previous control\r\n"
        "Arrow keys: the next choice of a group; on a board, the cursor cell\r\n"
        "Space: presses a button\r\n"
        "Enter or Space on your board: places the chosen ship with its head on the cursor\r\n"
        "R on your board: turns the ship\r\n"
        "Delete on your board: removes the ship under the cursor\r\n"
        "Enter or Space on the opponent's board: fires at the cursor cell\r\n"
        "Escape: gives up waiting for a lost connection\r\n"
        "Alt or F10: the menu; Ctrl+N: a new game; Ctrl+Q: quit");
}

void MainWindow::showAbout()
{
    services_.dialogs->tell(
        tr("Harrowtide %1\r\nA naval battle game for one player against the computer, or two over the network."
           "\r\n\r\nFree software under the GNU General Public License, version 3 or later "
           "(GPL-3.0-or-later), with no warranty.")
            .arg(QGuiApplication::applicationVersion()));
}

} // namespace game
