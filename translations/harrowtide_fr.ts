<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CellDescriptions</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>ship</source>
        <translation>navire</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>à l&apos;eau</translation>
    </message>
    <message>
        <source>burning ship</source>
        <translation>navire en feu</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>touché</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>coulé</translation>
    </message>
</context>
<context>
    <name>ComputerLevels</name>
    <message>
        <source>Computer (Easy)</source>
        <translation>Computer (facile)</translation>
    </message>
    <message>
        <source>Computer (Normal)</source>
        <translation>Computer (normal)</translation>
    </message>
    <message>
        <source>Computer (Hard)</source>
        <translation>Computer (difficile)</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Play again?</source>
        <translation>Voulez-vous rejouer&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Your best game against %1: %n shots.</source>
        <translation>
            <numerusform>Votre meilleure partie contre %1&#xa0;: %n tir.</numerusform>
            <numerusform>Votre meilleure partie contre %1&#xa0;: %n tirs.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameArea</name>
    <message>
        <source>Choose Your Game Type Please</source>
        <translation>Choisissez votre type de partie</translation>
    </message>
    <message>
        <source>Single Player</source>
        <translation>Un joueur</translation>
    </message>
    <message>
        <source>2 Player Network Server</source>
        <translation>En réseau&#xa0;: serveur</translation>
    </message>
    <message>
        <source>Enter IP of Server Computer</source>
        <translation>Adresse IP du serveur</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>2 Player Network Client</source>
        <translation>En réseau&#xa0;: client</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Message to your opponent</source>
        <translation>Message à votre adversaire</translation>
    </message>
    <message>
        <source>Choose a ship to place on your field</source>
        <translation>Choisissez un navire à placer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Torpilleur</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Sous-marin</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Croiseur</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Cuirassé</translation>
    </message>
    <message>
        <source>4 left</source>
        <translation>reste 4</translation>
    </message>
    <message>
        <source>3 left</source>
        <translation>reste 3</translation>
    </message>
    <message>
        <source>2 left</source>
        <translation>reste 2</translation>
    </message>
    <message>
        <source>1 left</source>
        <translation>reste 1</translation>
    </message>
    <message>
        <source>Current Selection</source>
        <translation>Choix actuel</translation>
    </message>
    <message>
        <source>Your Fleet</source>
        <translation>Votre flotte</translation>
    </message>
    <message>
        <source>Games won and lost against this opponent</source>
        <translation>Parties gagnées et perdues contre cet adversaire</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Opponent&apos;s Fleet</source>
        <translation>Flotte adverse</translation>
    </message>
    <message>
        <source>Type in your message here and press the return key:</source>
        <translation>Tapez votre message ici, puis appuyez sur Entrée&#xa0;:</translation>
    </message>
    <message>
        <source>Incoming messages from your opponent:</source>
        <translation>Messages de votre adversaire&#xa0;:</translation>
    </message>
    <message>
        <source>Status of the game:</source>
        <translation>État de la partie&#xa0;:</translation>
    </message>
    <message>
        <source>Connection lost, reconnecting</source>
        <translation>Reconnexion en cours</translation>
    </message>
    <message>
        <source>Stop waiting for the connection and end the game (Escape)</source>
        <translation>Cesser d&apos;attendre la connexion et abandonner la partie (Échap)</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Parties sur le réseau local</translation>
    </message>
</context>
<context>
    <name>RememberedChoices</name>
    <message>
        <source>the settings in %1 cannot be read; the defaults are used</source>
        <translation>les réglages de %1 sont illisibles&#xa0;; les valeurs par défaut sont utilisées</translation>
    </message>
    <message>
        <source>the settings in %1 are of another version (%2); the defaults are used</source>
        <translation>les réglages de %1 proviennent d&apos;une autre version (%2)&#xa0;; les valeurs par défaut sont utilisées</translation>
    </message>
    <message>
        <source>the setting %1 in %2 makes no sense; its default is used</source>
        <translation>le réglage %1 de %2 n&apos;a pas de sens&#xa0;; sa valeur par défaut est utilisée</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>A naval battle for one player against the computer, or two over the network.</source>
        <translation>Une bataille navale pour un joueur contre l&apos;ordinateur, ou pour deux en réseau.</translation>
    </message>
    <message>
        <source>Wait at once for a client to join on port 1234.</source>
        <translation>Attendre dès le lancement qu&apos;un client se connecte sur le port 1234.</translation>
    </message>
    <message>
        <source>Join the server HOST at once.</source>
        <translation>Rejoindre dès le lancement le serveur HÔTE.</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>HÔTE</translation>
    </message>
    <message>
        <source>Play under NAME instead of being asked for it.</source>
        <translation>Jouer sous le nom NOM au lieu d&apos;avoir à le saisir.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Either --serve or --connect, not both.</source>
        <translation>Soit --serve, soit --connect, pas les deux.</translation>
    </message>
    <message>
        <source>--connect needs the server&apos;s name or address.</source>
        <translation>--connect a besoin du nom ou de l&apos;adresse du serveur.</translation>
    </message>
    <message>
        <source>--name needs a name.</source>
        <translation>--name a besoin d&apos;un nom.</translation>
    </message>
    <message>
        <source>Play against the computer at LEVEL: easy, normal or hard.</source>
        <translation>Jouer contre l&apos;ordinateur au niveau NIVEAU&#xa0;: easy, normal ou hard.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>Unknown level &apos;%1&apos;: easy, normal or hard.</source>
        <translation>Niveau inconnu «&#xa0;%1&#xa0;»&#xa0;: easy, normal ou hard.</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licence GPL-3.0-or-later&#xa0;: GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre&#xa0;: vous êtes libre de le modifier et de le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans les limites permises par la loi.
