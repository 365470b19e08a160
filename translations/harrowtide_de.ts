<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CellDescriptions</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>ship</source>
        <translation>Schiff</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>burning ship</source>
        <translation>brennendes Schiff</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>versenkt</translation>
    </message>
</context>
<context>
    <name>ComputerLevels</name>
    <message>
        <source>Computer (Easy)</source>
        <translation>Computer (Leicht)</translation>
    </message>
    <message>
        <source>Computer (Normal)</source>
        <translation>Computer (Normal)</translation>
    </message>
    <message>
        <source>Computer (Hard)</source>
        <translation>Computer (Schwer)</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Play again?</source>
        <translation>Noch einmal spielen?</translation>
    </message>
    <message numerus="yes">
        <source>Your best game against %1: %n shots.</source>
        <translation>
            <numerusform>Dein bestes Spiel gegen %1: %n Schuss.</numerusform>
            <numerusform>Dein bestes Spiel gegen %1: %n Schüsse.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameArea</name>
    <message>
        <source>Choose Your Game Type Please</source>
        <translation>Wähle bitte deine Spielart</translation>
    </message>
    <message>
        <source>Single Player</source>
        <translation>Einzelspieler</translation>
    </message>
    <message>
        <source>2 Player Network Server</source>
        <translation>Netzwerkspiel: Server</translation>
    </message>
    <message>
        <source>Enter IP of Server Computer</source>
        <translation>IP-Adresse des Servers</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>2 Player Network Client</source>
        <translation>Netzwerkspiel: Client</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Message to your opponent</source>
        <translation>Nachricht an deinen Gegner</translation>
    </message>
    <message>
        <source>Choose a ship to place on your field</source>
        <translation>Wähle ein Schiff zum Aufstellen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Zerstörer</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>U-Boot</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Kreuzer</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Schlachtschiff</translation>
    </message>
    <message>
        <source>4 left</source>
        <translation>noch 4</translation>
    </message>
    <message>
        <source>3 left</source>
        <translation>noch 3</translation>
    </message>
    <message>
        <source>2 left</source>
        <translation>noch 2</translation>
    </message>
    <message>
        <source>1 left</source>
        <translation>noch 1</translation>
    </message>
    <message>
        <source>Current Selection</source>
        <translation>Aktuelle Wahl</translation>
    </message>
    <message>
        <source>Your Fleet</source>
        <translation>Deine Flotte</translation>
    </message>
    <message>
        <source>Games won and lost against this opponent</source>
        <translation>Gewonnene und verlorene Spiele gegen diesen Gegner</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Opponent&apos;s Fleet</source>
        <translation>Gegnerische Flotte</translation>
    </message>
    <message>
        <source>Type in your message here and press the return key:</source>
        <translation>Tippe deine Nachricht und drücke die Eingabetaste:</translation>
    </message>
    <message>
        <source>Incoming messages from your opponent:</source>
        <translation>Nachrichten von deinem Gegner:</translation>
    </message>
    <message>
        <source>Status of the game:</source>
        <translation>Spielstatus:</translation>
    </message>
    <message>
        <source>Connection lost, reconnecting</source>
        <translation>Verbindung wird neu aufgebaut</translation>
    </message>
    <message>
        <source>Stop waiting for the connection and end the game (Escape)</source>
        <translation>Nicht länger auf die Verbindung warten und das Spiel beenden (Esc)</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Spiele im lokalen Netzwerk</translation>
    </message>
</context>
<context>
    <name>RememberedChoices</name>
    <message>
        <source>the settings in %1 cannot be read; the defaults are used</source>
        <translation>die Einstellungen in %1 sind nicht lesbar; es gelten die Standardwerte</translation>
    </message>
    <message>
        <source>the settings in %1 are of another version (%2); the defaults are used</source>
        <translation>die Einstellungen in %1 stammen von einer anderen Version (%2); es gelten die Standardwerte</translation>
    </message>
    <message>
        <source>the setting %1 in %2 makes no sense; its default is used</source>
        <translation>die Einstellung %1 in %2 ergibt keinen Sinn; es gilt ihr Standardwert</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>A naval battle for one player against the computer, or two over the network.</source>
        <translation>Eine Seeschlacht für einen Spieler gegen den Computer oder für zwei über das Netzwerk.</translation>
    </message>
    <message>
        <source>Wait at once for a client to join on port 1234.</source>
        <translation>Sofort auf Port 1234 warten, bis ein Client beitritt.</translation>
    </message>
    <message>
        <source>Join the server HOST at once.</source>
        <translation>Sich sofort mit dem Server RECHNER verbinden.</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>RECHNER</translation>
    </message>
    <message>
        <source>Play under NAME instead of being asked for it.</source>
        <translation>Unter NAME spielen, statt danach gefragt zu werden.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Either --serve or --connect, not both.</source>
        <translation>Entweder --serve oder --connect, nicht beides.</translation>
    </message>
    <message>
        <source>--connect needs the server&apos;s name or address.</source>
        <translation>--connect braucht den Namen oder die Adresse des Servers.</translation>
    </message>
    <message>
        <source>--name needs a name.</source>
        <translation>--name braucht einen Namen.</translation>
    </message>
    <message>
        <source>Play against the computer at LEVEL: easy, normal or hard.</source>
        <translation>Gegen den Computer auf der Stufe STUFE spielen: easy, normal oder hard.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>STUFE</translation>
    </message>
    <message>
        <source>Unknown level &apos;%1&apos;: easy, normal or hard.</source>
        <translation>Unbekannte Stufe „%1“: easy, normal oder hard.</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder später &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Du darfst sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <source>Display this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Display version information and exit.</source>
        <translation>Versionsinformationen anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>Report bugs to &lt;%1&gt;.</source>
        <translation>Fehler bitte an &lt;%1&gt; melden.</translation>
    </message>
