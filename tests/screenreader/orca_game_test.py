#!/usr/bin/env python3
"""A blind player's game, by keys, with Orca listening: what it says at each step.

Usage: orca_game_test.py single_player|single_player_de|network|network_cut|network_found <harrowtide_fixed_game>

single_player: the game type by Tab and Space, the fleet placed by arrows, Enter,
R and Delete, Start, a few exchanges (a miss, a hit, a destroyer sunk, Enter while
the shot lands), then the computer's fleet sunk to the last box, the question
with the game's summary (a new best), Yes to another game, and then New Game from
the menu bar by the keyboard (F10), abandoning the game just begun; last, the
record of games (Game > Statistics), its table read cell by cell, and Escape.
single_player_de: the same game on a German desktop, heard in German.
network: the program serves, and this script is the other player, speaking the
standard texts over loopback: the name box, placement, Start, shots both ways and
a chat line, then a defeat with the last box and the game's summary.
network_cut: the program serves another Harrowtide program, whose connection
breaks during placement: the loss, the time left, the return and a chat line
after it; then a second break, and Escape gives up.
network_found: in the discovery test's private network, the script announces its
game on the local network and the program joins it by keys from its list.
Prints what Orca said; exits non-zero at the first step that it did not say.
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_desktop import Desktop, Speech  # noqa: E402
from wire_peers import FramingPeer, ListeningPeer, PeerFailed, StandardPeer, free_port  # noqa: E402

# The fleet the player places: head column, row, across or down, length (as the other tests' fleet).
FLEET = [(0, 0, "across", 4), (5, 0, "across", 3), (0, 2, "down", 3), (2, 2, "across", 2), (5, 2, "down", 2),
         (7, 2, "across", 2), (9, 5, "across", 1), (2, 9, "across", 1), (4, 9, "across", 1), (6, 9, "across", 1)]


def cell_name(x, y):
    return "ABCDEFGHIJ"[x] + str(y + 1)


def parse_cell(name):
    return "ABCDEFGHIJ".index(name[0]), int(name[1:]) - 1


class Failed(Exception):
    pass


class Player:
    """A player at the keyboard who listens to Orca."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.speech = Speech(desktop)
        self.transcript = []
        self.cursor = (0, 0)

    def press(self, *keys, expect=(), timeout=15, quiet=1.0):
        """Presses the keys, then waits until Orca has said each expected text (in any utterance)."""
        self.speech.mark()
        self.desktop.key(*keys)
        self.hear(*expect, timeout=timeout, quiet=quiet, what=" ".join(keys))

    def hear(self, *expect, timeout=15, quiet=1.0, what="(waiting)"):
        for wanted in expect:
            if not self.speech.wait_for(wanted, timeout):
                self.log(what)
                raise Failed(f"after {what}: Orca did not say {wanted!r}; it said {self.speech.since_mark()!r}")
        self.speech.settle(quiet=quiet, timeout=timeout)
        self.log(what)

    def log(self, what):
        said = [line for line in self.speech.since_mark() if not _is_key_echo(line)]
        self.transcript.append((what, said))
        print(f"  {what:<28} -> {' | '.join(said)}", flush=True)

    def said(self, pattern):
        return any(re.search(pattern, line) for line in self.speech.since_mark())

    def move_to(self, x, y):
        """Arrow keys from the cursor to a cell, in one go; Orca reads the cell reached."""
        cx, cy = self.cursor
        keys = (["Right"] * (x - cx) if x > cx else ["Left"] * (cx - x)) + \
               (["Down"] * (y - cy) if y > cy else ["Up"] * (cy - y))
        self.cursor = (x, y)
        return keys


def _is_key_echo(line):
    return line.endswith(" ") and len(line) < 16