</translation>
    </message>
    <message>
        <source>Display this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Display version information and exit.</source>
        <translation>Afficher les informations de version et quitter.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Report bugs to &lt;%1&gt;.</source>
        <translation>Signalez les bogues à &lt;%1&gt;.</translation>
    </message>
</context>
<context>
    <name>StatisticsRows</name>
    <message>
        <source>no shots</source>
        <translation>aucun tir</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message numerus="yes">
        <source>%n shots, %1</source>
        <translation>
            <numerusform>%n tir, %1</numerusform>
            <numerusform>%n tirs, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1% (%2 of %n shots)</source>
        <translation>
            <numerusform>%1&#xa0;% (%2 sur %n tir)</numerusform>
            <numerusform>%1&#xa0;% (%2 sur %n tirs)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>game::BoardKeys</name>
    <message>
        <source>%1: %2</source>
        <comment>a cell and what it holds, as in B7: miss</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>game::ChatPanel</name>
    <message>
        <source>You -&gt; %1</source>
        <translation>Vous -&gt; %1</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <comment>the opponent&apos;s chat line in the log</comment>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the opponent&apos;s chat line, read aloud</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>game::CutNotice</name>
    <message>
        <source>Connection lost, reconnecting: %1 s</source>
        <translation>Reconnexion en cours&#xa0;: %1&#xa0;s</translation>
    </message>
    <message>
        <source>The connection to %1 is back</source>
        <translation>La connexion avec %1 est rétablie</translation>
    </message>
    <message numerus="yes">
        <source>The connection to %1 is lost and is being re-established: %n seconds left. Escape gives up</source>
        <translation>
            <numerusform>La connexion avec %1 est perdue, reconnexion en cours&#xa0;: encore %n&#xa0;seconde. Échap pour abandonner</numerusform>
            <numerusform>La connexion avec %1 est perdue, reconnexion en cours&#xa0;: encore %n&#xa0;secondes. Échap pour abandonner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left to reconnect</source>
        <translation>
            <numerusform>Encore %n&#xa0;seconde pour la reconnexion</numerusform>
            <numerusform>Encore %n&#xa0;secondes pour la reconnexion</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>game::FoundGamesList</name>
    <message>
        <source>Game found on the local network: %1</source>
        <translation>Partie trouvée sur le réseau local&#xa0;: %1</translation>
    </message>
    <message>
        <source>Game gone from the local network: %1</source>
        <translation>Partie disparue du réseau local&#xa0;: %1</translation>
    </message>
    <message>
        <source>No game found on the local network yet.</source>
        <translation>Aucune partie trouvée sur le réseau local pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Finding games on the local network is not available here.</source>
        <translation>La recherche de parties sur le réseau local n&apos;est pas disponible ici.</translation>
    </message>
</context>
<context>
    <name>game::GameArea</name>
    <message>
        <source>A new game: place your fleet</source>
        <translation>Nouvelle partie&#xa0;: placez votre flotte</translation>
    </message>