</context>
<context>
    <name>StatisticsRows</name>
    <message>
        <source>no shots</source>
        <translation>kein Schuss</translation>
    </message>
    <message>
        <source>none</source>
        <translation>noch keiner</translation>
    </message>
    <message numerus="yes">
        <source>%n shots, %1</source>
        <translation>
            <numerusform>%n Schuss, %1</numerusform>
            <numerusform>%n Schüsse, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1% (%2 of %n shots)</source>
        <translation>
            <numerusform>%1&#xa0;% (%2 von %n Schuss)</numerusform>
            <numerusform>%1&#xa0;% (%2 von %n Schüssen)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>game::BoardKeys</name>
    <message>
        <source>%1: %2</source>
        <comment>a cell and what it holds, as in B7: miss</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>game::ChatPanel</name>
    <message>
        <source>You -&gt; %1</source>
        <translation>Du -&gt; %1</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <comment>the opponent&apos;s chat line in the log</comment>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the opponent&apos;s chat line, read aloud</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>game::CutNotice</name>
    <message>
        <source>Connection lost, reconnecting: %1 s</source>
        <translation>Verbindung wird neu aufgebaut: %1&#xa0;s</translation>
    </message>
    <message>
        <source>The connection to %1 is back</source>
        <translation>Die Verbindung zu %1 steht wieder</translation>
    </message>
    <message numerus="yes">
        <source>The connection to %1 is lost and is being re-established: %n seconds left. Escape gives up</source>
        <translation>
            <numerusform>Die Verbindung zu %1 ist abgebrochen und wird neu aufgebaut: noch %n&#xa0;Sekunde. Mit Esc gibst du auf</numerusform>
            <numerusform>Die Verbindung zu %1 ist abgebrochen und wird neu aufgebaut: noch %n&#xa0;Sekunden. Mit Esc gibst du auf</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left to reconnect</source>
        <translation>
            <numerusform>Noch %n&#xa0;Sekunde, um die Verbindung neu aufzubauen</numerusform>
            <numerusform>Noch %n&#xa0;Sekunden, um die Verbindung neu aufzubauen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>game::FoundGamesList</name>
    <message>
        <source>Game found on the local network: %1</source>
        <translation>Spiel im lokalen Netzwerk gefunden: %1</translation>
    </message>
    <message>
        <source>Game gone from the local network: %1</source>
        <translation>Spiel nicht mehr im lokalen Netzwerk: %1</translation>
    </message>
    <message>
        <source>No game found on the local network yet.</source>
        <translation>Noch kein Spiel im lokalen Netzwerk gefunden.</translation>
    </message>
    <message>
        <source>Finding games on the local network is not available here.</source>
        <translation>Die Suche nach Spielen im lokalen Netzwerk ist hier nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>game::GameArea</name>
    <message>
        <source>A new game: place your fleet</source>
        <translation>Neues Spiel: Stelle deine Flotte auf</translation>
    </message>
