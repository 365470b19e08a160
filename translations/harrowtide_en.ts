<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CellDescriptions</name>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>burning ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sunk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComputerLevels</name>
    <message>
        <source>Computer (Easy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer (Normal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer (Hard)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Play again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Your best game against %1: %n shots.</source>
        <translation>
            <numerusform>Your best game against %1: %n shot.</numerusform>
            <numerusform>Your best game against %1: %n shots.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameArea</name>
    <message>
        <source>Choose Your Game Type Please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Player Network Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter IP of Server Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Player Network Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message to your opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a ship to place on your field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Fleet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games won and lost against this opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent&apos;s Fleet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in your message here and press the return key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming messages from your opponent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of the game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection lost, reconnecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop waiting for the connection and end the game (Escape)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RememberedChoices</name>
    <message>
        <source>the settings in %1 cannot be read; the defaults are used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings in %1 are of another version (%2); the defaults are used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the setting %1 in %2 makes no sense; its default is used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>A naval battle for one player against the computer, or two over the network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait at once for a client to join on port 1234.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join the server HOST at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play under NAME instead of being asked for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either --serve or --connect, not both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--connect needs the server&apos;s name or address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--name needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play against the computer at LEVEL: easy, normal or hard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown level &apos;%1&apos;: easy, normal or hard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display version information and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report bugs to &lt;%1&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsRows</name>
    <message>
        <source>no shots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n shots, %1</source>
        <translation>
            <numerusform>%n shot, %1</numerusform>
            <numerusform>%n shots, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1% (%2 of %n shots)</source>
        <translation>
            <numerusform>%1% (%2 of %n shot)</numerusform>
            <numerusform>%1% (%2 of %n shots)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>game::BoardKeys</name>
    <message>
        <source>%1: %2</source>
        <comment>a cell and what it holds, as in B7: miss</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>game::ChatPanel</name>
    <message>
        <source>You -&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <comment>the opponent&apos;s chat line in the log</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the opponent&apos;s chat line, read aloud</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>game::CutNotice</name>
    <message>
        <source>Connection lost, reconnecting: %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to %1 is back</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The connection to %1 is lost and is being re-established: %n seconds left. Escape gives up</source>
        <translation>
            <numerusform>The connection to %1 is lost and is being re-established: %n second left. Escape gives up</numerusform>
            <numerusform>The connection to %1 is lost and is being re-established: %n seconds left. Escape gives up</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left to reconnect</source>
        <translation>
            <numerusform>%n second left to reconnect</numerusform>
            <numerusform>%n seconds left to reconnect</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>game::FoundGamesList</name>
    <message>
        <source>Game found on the local network: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game gone from the local network: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game found on the local network yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding games on the local network is not available here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>game::GameArea</name>
    <message>
        <source>A new game: place your fleet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>game::GamePresenter</name>
    <message>
        <source>%1 fires at %2: miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your destroyer sinks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your destroyer burns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your submarine sinks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your submarine burns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your cruiser sinks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your cruiser burns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your battleship sinks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your battleship burns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your ship sinks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your ship burns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not your move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was fired at already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You sunk %1&apos;s ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have defeated %1<byte value="xd"/>
Great Job!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for %1&apos;s answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is still not ready, please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is ready to play!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have been defeated by %1<byte value="xd"/>
You Suck!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has joined the game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has quit his game!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>game::GameStarter</name>
    <message>
        <source>Cannot wait for a client on port %1: %2<byte value="xd"/>
Is another game already running on this computer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for client computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please indicate the server&apos;s IP or Host Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for reply from the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot connect to %1 on port %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for client computer, announced as &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>game::HowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language of How to Play&apos;s text: its file is how-to-play.&lt;this&gt;.md</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>game::MainWindow</name>
    <message>
        <source>Abandon this game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds off</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harrowtide %1<byte value="xd"/>
A naval battle game for one player against the computer, or two over the network.<byte value="xd"/>
<byte value="xd"/>
Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>game::Menus</name>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Harrowtide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s &amp;Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>game::PlacementController</name>
    <message>
        <source>Invalid position!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of bounds error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>game::ScoreBoard</name>
    <message>
        <source>Score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You fired no shots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>You fired %n shots and hit %1 (%2%).</source>
        <translation>
            <numerusform>You fired %n shot and hit %1 (%2%).</numerusform>
            <numerusform>You fired %n shots and hit %1 (%2%).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the score: games won, then lost</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Won %n</source>
        <comment>games, in the score</comment>
        <translation>
            <numerusform>Won %n</numerusform>
            <numerusform>Won %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost %n</source>
        <comment>games, in the score</comment>
        <translation>
            <numerusform>lost %n</numerusform>
            <numerusform>lost %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Games against %1: %2, %3.</source>
        <comment>games won, then lost</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n won</source>
        <comment>games, in the summary</comment>
        <translation>
            <numerusform>%n won</numerusform>
            <numerusform>%n won</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <comment>games, in the summary</comment>
        <translation>
            <numerusform>%n lost</numerusform>
            <numerusform>%n lost</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>game::ShipChooser</name>
    <message numerus="yes">
        <source>%n left</source>
        <comment>ships of a kind still to place</comment>
        <translation>
            <numerusform>%n left</numerusform>
            <numerusform>%n left</numerusform>
        </translation>
    </message>
    <message>
        <source>0 left</source>
        <comment>every ship of a kind placed</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>game::Statistics</name>
    <message>
        <source>Forget every game played?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>game::StatisticsWindow</name>
    <message>
        <source>No game has been played yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games against each opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgets every game played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>game::StatusLine</name>
    <message>
        <source>It is your turn!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is %1&apos;s turn!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