</context>
<context>
    <name>game::GamePresenter</name>
    <message>
        <source>%1 fires at %2: miss</source>
        <translation>%1 tire en %2&#xa0;: à l&apos;eau</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your destroyer sinks</source>
        <translation>%1 tire en %2&#xa0;: touché, votre torpilleur coule</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your destroyer burns</source>
        <translation>%1 tire en %2&#xa0;: touché, votre torpilleur est en feu</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your submarine sinks</source>
        <translation>%1 tire en %2&#xa0;: touché, votre sous-marin coule</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your submarine burns</source>
        <translation>%1 tire en %2&#xa0;: touché, votre sous-marin est en feu</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your cruiser sinks</source>
        <translation>%1 tire en %2&#xa0;: touché, votre croiseur coule</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your cruiser burns</source>
        <translation>%1 tire en %2&#xa0;: touché, votre croiseur est en feu</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your battleship sinks</source>
        <translation>%1 tire en %2&#xa0;: touché, votre cuirassé coule</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your battleship burns</source>
        <translation>%1 tire en %2&#xa0;: touché, votre cuirassé est en feu</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your ship sinks</source>
        <translation>%1 tire en %2&#xa0;: touché, votre navire coule</translation>
    </message>
    <message>
        <source>%1 fires at %2: hit, your ship burns</source>
        <translation>%1 tire en %2&#xa0;: touché, votre navire est en feu</translation>
    </message>
    <message>
        <source>Not your move</source>
        <translation>Ce n&apos;est pas votre tour</translation>
    </message>
    <message>
        <source>%1 was fired at already</source>
        <translation>Vous avez déjà tiré en %1</translation>
    </message>
    <message>
        <source>You sunk %1&apos;s ship</source>
        <translation>%1 perd un navire&#xa0;: vous l&apos;avez coulé</translation>
    </message>
    <message>
        <source>You have defeated %1<byte value="xd"/>
Great Job!</source>
        <translation>Vous avez vaincu %1<byte value="xd"/>
Bien joué&#xa0;!</translation>
    </message>
    <message>
        <source>Waiting for %1&apos;s answer</source>
        <translation>%1 répond, patientez</translation>
    </message>
    <message>
        <source>%1 is still not ready, please wait</source>
        <translation>%1 se prépare encore, patientez</translation>
    </message>
    <message>
        <source>%1 is ready to play!</source>
        <translation>%1 a placé sa flotte&#xa0;!</translation>
    </message>
    <message>
        <source>You have been defeated by %1<byte value="xd"/>
You Suck!</source>
        <translation>Vous avez perdu contre %1<byte value="xd"/>
Quel marin d&apos;eau douce&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Veuillez saisir votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>%1 has joined the game!</source>
        <translation>%1 a rejoint la partie&#xa0;!</translation>
    </message>
    <message>
        <source>%1 has quit his game!</source>
        <translation>%1 a quitté la partie&#xa0;!</translation>
    </message>
</context>
<context>
    <name>game::GameStarter</name>
    <message>
        <source>Cannot wait for a client on port %1: %2<byte value="xd"/>
Is another game already running on this computer?</source>
        <translation>Impossible d&apos;attendre un client sur le port %1&#xa0;: %2<byte value="xd"/>
Une autre partie tourne-t-elle déjà sur cet ordinateur&#xa0;?</translation>
    </message>
    <message>
        <source>Waiting for client computer</source>
        <translation>En attente de l&apos;ordinateur client</translation>
    </message>
    <message>
        <source>Please indicate the server&apos;s IP or Host Name</source>
        <translation>Veuillez indiquer l&apos;adresse IP ou le nom d&apos;hôte du serveur</translation>
    </message>
    <message>
        <source>Waiting for reply from the server</source>
        <translation>En attente de la réponse du serveur</translation>
    </message>
    <message>
        <source>Cannot connect to %1 on port %2: %3</source>
        <translation>Impossible de se connecter à %1 sur le port %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Waiting for client computer, announced as &quot;%1&quot;</source>
        <translation>En attente de l&apos;ordinateur client, partie annoncée sous le nom «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1&apos;s game</source>
        <translation>Partie proposée par %1</translation>
    </message>
</context>
<context>
    <name>game::HowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language of How to Play&apos;s text: its file is how-to-play.&lt;this&gt;.md</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>game::MainWindow</name>
    <message>
        <source>Abandon this game?</source>
        <translation>Abandonner cette partie&#xa0;?</translation>
    </message>
    <message>
        <source>Sounds on</source>
        <translation>Sons activés</translation>
    </message>
    <message>
        <source>Sounds off</source>
        <translation>Sons désactivés</translation>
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
        <translation>Tab, Maj+Tab&#xa0;: l&apos;élément suivant ou précédent<byte value="xd"/>