# What Orca says of the game, in each language it is played in here; the cells
# read as "A1: empty" in English. The German game is the English one word for
# word. Orca's own words (a role as "push button") are its own translation's.
WORDS = {
    "en": dict(
        window="Brovanti - Harrowtide frame", first_choice="Single Player", panel="Choose Your Game Type Please panel",
        begin="Begin push button", own="Your Fleet", start="Start push button", opponent="Opponent's Fleet",
        cell="{}: {}", empty="empty", ship="ship", unknown="unknown", miss="miss", hit="hit", sunk="sunk",
        burning="(ship|burning ship)", your_turn="It is your turn!", not_your_move="Not your move",
        computer_fires=r"Computer fires at [A-J]\d+", computer_result=r": (miss|hit, your \w+ (burns|sinks))",
        fired_already="{} was fired at already", you_sunk="You sunk Computer's ship",
        defeated=r"You have defeated Computer\W+Great Job!", summary=r"You fired \d+ shots and hit 20 \(\d+%\)",
        games="Games against Computer: 1 won, 0 lost.", again="Play again?", yes="Yes",
        new_game_said="A new game: place your fleet", menu="Game", new_game="New Game", abandon="Abandon this game?",
        best=r"Your best game against Computer: \d+ shots\.", level="Computer's Level", statistics="Statistics",
        table="Games against each opponent", opponent_cell="Computer (Normal)",
        hit_rate=r"\d+% \(20 of \d+ shots\)"),
    "de": dict(
        window="Brovanti - Harrowtide Rahmen", first_choice="Einzelspieler", panel="Wähle bitte deine Spielart",
        begin="Spielen Druckknopf", own="Deine Flotte", start="Starten Druckknopf", opponent="Gegnerische Flotte",
        cell="{}: {}", empty="leer", ship="Schiff", unknown="unbekannt", miss="Wasser", hit="Treffer", sunk="versenkt",
        burning="(Schiff|brennendes Schiff)", your_turn="Du bist am Zug!", not_your_move="Du bist nicht am Zug",
        computer_fires=r"Computer schießt auf [A-J]\d+", computer_result=r": (Wasser|Treffer, dein [\w-]+ (brennt|sinkt))",
        fired_already="Auf {} hast du schon geschossen", you_sunk="Du hast ein Schiff von Computer versenkt",
        defeated=r"Du hast Computer besiegt\W+Gut gemacht!",
        summary=r"Du hast \d+ Schüsse abgegeben und 20 Treffer erzielt \(\d+\s?%\)",
        games="Spiele gegen Computer: 1 gewonnen, 0 verloren.", again="Noch einmal spielen?", yes="Ja",
        new_game_said="Neues Spiel: Stelle deine Flotte auf", menu="Spiel", new_game="Neues Spiel",
        abandon="Dieses Spiel aufgeben?", best=r"Dein bestes Spiel gegen Computer: \d+ Schüsse\.",
        level="Stufe des Computers", statistics="Statistik", table="Spiele gegen jeden Gegner",
        opponent_cell="Computer (Normal)", hit_rate=r"\d+\s%\s\(20 von \d+ Schüssen\)"),
}
ENGLISH = WORDS["en"]


def said_of(words, cell, what):
    return words["cell"].format(cell, words[what])


def place_fleet(player, words=ENGLISH):
    for x, y, direction, length in FLEET:
        keys = player.move_to(x, y)
        if direction == "down":
            keys.append("r")
        name = cell_name(x, y)
        player.press(*keys, "Return", expect=[said_of(words, name, "ship")])


def hear_the_window_open(desktop, player, words=ENGLISH):
    """The window and its first control, as Orca reads them when the window shows.
    Should Orca miss that first activation on a busy machine, the window is shown once more,
    and Orca then reads its panel and first control."""
    try:
        player.hear(words["window"], words["first_choice"], timeout=10, what="window opens")
    except Failed:
        player.speech.mark()
        desktop.show_again("Brovanti - Harrowtide")
        player.hear(words["panel"], words["first_choice"], what="window shown again")


