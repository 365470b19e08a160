// The game in German and French as in English: every text fits its widget and
// overlaps no other at each stage (the window is laid out by pixel), the boxes
// are in the player's language, and what goes over the wire stays the standard
// texts, byte for byte.
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTest>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "PairThroughAPath.h"
#include "RawMatch.h"
#include "support/FakeDiscovery.h"
#include "support/RecordOfGames.h"
#include "shell/Translations.h"
#include "gfx/BeginFace.h"
#include "gfx/PictureSet.h"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

struct Language : NamedCase {
    QLocale::Language language;
    QString won;      // the last box of a game won against the computer
    QString again;    // the end of the question of another game
    QString defeated; // the first line of the box of a game lost to Rex
    QString howToPlay; // the title of How to Play, and its text's heading
    QString howToPlayKeys; // a line of the Keys box, in How to Play's list of keys
};

const Language kLanguages[] = {
    {{"English"}, QLocale::English, "You have defeated Computer\r\nGreat Job!", "Play again?",
     "You have been defeated by Rex", "How to Play", "R on your board: turns the ship"},
    {{"German"}, QLocale::German, "Du hast Computer besiegt\r\nGut gemacht!", "Noch einmal spielen?",
     "Du wurdest von Rex besiegt", "Spielanleitung", "R auf deinem Spielfeld: dreht das Schiff"},
    {{"French"}, QLocale::French, "Vous avez vaincu Computer\r\nBien jou\u00e9\u00a0!", "Voulez-vous rejouer\u00a0?",
     "Vous avez perdu contre Rex", "Comment jouer", "R sur votre grille\u00a0: fait pivoter le navire"},
};

QString plain(QString text)
{
    return text.remove('&');
}

// Where a control's text is drawn, in the window's coordinates: a label's text as
// its alignment places it, a radio button's mark and text, a push button's face.
QRect textArea(const QWidget& window, const QWidget& control)
{
    QRect area = control.rect();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        const QSize text(label->fontMetrics().horizontalAdvance(label->text()), label->fontMetrics().height());
        area = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, label->contentsRect());
    } else if (qobject_cast<const QRadioButton*>(&control)) {
        area.setWidth(control.sizeHint().width());
    }
    return QRect(control.mapTo(&window, area.topLeft()), area.size());
}

// Whether a later sibling that paints its background covers the control: a notice
// raised over the status line hides it, as meant.
bool covered(const QWidget& control)
{
    const QWidget* parent = control.parentWidget();
    if (!parent)
        return false;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(&control) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        if (above && above->isVisible() && above->autoFillBackground() && above->geometry().contains(control.geometry()))
            return true;
    }
    return false;
}

// Each text shown that is wider than its control, or drawn over another control's text.
QStringList textsThatDoNotFit(const QWidget& window)
{
    QStringList problems;
    std::vector<const QWidget*> shown;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || covered(*control))
            continue;
        const QString name = control->objectName();
        if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->text().isEmpty()) {
            shown.push_back(label);
            const int room = label->contentsRect().width() - 2 * label->margin();
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            if (label->wordWrap() ? label->heightForWidth(label->width()) > label->height() : needed > room)
                problems << QString("%1 \"%2\": %3 px in %4").arg(name, label->text()).arg(needed).arg(room);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control); button && !button->text().isEmpty()) {
            shown.push_back(button);
            // A radio button's hint is its mark and its text; a push button's text needs its frame.
            const int needed = qobject_cast<const QRadioButton*>(button)
                                   ? button->sizeHint().width()
                                   : button->fontMetrics().horizontalAdvance(plain(button->text())) + 6;
            if (needed > button->width())
                problems << QString("%1 \"%2\": %3 px in %4").arg(name, button->text()).arg(needed).arg(button->width());
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (textArea(window, *shown[i]).intersects(textArea(window, *shown[j])))
                problems << QString("%1 and %2 overlap").arg(shown[i]->objectName(), shown[j]->objectName());
    return problems;
}