</context>
<context>
    <name>game::GamePresenter</name>
    <message>
        <source>%1 fires at %2: miss</source>
        <translation>%1 schießt auf %2: Wasser</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your destroyer sinks</source>
        <translation>%1 schießt auf %2: Treffer, dein Zerstörer sinkt</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your destroyer burns</source>
        <translation>%1 schießt auf %2: Treffer, dein Zerstörer brennt</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your submarine sinks</source>
        <translation>%1 schießt auf %2: Treffer, dein U-Boot sinkt</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your submarine burns</source>
        <translation>%1 schießt auf %2: Treffer, dein U-Boot brennt</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your cruiser sinks</source>
        <translation>%1 schießt auf %2: Treffer, dein Kreuzer sinkt</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your cruiser burns</source>
        <translation>%1 schießt auf %2: Treffer, dein Kreuzer brennt</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your battleship sinks</source>
        <translation>%1 schießt auf %2: Treffer, dein Schlachtschiff sinkt</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your battleship burns</source>
        <translation>%1 schießt auf %2: Treffer, dein Schlachtschiff brennt</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your ship sinks</source>
        <translation>%1 schießt auf %2: Treffer, dein Schiff sinkt</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your ship burns</source>
        <translation>%1 schießt auf %2: Treffer, dein Schiff brennt</translation>
    </message>
    <message>
        <source>Not your move</source>
        <translation>Du bist nicht am Zug</translation>
    </message>
    <message>
        <source>%1 was fired at already</source>
        <translation>Auf %1 hast du schon geschossen</translation>
    </message>
    <message>
        <source>You sunk %1&apos;s ship</source>
        <translation>Du hast ein Schiff von %1 versenkt</translation>
    </message>
    <message>
        <source>You have defeated %1<byte value="xd"/>
Great Job!</source>
        <translation>Du hast %1 besiegt<byte value="xd"/>
Gut gemacht!</translation>
    </message>
    <message>
        <source>Waiting for %1&apos;s answer</source>
        <translation>Warten auf die Antwort von %1</translation>
    </message>
    <message>
        <source>%1 is still not ready, please wait</source>
        <translation>%1 ist noch nicht bereit, bitte warte</translation>
    </message>
    <message>
        <source>%1 is ready to play!</source>
        <translation>%1 ist spielbereit!</translation>
    </message>
    <message>
        <source>You have been defeated by %1<byte value="xd"/>
You Suck!</source>
        <translation>Du wurdest von %1 besiegt<byte value="xd"/>
Du Landratte!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Bitte gib deinen Namen ein:</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Name eingeben</translation>
    </message>
    <message>
        <source>%1 has joined the game!</source>
        <translation>%1 ist dem Spiel beigetreten!</translation>
    </message>
    <message>
        <source>%1 has quit his game!</source>
        <translation>%1 hat das Spiel verlassen!</translation>
    </message>
</context>
<context>
    <name>game::GameStarter</name>
    <message>
        <source>Cannot wait for a client on port %1: %2<byte value="xd"/>
Is another game already running on this computer?</source>
        <translation>Port %1 lässt sich nicht öffnen, um auf einen Client zu warten: %2<byte value="xd"/>
Läuft auf diesem Rechner schon ein anderes Spiel?</translation>
    </message>
    <message>
        <source>Waiting for client computer</source>
        <translation>Warten auf den Client-Rechner</translation>
    </message>
    <message>
        <source>Please indicate the server&apos;s IP or Host Name</source>
        <translation>Bitte gib die IP-Adresse oder den Rechnernamen des Servers an</translation>
    </message>
    <message>
        <source>Waiting for reply from the server</source>
        <translation>Warten auf Antwort vom Server</translation>
    </message>
    <message>
        <source>Cannot connect to %1 on port %2: %3</source>
        <translation>Keine Verbindung zu %1 auf Port %2 möglich: %3</translation>
    </message>
    <message>
        <source>Waiting for client computer, announced as &quot;%1&quot;</source>
        <translation>Warten auf den Client-Rechner, angekündigt als „%1“</translation>
    </message>
    <message>
        <source>%1&apos;s game</source>
        <translation>Spiel von %1</translation>
    </message>
</context>
<context>
    <name>game::HowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language of How to Play&apos;s text: its file is how-to-play.&lt;this&gt;.md</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>game::MainWindow</name>
    <message>
        <source>Abandon this game?</source>
        <translation>Dieses Spiel aufgeben?</translation>
    </message>
    <message>
        <source>Sounds on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Sounds off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab: the next or previous control<byte value="xd"/>
Arrow keys: the next choice of a group; on a board, the cursor cell<byte value="xd"/>
Space: presses a button<byte value="xd"/>
Enter or Space on your board: places the chosen ship with its head on the cursor<byte value="xd"/>
R on your board: turns the ship<byte value="xd"/>
Delete on your board: removes the ship under the cursor<byte value="xd"/>
Enter or Space on the opponent&apos;s board: fires at the cursor cell<byte value="xd"/>
Escape: gives up waiting for a lost connection<byte value="xd"/>
Alt or F10: the menu; Ctrl+N: a new game; Ctrl+Q: quit</source>
        <translation>Tab, Umschalt+Tab: das nächste oder vorherige Bedienelement<byte value="xd"/>