Flèches&#xa0;: le choix suivant d&apos;un groupe&#xa0;; sur une grille, la case du curseur<byte value="xd"/>
Espace&#xa0;: appuie sur un bouton<byte value="xd"/>
Entrée ou Espace sur votre grille&#xa0;: place le navire choisi, la proue sur le curseur<byte value="xd"/>
R sur votre grille&#xa0;: fait pivoter le navire<byte value="xd"/>
Suppr sur votre grille&#xa0;: retire le navire sous le curseur<byte value="xd"/>
Entrée ou Espace sur la grille adverse&#xa0;: tire sur la case du curseur<byte value="xd"/>
Échap&#xa0;: cesse d&apos;attendre une connexion perdue<byte value="xd"/>
Alt ou F10&#xa0;: le menu&#xa0;; Ctrl+N&#xa0;: une nouvelle partie&#xa0;; Ctrl+Q&#xa0;: quitter</translation>
    </message>
    <message>
        <source>Harrowtide %1<byte value="xd"/>
A naval battle game for one player against the computer, or two over the network.<byte value="xd"/>
<byte value="xd"/>
Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.</source>
        <translation>Harrowtide %1<byte value="xd"/>
Un jeu de bataille navale pour un joueur contre l&apos;ordinateur, ou pour deux en réseau.<byte value="xd"/>
<byte value="xd"/>
Logiciel libre sous licence GNU General Public License, version 3 ou ultérieure (GPL-3.0-or-later), sans aucune garantie.</translation>
    </message>
</context>
<context>
    <name>game::Menus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Touches</translation>
    </message>
    <message>
        <source>&amp;About Harrowtide</source>
        <translation>À &amp;propos de Harrowtide</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>Computer&apos;s &amp;Level</source>
        <translation>Niveau de l&apos;&amp;ordinateur</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
</context>
<context>
    <name>game::PlacementController</name>
    <message>
        <source>Invalid position!</source>
        <translation>Position non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Out of bounds error</source>
        <translation>Hors de la grille&#xa0;!</translation>
    </message>
</context>
<context>
    <name>game::ScoreBoard</name>
    <message>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>You fired no shots.</source>
        <translation>Vous n&apos;avez effectué aucun tir.</translation>
    </message>
    <message numerus="yes">
        <source>You fired %n shots and hit %1 (%2%).</source>
        <translation>
            <numerusform>Vous avez effectué %n tir et touché %1 fois (%2&#xa0;%).</numerusform>
            <numerusform>Vous avez effectué %n tirs et touché %1 fois (%2&#xa0;%).</numerusform>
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
            <numerusform>%n victoire</numerusform>
            <numerusform>%n victoires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost %n</source>
        <comment>games, in the score</comment>
        <translation>
            <numerusform>%n défaite</numerusform>
            <numerusform>%n défaites</numerusform>
        </translation>
    </message>
    <message>
        <source>Games against %1: %2, %3.</source>
        <comment>games won, then lost</comment>
        <translation>Bilan contre %1&#xa0;: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n won</source>
        <comment>games, in the summary</comment>
        <translation>
            <numerusform>%n victoire</numerusform>
            <numerusform>%n victoires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <comment>games, in the summary</comment>
        <translation>
            <numerusform>%n défaite</numerusform>
            <numerusform>%n défaites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>game::ShipChooser</name>
    <message numerus="yes">
        <source>%n left</source>
        <comment>ships of a kind still to place</comment>
        <translation>
            <numerusform>reste %n</numerusform>
            <numerusform>reste %n</numerusform>
        </translation>
    </message>
    <message>
        <source>0 left</source>
        <comment>every ship of a kind placed</comment>
        <translation>complet</translation>
    </message>
</context>
<context>
    <name>game::Statistics</name>
    <message>
        <source>Forget every game played?</source>
        <translation>Oublier toutes les parties jouées&#xa0;?</translation>
    </message>
</context>
<context>
    <name>game::StatisticsWindow</name>
    <message>
        <source>No game has been played yet.</source>
        <translation>Aucune partie jouée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Games against each opponent</source>
        <translation>Parties contre chaque adversaire</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jouées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Inachevées</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>Taux de réussite</translation>
    </message>
    <message>
        <source>Best win</source>
        <translation>Meilleure victoire</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Plus longue série</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Forgets every game played</source>
        <translation>Oublie toutes les parties jouées</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>game::StatusLine</name>
    <message>
        <source>It is your turn!</source>
        <translation>C&apos;est à vous de jouer&#xa0;!</translation>
    </message>
    <message>
        <source>It is %1&apos;s turn!</source>
        <translation>C&apos;est à %1 de jouer&#xa0;!</translation>
    </message>
</context>
</TS>