#define EXPECT_TEXTS_FIT(window, stage) EXPECT_EQ(textsThatDoNotFit(window).join("; ").toStdString(), "") << (stage)

class InLanguage : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { translations->install(); }

    std::unique_ptr<game::Translations> translations =
        std::make_unique<game::Translations>(QLocale(GetParam().language));
};

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, ::testing::ValuesIn(kLanguages), caseName);

// A whole game against the computer, won, and the next one begun: the game-type
// panel with each choice, placement, play, and the score of the game before.
TEST_P(InLanguage, ASinglePlayerGameFitsAtEveryStageAndEndsInTheLanguage)
{
    GameWindow single{onAFreePort};
    FakeServices& fakes = single.fakes;
    game::MainWindow& window = single.window;
    WindowDriver& driver = single.driver;
    window.show();
    EXPECT_TEXTS_FIT(window, "game type");
    EXPECT_TRUE(gfx::BeginFace(gfx::PictureSet::shared().beginFace, driver.ui.beginButton->font())
                    .fits(driver.ui.beginButton->accessibleName()))
        << "the word on Begin's face: " << driver.ui.beginButton->accessibleName().toStdString();
    driver.ui.clientChoice->click();
    EXPECT_TEXTS_FIT(window, "game type, joining a server");
    driver.ui.serverChoice->click();
    driver.ui.beginButton->click();
    ASSERT_TRUE(driver.ui.waitingStatus->isVisible());
    EXPECT_TEXTS_FIT(window, "waiting for a client");

    driver.startSinglePlayer();
    EXPECT_TEXTS_FIT(window, "placement");
    driver.placeFleet();
    EXPECT_TEXTS_FIT(window, "the fleet placed");
    driver.ui.startButton->click();
    EXPECT_TEXTS_FIT(window, "play, the user's move");

    fakes.dialogs.replies = {true};
    for (const model::Cell& cell : shipCells(window.match().computerGrid())) {
        driver.fireAt(cell.x, cell.y);
        driver.finishShotAnimation();
    }
    ASSERT_GE(fakes.dialogs.messages.size(), 2);
    EXPECT_EQ(fakes.dialogs.messages.last(), GetParam().won);
    ASSERT_EQ(fakes.dialogs.questions.size(), 1);
    EXPECT_TRUE(fakes.dialogs.questions.first().endsWith(GetParam().again)) << fakes.dialogs.questions.first().toStdString();
    EXPECT_TRUE(driver.ui.scoreLabel->isVisible());
    EXPECT_TEXTS_FIT(window, "the next game, with the score");
}

// The games found on the local network beside the address, and a server's
// wait once its game is announced: every text whole, inside the window.
TEST_P(InLanguage, TheGamesFoundAndTheAnnouncedWaitFit)
{
    FakeDiscovery network;
    network.gameAppears({"Anna's game", "anna-pc.local", "192.0.2.7", 1234});
    network.gameAppears({"Maximilian's game #2", "maximilian-desktop.local", "192.0.2.8", 1234});
    GameWindow client{[&](FakeServices& fakes) {
        onAFreePort(fakes);
        fakes.discovery = &network;
    }};
    client.window.show();
    client.driver.ui.clientChoice->click();
    QListWidget& list = *client.driver.ui.foundGamesList;
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.count() == 2; }, 2000));
    EXPECT_TEXTS_FIT(client.window, "the games found");
    for (int row = 0; row < list.count(); ++row)
        for (const QString& line : list.item(row)->text().split('\n'))
            EXPECT_LE(list.fontMetrics().horizontalAdvance(line), list.viewport()->width() - 4) << line.toStdString();
    EXPECT_LE(client.driver.ui.foundGamesPanel->geometry().right(), client.driver.ui.clientArea->width());

    GameWindow server{[&](FakeServices& fakes) {
        onAFreePort(fakes);
        fakes.discovery = &network;
    }};
    server.window.show();
    server.driver.ui.serverChoice->click();
    server.driver.ui.beginButton->click();
    network.hearAnnouncement(QString("%1 #2").arg(network.announced()->name));
    EXPECT_TRUE(server.driver.ui.waitingStatus->text().contains("#2"));
    EXPECT_TEXTS_FIT(server.window, "waiting, announced");
    EXPECT_LE(server.driver.ui.waitingStatus->geometry().right(), server.driver.ui.clientArea->width());
}