def single_player(desktop, program, words=ENGLISH):
    w = words
    game = desktop.launch([program], capture=True)
    computer = game_ships(desktop, game)
    player = Player(desktop)
    hear_the_window_open(desktop, player, w)

    player.press("Tab", expect=[w["begin"]])
    player.press("space", expect=[w["own"], said_of(w, "A1", "empty")])

    # Placement: each cell as the cursor moves, a ship placed and removed again.
    player.press("Right", expect=[said_of(w, "B1", "empty")])
    player.press("Left", "Return", expect=[said_of(w, "A1", "ship")])
    player.press("Delete", expect=[said_of(w, "A1", "empty")])
    place_fleet(player, w)
    player.press("Tab", expect=[w["start"]])

    # Play: the opponent's board takes the focus, on its cursor cell.
    player.press("space", expect=[w["opponent"], said_of(w, "A1", "unknown"), w["your_turn"]])
    water = next(cell_name(x, y) for y in range(10) for x in range(10) if cell_name(x, y) not in computer)
    computer_fires = re.compile(w["computer_fires"])

    # 1: a miss, and the computer's move at once.
    player.cursor = (0, 0)
    x, y = parse_cell(water)
    player.press(*player.move_to(x, y), "Return",
                 expect=[said_of(w, water, "miss"), re.compile(w["computer_fires"] + w["computer_result"]),
                         w["your_turn"]])
    # The own board can be walked in play, to hear what the computer did to it.
    player.press("shift+Tab", expect=[w["own"], re.compile(w["cell"].format("G10", w["burning"]))])
    player.press("Tab", expect=[w["opponent"], said_of(w, water, "miss")])

    # 2: a hit on a ship; Enter again while the shot lands is not a second shot.
    ships = computer_ships(computer)
    big = max(ships, key=len)
    x, y = parse_cell(big[0])
    player.press(*player.move_to(x, y), "Return", "Return",
                 expect=[said_of(w, big[0], "hit"), w["not_your_move"], computer_fires, w["your_turn"]])
    # 3: a cell fired at already keeps the move.
    player.press("Return", expect=[w["fired_already"].format(big[0])])

    # The rest of the computer's fleet, ship by ship: each ship sunk and its box.
    fired = {water, big[0]}
    for ship in sorted(ships, key=len):
        for index, name in enumerate(ship):
            if name in fired:
                continue
            fired.add(name)
            x, y = parse_cell(name)
            last_of_ship = all(part in fired for part in ship)
            last_of_fleet = len(fired & set(computer)) == len(computer)
            if last_of_fleet:
                player.press(*player.move_to(x, y), "Return", expect=[said_of(w, name, "sunk"), w["you_sunk"]])
                # The last box, with its text; the question with the game's summary; another game.
                player.press("Return", expect=[re.compile(w["defeated"])])
                player.press("Return", expect=[re.compile(w["summary"]), w["games"], re.compile(w["best"]), w["again"], w["yes"]])
                player.press("Return", expect=[w["new_game_said"], w["own"], said_of(w, "A1", "empty")])
                # The menu by the keyboard: New Game, and yes to abandoning the game begun.
                player.press("F10", expect=[w["menu"]])
                player.press("Down", expect=[w["new_game"]])
                player.press("Return", expect=[w["abandon"]])
                player.press("Return", expect=[w["panel"], w["first_choice"]])
                # The record of games, by keys: the table, then its one row, the game
                # won, read whole as the arrows enter it; Escape closes it.
                player.press("F10", expect=[w["menu"]])
                player.press("Down", expect=[w["new_game"]])
                player.press("Down", expect=[w["level"]])
                player.press("Down", expect=[w["statistics"]])
                player.press("Return", expect=[w["statistics"], w["table"]])
                player.press("Right", expect=[w["opponent_cell"], re.compile(w["hit_rate"])])
                player.press("Escape", expect=[w["first_choice"]])
                break
            if last_of_ship:
                player.press(*player.move_to(x, y), "Return", expect=[said_of(w, name, "sunk"), w["you_sunk"]])
                player.press("Return", expect=[computer_fires, w["your_turn"]])
            else:
                player.press(*player.move_to(x, y), "Return",
                             expect=[said_of(w, name, "hit"), computer_fires, w["your_turn"]])
    return player, game