Pfeiltasten: die nächste Wahl einer Gruppe; auf einem Spielfeld das Feld unter dem Cursor<byte value="xd"/>
Leertaste: drückt eine Schaltfläche<byte value="xd"/>
Eingabe oder Leertaste auf deinem Spielfeld: setzt das gewählte Schiff mit dem Bug auf den Cursor<byte value="xd"/>
R auf deinem Spielfeld: dreht das Schiff<byte value="xd"/>
Entf auf deinem Spielfeld: entfernt das Schiff unter dem Cursor<byte value="xd"/>
Eingabe oder Leertaste auf dem Spielfeld des Gegners: schießt auf das Feld unter dem Cursor<byte value="xd"/>
Esc: gibt das Warten auf eine verlorene Verbindung auf<byte value="xd"/>
Alt oder F10: das Menü; Strg+N: ein neues Spiel; Strg+Q: beenden</translation>
    </message>
    <message>
        <source>Harrowtide %1<byte value="xd"/>
A naval battle game for one player against the computer, or two over the network.<byte value="xd"/>
<byte value="xd"/>
Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.</source>
        <translation>Harrowtide %1<byte value="xd"/>
Ein Seeschlachtspiel für einen Spieler gegen den Computer oder für zwei über das Netzwerk.<byte value="xd"/>
<byte value="xd"/>
Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later), ohne jede Gewährleistung.</translation>
    </message>
</context>
<context>
    <name>game::Menus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>&amp;About Harrowtide</source>
        <translation>Über &amp;Harrowtide</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Computer&apos;s &amp;Level</source>
        <translation>&amp;Stufe des Computers</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>St&amp;atistik</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>Spiel&amp;anleitung</translation>
    </message>
</context>
<context>
    <name>game::PlacementController</name>
    <message>
        <source>Invalid position!</source>
        <translation>Ungültige Position!</translation>
    </message>
    <message>
        <source>Out of bounds error</source>
        <translation>Außerhalb des Spielfelds!</translation>
    </message>
</context>
<context>
    <name>game::ScoreBoard</name>
    <message>
        <source>Score: %1</source>
        <translation>Spielstand: %1</translation>
    </message>
    <message>
        <source>You fired no shots.</source>
        <translation>Du hast keinen Schuss abgegeben.</translation>
    </message>
    <message numerus="yes">
        <source>You fired %n shots and hit %1 (%2%).</source>
        <translation>
            <numerusform>Du hast %n Schuss abgegeben und %1 Treffer erzielt (%2&#xa0;%).</numerusform>
            <numerusform>Du hast %n Schüsse abgegeben und %1 Treffer erzielt (%2&#xa0;%).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the score: games won, then lost</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Won %n</source>
        <comment>games, in the score</comment>
        <translation>
            <numerusform>%n gewonnen</numerusform>
            <numerusform>%n gewonnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost %n</source>
        <comment>games, in the score</comment>
        <translation>
            <numerusform>%n verloren</numerusform>
            <numerusform>%n verloren</numerusform>
        </translation>
    </message>
    <message>
        <source>Games against %1: %2, %3.</source>
        <comment>games won, then lost</comment>
        <translation>Spiele gegen %1: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n won</source>
        <comment>games, in the summary</comment>
        <translation>
            <numerusform>%n gewonnen</numerusform>
            <numerusform>%n gewonnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <comment>games, in the summary</comment>
        <translation>
            <numerusform>%n verloren</numerusform>
            <numerusform>%n verloren</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>game::ShipChooser</name>
    <message numerus="yes">
        <source>%n left</source>
        <comment>ships of a kind still to place</comment>
        <translation>
            <numerusform>noch %n</numerusform>
            <numerusform>noch %n</numerusform>
        </translation>
    </message>
    <message>
        <source>0 left</source>
        <comment>every ship of a kind placed</comment>
        <translation>noch 0</translation>
    </message>
</context>
<context>
    <name>game::Statistics</name>
    <message>
        <source>Forget every game played?</source>
        <translation>Alle gespielten Spiele vergessen?</translation>
    </message>
</context>
<context>
    <name>game::StatisticsWindow</name>
    <message>
        <source>No game has been played yet.</source>
        <translation>Noch kein Spiel gespielt.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Games against each opponent</source>
        <translation>Spiele gegen jeden Gegner</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>Trefferquote</translation>
    </message>
    <message>
        <source>Best win</source>
        <translation>Bester Sieg</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Längste Serie</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Forgets every game played</source>
        <translation>Vergisst alle gespielten Spiele</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>game::StatusLine</name>
    <message>
        <source>It is your turn!</source>
        <translation>Du bist am Zug!</translation>
    </message>
    <message>
        <source>It is %1&apos;s turn!</source>
        <translation>%1 ist am Zug!</translation>
    </message>
</context>
</TS>