// The window joins a peer of the standard texts and loses: waiting for the server,
// placement with the chat, the peer not ready, each side's move, the wait for an
// answer. Every byte the window sends is checked on the way (RawMatch).
TEST_P(InLanguage, ANetworkGameFitsAtEveryStageAndSpeaksTheStandardTexts)
{
    RawMatch match(Role::Client);
    match.player.window.show();
    ASSERT_NO_FATAL_FAILURE(match.connect());
    EXPECT_TEXTS_FIT(match.window(), "waiting for the server");
    ASSERT_NO_FATAL_FAILURE(match.exchangeStatus());
    ASSERT_NO_FATAL_FAILURE(match.exchangeNames());
    EXPECT_TEXTS_FIT(match.window(), "placement with the chat");

    ASSERT_NO_FATAL_FAILURE(match.windowStarts());
    EXPECT_TEXTS_FIT(match.window(), "the peer not ready");
    match.peer.send(net::kInfoReady);
    ASSERT_TRUE(match.peer.receives(net::kInfoTiebreak));
    ASSERT_TRUE(eventually([&] { return match.peerHasTheMove(); }));
    EXPECT_TEXTS_FIT(match.window(), "the peer's move");

    match.player.chat("Ahoi");
    EXPECT_TRUE(match.peer.receives("Message:Ahoi"));
    match.peer.send("Message:salut");
    ASSERT_TRUE(eventually([&] { return match.ui.chatLog->toPlainText().contains("Rex -> salut"); }));

    const std::vector<Volley> volleys = sinkingTheFleet();
    for (std::size_t turn = 0; turn < volleys.size(); ++turn) {
        ASSERT_NO_FATAL_FAILURE(match.peerFires(volleys[turn]));
        if (turn + 1 == volleys.size())
            break;
        ASSERT_TRUE(match.windowHasTheMove());
        if (turn == 0) {
            EXPECT_TEXTS_FIT(match.window(), "the user's move");
        }
        const model::Cell target = nthCell(int(turn));
        match.player.driver.fireAt(target.x, target.y);
        ASSERT_TRUE(match.peer.receives(shotAt(target)));
        if (turn == 0) {
            EXPECT_TEXTS_FIT(match.window(), "waiting for the peer's answer");
        }
        match.peer.send("Result:Miss");
        ASSERT_TRUE(eventually([&] { return !match.window().session().awaitingResult(); }));
        match.player.driver.finishShotAnimation();
    }
    match.peer.send("Remain:5,5,39,1:0,0,40,4"); // the winner's ships afloat
    ASSERT_TRUE(eventually([&] { return match.player.ended(); }));
    EXPECT_TRUE(std::any_of(match.boxes().begin(), match.boxes().end(),
                            [&](const QString& box) { return box.startsWith(GetParam().defeated + "\r\n"); }))
        << match.boxes().join(" | ").toStdString();
}

// The line of a lost connection with the most seconds to count, and its button.
TEST_P(InLanguage, TheLostConnectionLineFits)
{
    PairThroughAPath pair({.heartbeat = 200ms, .silenceLimit = 2000ms, .resumeLimit = 60000ms});
    ASSERT_NO_FATAL_FAILURE(pair.join());
    ASSERT_TRUE(eventually([&] { return pair.server.window.match().opponentName() == U"Ben"; }));
    pair.path.cut();
    ASSERT_TRUE(eventually([&] { return pair.server.ui.connectionLostLine->isVisible(); }));
    EXPECT_TRUE(pair.server.ui.connectionLostLine->text().contains("60")) << pair.server.ui.connectionLostLine->text().toStdString();
    EXPECT_TEXTS_FIT(pair.server.window, "the connection lost");
}

} // namespace