def single_player_in_german(desktop, program):
    """The same game in German, the desktop's language (LANGUAGE=de)."""
    return single_player(desktop, program, WORDS["de"])


def game_ships(desktop, game):
    line = game.stdout.readline().decode()
    if not line.startswith("computer-ships:"):
        raise Failed(f"the fixed game did not print its computer's fleet: {line!r}")
    return line.split()[1:]


def computer_ships(cells):
    """Groups the computer's ship cells into ships: ships are straight and never touch."""
    left = set(cells)
    ships = []
    while left:
        start = min(left, key=lambda name: (parse_cell(name)[1], parse_cell(name)[0]))
        x, y = parse_cell(start)
        ship = [start]
        for dx, dy in ((1, 0), (0, 1)):
            nx, ny = x + dx, y + dy
            while 0 <= nx < 10 and 0 <= ny < 10 and cell_name(nx, ny) in left:
                ship.append(cell_name(nx, ny))
                nx, ny = nx + dx, ny + dy
        left -= set(ship)
        ships.append(ship)
    return ships


def serve(desktop, program, peer_kind):
    """The program serves by keys; the script's peer joins, up to the name box."""
    port = free_port()
    game = desktop.launch([program, str(port)], capture=True)
    game_ships(desktop, game)
    player = Player(desktop)
    hear_the_window_open(desktop, player)

    player.press("Down", expect=["2 Player Network Server"])
    player.press("Tab", expect=["Begin push button"])
    player.press("space", expect=["Waiting for client computer"])
    peer = peer_kind(port)
    peer.send("Status:Connected")
    peer.receive("Status:Gotit")
    return game, player, peer


def network(desktop, program):
    game, player, peer = serve(desktop, program, StandardPeer)
    player.hear("Please enter your name:", what="the name box")
    player.press("ctrl+a")
    desktop.type("Anna")
    player.press("Return", expect=[])
    peer.receive("User:Anna")
    peer.send("User:Rex")
    player.hear("Rex has joined the game!", what="the peer's name")
    player.press("Return", expect=["Your Fleet", "A1: empty"])
    place_fleet(player)
    peer.send("Info:Ready")
    player.hear("Rex is ready to play!", what="the peer is ready")
    player.press("Tab", expect=["Start push button"])
    # Pressed second: this side fires first.
    player.press("space", expect=["Opponent's Fleet", "A1: unknown", "It is your turn!"])
    peer.receive("Info:Ready")

    player.cursor = (0, 0)
    exchanges = [((4, 4), "Result:Miss", "E5: miss", (9, 9), "Rex fires at J10: miss"),
                 ((4, 5), "Result:Wound", "E6: hit", (0, 0), "Rex fires at A1: hit, your battleship burns"),
                 ((4, 6), "Result:Dead", "E7: sunk", (9, 5), "Rex fires at J6: hit, your destroyer sinks")]
    for (x, y), answer, heard, (sx, sy), their_shot in exchanges:
        player.press(*player.move_to(x, y), "Return", expect=[f"It is Rex's turn!"])
        peer.receive(f"Shot:{x},{y}")
        player.speech.mark()
        peer.send(answer)
        expect = [heard] + (["You sunk Rex's ship"] if answer == "Result:Dead" else [])
        player.hear(*expect, what=f"Rex answers {answer}")
        if answer == "Result:Dead":
            player.press("Return", expect=["Opponent's Fleet"])
        player.press("Return", expect=["Not your move"])
        player.speech.mark()
        peer.send(f"Shot:{sx},{sy}")
        peer.receive("Result:")
        player.hear(their_shot, "It is your turn!", what=f"Rex fires at {cell_name(sx, sy)}")

    player.speech.mark()
    peer.send("Message:good luck")
    player.hear("Rex: good luck", what="Rex's chat line")

    # The end: the last shot sinks Rex's fleet, and both boxes say so.
    player.press(*player.move_to(0, 9), "Return", expect=["It is Rex's turn!"])
    peer.receive("Shot:0,9")
    player.speech.mark()
    peer.send("Result:Kayuk")
    player.hear("A10: sunk", "You sunk Rex's ship", what="Rex answers Result:Kayuk")
    player.press("Return", expect=["You have defeated Rex"])
    # A standard peer knows no second game: a summary, no question.
    player.press("Return", expect=[re.compile(r"You fired \d+ shots and hit \d+"), "Games against Rex: 1 won, 0 lost."])
    peer.close()
    return player, game


