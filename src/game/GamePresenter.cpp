/*
 * Turns what the referee decided into what the user sees and hears. Events pass in order through a
 * queue, which holds them back behind an open box and hands them one by one to a visitor that
 * updates boards, status line, sound and speech. A shot goes round in a loop: fireAt asks the
 * referee, the answer starts an animation on the opponent's board, and the animation's end comes
 * back through shotLanded, which fetches the events that follow. The opponent's board is opened to
 * the mouse only by the referee's word, and closed while a shot is in flight or the connection is
 * cut.
 */
#include "game/GamePresenter.h"

#include <utility>

#include "game/views/BoardKeys.h"
#include "game/views/BoardView.h"
#include "game/views/ChatPanel.h"
#include "game/RememberedChoices.h"
#include "game/views/CutNotice.h"
#include "game/Screens.h"
#include "game/Services.h"
#include "game/views/StatusLine.h"
#include "gfx/ShipDrawing.h"
#include "match/Referee.h"
#include "model/Rules.h"
#include "platform/Announcer.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/Surface.h"
#include "platform/UserName.h"

namespace game {
namespace {

// What the screen reader says of the opponent's shot: whole sentences, one for each
// kind of ship and outcome, so that a translation may word each as its language wants.
QString shotAtUser(const QString& opponent, const QString& cell, model::ShotOutcome outcome, int length)
{
    // A miss returns before the length is looked at, so the length matters for hits alone.
    if (outcome == model::ShotOutcome::Miss)
        return GamePresenter::tr("%1 fires at %2: miss").arg(opponent, cell);
    // Every hit other than a Wound counts as sinking: length 3 with Wound says the cruiser burns,
    // with another hit that it sinks.
    const bool sinks = outcome != model::ShotOutcome::Wound;
    switch (length) {
    case 1:
        return (sinks ? GamePresenter::tr("%1 fires at %2: hit, your destroyer sinks")
                      : GamePresenter::tr("%1 fires at %2: hit, your destroyer burns")).arg(opponent, cell);
    case 2:
        return (sinks ? GamePresenter::tr("%1 fires at %2: hit, your submarine sinks")
                      : GamePresenter::tr("%1 fires at %2: hit, your submarine burns")).arg(opponent, cell);
    case 3:
        return (sinks ? GamePresenter::tr("%1 fires at %2: hit, your cruiser sinks")
                      : GamePresenter::tr("%1 fires at %2: hit, your cruiser burns")).arg(opponent, cell);
    case 4:
        return (sinks ? GamePresenter::tr("%1 fires at %2: hit, your battleship sinks")
                      : GamePresenter::tr("%1 fires at %2: hit, your battleship burns")).arg(opponent, cell);
    // A length outside 1 to 4 still gets a whole sentence, only without the kind of ship.
    default:
        return (sinks ? GamePresenter::tr("%1 fires at %2: hit, your ship sinks")
                      : GamePresenter::tr("%1 fires at %2: hit, your ship burns")).arg(opponent, cell);
    }
}

// The picture of the own ship's section under a cell, for its flames.
gfx::Sprite sectionUnder(const gfx::PictureSet& pictures, const match::Match& game, model::Cell cell)
{
    // The fleet is looked up by a ship's head, so the head is searched for from the cell first.
    // With no ship there the sprite comes back default-constructed.
    const model::Ship* ship = game.ownFleet().shipWithHead(model::headSearch(game.ownGrid(), cell.x, cell.y));
    if (!ship)
        return {};
    return gfx::sectionSprite(pictures, ship->length, ship->direction,
                              ship->sectionNumber(static_cast<std::int16_t>(cell.x), static_cast<std::int16_t>(cell.y)));
}

} // namespace

// The end of the game keeps to the same queue as the events, so its boxes take their turn with
// theirs. It is handed queue_, which is declared before end_ and therefore built first; keep that
// order in the class.
GamePresenter::GamePresenter(match::Referee& referee, Views views, const GameLedger& ledger, Services& services,
                             const gfx::PictureSet& pictures, Screens& screens, QObject* parent)
    : QObject(parent), referee_(referee), views_(views), services_(services), pictures_(pictures), screens_(screens),
      queue_(*services.dialogs, [this](const match::Event& event) { show(event); }),
      end_(referee, views.score, ledger, queue_, screens)
{
    // Both animations end in shotLanded: an explosion passes on whether the ship sinks, while a
    // splash never sinks one. An answered shot starts just one of the two, so the referee is told
    // once for each.
    connect(&views_.opponent, &BoardView::explosionEnded, this,
            [this](const gfx::ShotAnimation& explosion) { shotLanded(explosion.sinks); });
    connect(&views_.opponent, &BoardView::splashEnded, this, [this] { shotLanded(false); });
}

void GamePresenter::show(const match::Events& events)
{
    queue_.append(events);
}

void GamePresenter::drop()
{
    queue_.drop();
}

void GamePresenter::show(const match::Event& event)
{
    using namespace match::event;
    // std::visit picks the overload by the type of the event, so a new kind of event needs an
    // overload here before the code compiles.
    struct Shower {
        GamePresenter& p;
        void operator()(const NotYourMove&) { p.views_.announcer.say(GamePresenter::tr("Not your move")); }
        void operator()(const FiredAtAlready& shot)
        {
            p.views_.announcer.say(GamePresenter::tr("%1 was fired at already").arg(BoardKeys::cellName(shot.cell)));
        }
        void operator()(const YourMove&)
        {
            // Asked when the event is shown, not when it was made, since it may have waited behind
            // a box in the meantime.
            p.openFire(p.referee_.mayFire());
            p.views_.status.yourMove();
        }
        void operator()(const OpponentsMove& move)
        {
            p.openFire(false);
            p.views_.status.opponentsMove(p.opponentName(), move.news);
        }
        void operator()(const ShotAnswered& answer) { p.showShotAnswered(answer); }
        void operator()(const ShipSunk&) { p.queue_.message(GamePresenter::tr("You sunk %1's ship").arg(p.opponentName())); }
        void operator()(const Won&)
        {
            p.queue_.message(GamePresenter::tr("You have defeated %1\r\nGreat Job!").arg(p.opponentName()));
        }
        // The computer moves only when this event's turn comes, so its shot is not decided while
        // earlier events are still waiting to be shown.
        void operator()(const ComputersTurn&) { p.queue_.showNext(p.referee_.computersTurn()); }
        void operator()(const OpponentFired& shot) { p.showOpponentFired(shot); }
        void operator()(const Lost& lost) { p.showLost(lost); }
        void operator()(const GameOver& over)
        {
            p.openFire(false);
            p.end_.show(over);
        }
        void operator()(const Abandoned&) { p.screens_.endGame(); }
        void operator()(const NewGame&) { p.screens_.showNewGame(); }
        void operator()(const WaitingForAnswer&)
        {
            p.views_.status.wait(StatusLine::Where::StatusLine, " " + GamePresenter::tr("Waiting for %1's answer").arg(p.opponentName()));
        }
        void operator()(const PeerArrived&) { p.screens_.showPlacementControls(); }
        void operator()(const NameWanted&) { p.showNameWanted(); }
        void operator()(const PeerJoined& joined) { p.showPeerJoined(QString::fromStdU32String(joined.name)); }
        void operator()(const OpponentNotReady&)
        {
            p.openFire(false);
            p.views_.status.wait(StatusLine::Where::StatusLine,
                                 " " + GamePresenter::tr("%1 is still not ready, please wait").arg(p.opponentName()));
        }
        void operator()(const OpponentReady&)
        {
            p.views_.status.wait(StatusLine::Where::StatusLine, " " + GamePresenter::tr("%1 is ready to play!").arg(p.opponentName()));
        }
        void operator()(const PlayBegins&) { p.views_.status.stopWaiting(); }
        void operator()(const ChatLine& line)
        {
            p.views_.chat.showOpponentsLine(p.opponentName(), QString::fromStdU32String(line.text));
        }
    };
    std::visit(Shower{*this}, event);
}

void GamePresenter::fireAt(model::Cell cell)
{
    // Nothing is checked here: whether the shot counts is the referee's decision, and the answer
    // is shown as events like any others.
    show(referee_.fire(cell));
}

void GamePresenter::shotLanded(bool sinks)
{
    // The sinking is heard when the explosion has ended; bang.wav was played at its start.
    if (sinks)
        play("sunk.wav");
    // The referee holds back what follows a shot until told that it has been shown. Without this
    // call the game would stop after the animation.
    show(referee_.shotShown());
}

void GamePresenter::showShotAnswered(const match::event::ShotAnswered& answer)
{
    openFire(false); // until the shot has landed, and the opponent has moved
    // Keys and screen reader hear of the change at once; only the pictures take their time.
    sayCellsChanged(answer.cell);
    if (answer.outcome == model::ShotOutcome::Miss) {
        views_.opponent.splash(answer.cell);
        play("miss.wav");
        return;
    }
    // Whether the ship sinks travels with the animation and comes back to shotLanded at its end. A
    // Wound gives false, so no sinking sound follows it.
    views_.opponent.explode(answer.cell, answer.outcome != model::ShotOutcome::Wound);
    play("bang.wav");
}

void GamePresenter::showOpponentFired(const match::event::OpponentFired& shot)
{
    // A shot that is not to be drawn leaves the board's picture alone but is still spoken below. A
    // drawn one first gets its mark or flames, and the refresh at the end brings them to the
    // screen.
    if (shot.drawn) {
        if (shot.outcome == model::ShotOutcome::Miss)
            views_.own.markMiss(shot.cell);
        else
            startBurning(shot.cell);
    }
    sayShotAtUser(shot);
    if (shot.drawn)
        views_.own.refresh();
}

void GamePresenter::showLost(const match::event::Lost& lost)
{
    // The ships the opponent had left are drawn before the box is queued, so they are on the board
    // when the user reads of the defeat.
    for (const model::Ship& ship : lost.survivors)
        views_.opponent.drawShip(ship);
    queue_.message(tr("You have been defeated by %1\r\nYou Suck!").arg(opponentName()));
}

void GamePresenter::showNameWanted()
{
    // The exchange empties the name given ahead as it is read, so it serves once; if a name is
    // wanted again, the user is asked.
    if (const QString ahead = std::exchange(nameAhead_, {}); !ahead.isEmpty())
        introduce(ahead);
    else
        askName();
}

void GamePresenter::askName()
{
    // Asked again until a name is given.
    queue_.input(tr("Please enter your name:"), tr("Enter Name"), suggestedName(), [this](const QString& typed) {
        if (typed.isEmpty())
            askName();
        else
            introduce(typed);
    });
}

QString GamePresenter::suggestedName() const
{
    // Without remembered choices, or with no name among them, the suggestion is the system's user
    // name, fitted to what the game takes as a name.
    const QString remembered = services_.remembered ? services_.remembered->playerName() : QString();
    return remembered.isEmpty() ? QString::fromStdString(platform::fitUserName(services_.userName())) : remembered;
}

void GamePresenter::introduce(const QString& name)
{
    // Typed names and those given ahead both come through here, so either kind becomes the
    // suggestion next time.
    if (services_.remembered)
        services_.remembered->rememberPlayerName(name);
    referee_.introduce(name.toStdU32String());
    screens_.leaveGameType();
}

void GamePresenter::showPeerJoined(const QString& name)
{
    // Ships placed before the name arrived stay on screen.
    queue_.message(tr("%1 has joined the game!").arg(name), [this] { screens_.showPlacementBoard(); });
}

void GamePresenter::showCut()
{
    openFire(false);
    // The division drops the remainder: a limit with a count of 30500 is passed on as 30.
    views_.cutNotice.show(opponentName(), int(referee_.session().settings().resumeLimit.count() / 1000));
}

void GamePresenter::showResumed()
{
    views_.cutNotice.hide(opponentName());
    // The connection may have broken on the opponent's move, so its return alone does not open the
    // board; the referee says whether the user may fire.
    openFire(referee_.mayFire());
}

void GamePresenter::showPeerLeft()
{
    // Over any box open: what the game still had to show is moot.
    queue_.interrupt();
    // The game ends from the box's callback and not right away, so the user can read why it is
    // over.
    queue_.message(tr("%1 has quit his game!").arg(opponentName()), [this] { screens_.endGame(); });
}

void GamePresenter::openFire(bool open)
{
    // The attribute affects the mouse only. Keys still reach the board, so a shot by key is left
    // to the referee to judge.
    views_.opponent.surface().setAttribute(Qt::WA_TransparentForMouseEvents, !open);
}

void GamePresenter::startBurning(model::Cell cell)
{
    // The draw is below 3, so 0, 1 or 2 becomes 1, 2 or 3; zero is never passed as the burning
    // value.
    const auto burning = static_cast<std::int16_t>(platform::drawBelow(*services_.random, 3) + 1);
    views_.own.startBurning(cell, burning, sectionUnder(pictures_, referee_.match(), cell));
}

void GamePresenter::sayCellsChanged(model::Cell cell)
{
    // A ship sunk changes every cell of it; the cell fired at is read out.
    const std::vector<model::Cell> ship = referee_.match().sunkShipAt(cell);
    for (const model::Cell& changed : ship)
        views_.opponent.keys().cellChanged(changed);
    // No sunk ship here means a miss or a wound, which changes this one cell. When a ship has
    // sunk, the loop has already covered the cell as part of it.
    if (ship.empty())
        views_.opponent.keys().cellChanged(cell);
}

void GamePresenter::sayShotAtUser(const match::event::OpponentFired& shot)
{
    views_.own.keys().cellChanged(shot.cell);
    views_.announcer.say(shotAtUser(opponentName(), BoardKeys::cellName(shot.cell), shot.outcome, shot.shipLength));
}

void GamePresenter::play(const char* waveFile)
{
    services_.sound->play(QString::fromLatin1(waveFile));
}

QString GamePresenter::opponentName() const
{
    // Read from the referee at each use and not kept, so a name that arrives late appears in the
    // next text.
    return QString::fromStdU32String(referee_.opponentName());
}

} // namespace game