// The Game menu with its level submenu, the Help menu, and the Statistics window
// with a row of each kind: each menu's Alt letters differ, and the window shows
// every column whole, its texts fitting, on a small screen.
TEST_P(InLanguage, TheMenusAndTheStatisticsWindowFit)
{
    RecordOfGames games;
    games.record.add({match::Opponent::computer(ai::Level::Hard), match::Outcome::Won, 47, 20, "2026-12-01"});
    games.record.add({match::Opponent::player(U"Anna-Maria Lindqvist"), match::Outcome::Lost, 63, 19, "2026-12-02"});
    games.record.add({match::Opponent::computer(ai::Level::Easy), match::Outcome::Unfinished, 5, 1, "2026-12-03"});
    GameWindow opened{[&](FakeServices& fakes) { fakes.record = &games.record; }};
    opened.window.show();

    for (const char* name : {"newGameAction", "easyLevelAction", "howToPlayAction"}) {
        const QMenu* menu = qobject_cast<QMenu*>(opened.window.findChild<QAction*>(name)->parent());
        ASSERT_NE(menu, nullptr) << name;
        QStringList letters;
        for (const QAction* action : menu->actions()) {
            const qsizetype amp = action->text().indexOf('&');
            if (amp < 0)
                continue;
            const QString letter = action->text().mid(amp + 1, 1).toLower();
            EXPECT_FALSE(letters.contains(letter)) << "Alt+" << letter.toStdString() << " twice in the menu of " << name;
            letters << letter;
        }
    }

    opened.window.findChild<QAction*>("statisticsAction")->trigger();
    auto* statistics = opened.window.findChild<QDialog*>("statisticsWindow");
    ASSERT_NE(statistics, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(statistics));
    EXPECT_TEXTS_FIT(*statistics, "the statistics window");
    const auto* table = statistics->findChild<QTableWidget*>("statisticsTable");
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible()) << "every column whole";
    EXPECT_LE(statistics->frameGeometry().width(), 1024) << "on a small screen";
    std::printf("statistics window: %d x %d\n", statistics->width(), statistics->height());
    for (int column = 0; column < table->columnCount(); ++column) {
        const QString header = table->horizontalHeaderItem(column)->text();
        EXPECT_GE(table->columnWidth(column), table->fontMetrics().horizontalAdvance(header)) << header.toStdString();
        for (int row = 0; row < table->rowCount(); ++row)
            EXPECT_GE(table->columnWidth(column), table->fontMetrics().horizontalAdvance(table->item(row, column)->text()))
                << table->item(row, column)->text().toStdString();
    }
}

// How to Play in the language of the game: its own text, with the Keys box's
// lines in the same language, and its button fitting.
TEST_P(InLanguage, HowToPlayIsInTheLanguage)
{
    GameWindow opened{onAFreePort};
    opened.window.show();
    opened.window.findChild<QAction*>("howToPlayAction")->trigger();
    auto* help = opened.window.findChild<QDialog*>("howToPlayWindow");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_EQ(help->windowTitle(), GetParam().howToPlay);
    const auto* text = help->findChild<QTextBrowser*>("howToPlayText");
    EXPECT_EQ(text->accessibleName(), GetParam().howToPlay);
    const QString shown = text->document()->toRawText(); // no-break spaces kept
    EXPECT_TRUE(shown.startsWith(GetParam().howToPlay)) << shown.left(80).toStdString();
    EXPECT_TRUE(shown.contains(GetParam().howToPlayKeys)) << shown.toStdString();
    EXPECT_TRUE(shown.contains("F1"));
    EXPECT_TEXTS_FIT(*help, "How to Play");
}