def network_cut(desktop, program):
    game, player, peer = serve(desktop, program, FramingPeer)
    peer.announce()
    player.hear("Please enter your name:", what="the name box")
    player.press("ctrl+a")
    desktop.type("Anna")
    player.press("Return", expect=[])
    peer.start_framing()
    peer.send("User:Rex")
    player.hear("Rex has joined the game!", what="the peer's name")
    player.press("Return", expect=["Your Fleet", "A1: empty"])

    # The network drops: the loss, then the time left as it runs out.
    player.speech.mark()
    peer.cut()
    player.hear("The connection to Rex is lost and is being re-established", "Escape gives up", what="a cut")
    player.hear("45 seconds left to reconnect", timeout=25, what="the time left")
    player.speech.mark()
    peer.resume()
    player.hear("The connection to Rex is back", what="the return")
    player.speech.mark()
    peer.send("Message:still here")
    player.hear("Rex: still here", what="Rex's chat line after it")

    # A second drop, and the player gives up: the program ends.
    player.speech.mark()
    peer.cut()
    player.hear("The connection to Rex is lost", what="a second cut")
    player.press("Escape", expect=[])
    try:
        game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failed("Escape did not give up: the program is still running")
    if game.returncode != 0:
        raise Failed(f"the program ended with exit code {game.returncode}")
    return player, game


def network_found(desktop, program):
    """Joins by keys a game found on the local network (run in the discovery test's private
    network, where the script announces its own game): the list is read, Enter joins."""
    peer = ListeningPeer()
    tools = os.environ["HARROWTIDE_AVAHI_TOOLS"]
    desktop.launch([os.path.join(tools, "avahi-publish"), "-s", "Rex's game", "_harrowtide._tcp", str(peer.port),
                    "protocol=1"])
    desktop.launch([program, str(free_port())])
    player = Player(desktop)
    hear_the_window_open(desktop, player)
    player.press("Down", expect=["2 Player Network Server"])
    player.press("Down", expect=["2 Player Network Client"])
    player.press("Tab", expect=["Server address"])
    player.press("Tab", expect=["Games on the local network", "Rex's game"])
    player.press("Return", expect=[])
    peer.accept()
    peer.receive("Status:Connected")
    peer.send("Status:Gotit")
    player.hear("Please enter your name:", what="joined: the name box")
    peer.close()


SCENARIOS = {"single_player": single_player, "single_player_de": single_player_in_german, "network": network,
             "network_cut": network_cut, "network_found": network_found}
# The desktop's language in each scenario.
LANGUAGES = {"single_player_de": "de"}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in SCENARIOS:
        print(__doc__)
        return 2
    scenario, program = sys.argv[1], sys.argv[2]
    desktop = Desktop(language=LANGUAGES.get(scenario, "en"))
    game = None
    try:
        desktop.start()
        print(f"{scenario}: what Orca says", flush=True)
        SCENARIOS[scenario](desktop, program)
        print(f"{scenario}: passed", flush=True)
        return 0
    except (Failed, PeerFailed) as failure:
        print(f"{scenario}: FAILED: {failure}", flush=True)
        print(f"{scenario}: ended meanwhile: {', '.join(desktop.ended()) or 'nothing'}", flush=True)
        keep = os.environ.get("HARROWTIDE_ORCA_KEEP")
        if keep:
            subprocess.run(["cp", "-r", desktop.root, keep], check=False)
        return 1
    finally:
        desktop.stop()
        desktop.remove()


if __name__ == "__main__":
    sys.exit(main())
