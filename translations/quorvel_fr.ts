<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TBoardTexts</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Disposition</translation>
    </message>
    <message>
        <source>&amp;Classic 15 x 15</source>
        <translation>&amp;Classique 15 x 15</translation>
    </message>
    <message>
        <source>&amp;Large 21 x 21</source>
        <translation>&amp;Grand 21 x 21</translation>
    </message>
    <message>
        <source>Layout &amp;file...</source>
        <translation>&amp;Fichier de disposition...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Turn direction</source>
        <translation>&amp;Changer de sens</translation>
    </message>
    <message>
        <source>&amp;Plays</source>
        <translation>&amp;Coups</translation>
    </message>
    <message>
        <source>&amp;Find plays</source>
        <translation>&amp;Chercher les coups</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Rack:</source>
        <translation>&amp;Tirage :</translation>
    </message>
    <message>
        <source>Find plays</source>
        <translation>Chercher les coups</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Reliquat</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>double word</source>
        <translation>mot compte double</translation>
    </message>
    <message>
        <source>triple word</source>
        <translation>mot compte triple</translation>
    </message>
    <message>
        <source>word times %1</source>
        <translation>mot compte %1 fois</translation>
    </message>
    <message>
        <source>double letter</source>
        <translation>lettre compte double</translation>
    </message>
    <message>
        <source>triple letter</source>
        <translation>lettre compte triple</translation>
    </message>
    <message>
        <source>letter times %1</source>
        <translation>lettre compte %1 fois</translation>
    </message>
    <message>
        <source>start</source>
        <translation>départ</translation>
    </message>
    <message>
        <source>%1, start</source>
        <translation>%1, départ</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>%1, %2, empty</source>
        <translation>%1, %2, vide</translation>
    </message>
    <message>
        <source>%1, blank %2, 0 points</source>
        <translation>%1, joker %2, 0 point</translation>
    </message>
    <message>
        <source>%1, %2, 1 point</source>
        <translation>%1, %2, 1 point</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2, %3 points</source>
        <translation>
            <numerusform>%1, %2, %3 point</numerusform>
            <numerusform>%1, %2, %3 points</numerusform>
        </translation>
    </message>
    <message>
        <source>L×%1</source>
        <translation>L×%1</translation>
    </message>
    <message>
        <source>W×%1</source>
        <translation>M×%1</translation>
    </message>
    <message>
        <source>across</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>down</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>Type tiles (lower case: a blank; Space ends a tile), typing %1</source>
        <translation>Tapez les lettres (minuscule : un joker ; Espace termine une lettre), sens %1</translation>
    </message>
    <message>
        <source>Finding plays...</source>
        <translation>Recherche des coups...</translation>
    </message>
    <message>
        <source>Sorting plays...</source>
        <translation>Tri des coups...</translation>
    </message>
    <message>
        <source>Preparing word list... %1%</source>
        <translation>Préparation de la liste de mots... %1 %</translation>
    </message>
    <message>
        <source>1 play found in %1 ms</source>
        <translation>1 coup trouvé en %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays found in %2 ms</source>
        <translation>
            <numerusform>%1 coup trouvé en %2 ms</numerusform>
            <numerusform>%1 coups trouvés en %2 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 plays shown (the best), found in %3 ms</source>
        <translation>
            <numerusform>%1 coups affichés sur %2 (les meilleurs), trouvés en %3 ms</numerusform>
            <numerusform>%1 coups affichés sur %2 (les meilleurs), trouvés en %3 ms</numerusform>
        </translation>
    </message>
    <message>
        <source>No play found</source>
        <translation>Aucun coup trouvé</translation>
    </message>
    <message>
        <source>Not enough memory for this search</source>
        <translation>Pas assez de mémoire pour cette recherche</translation>
    </message>
    <message>
        <source>Played %1 %2 for %3</source>
        <translation>Joué %1 %2 pour %3</translation>
    </message>
    <message>
        <source>The word list or tile set changed: find the plays again</source>
        <translation>Le dictionnaire ou le jeu de lettres a changé : cherchez à nouveau les coups</translation>
    </message>
    <message>
        <source>The tile set %1 lacks a tile of this board: the board is kept, plays are not searched</source>
        <translation>Il manque au jeu de lettres %1 une lettre de ce plateau : le plateau est gardé, les coups ne sont pas cherchés</translation>
    </message>
    <message>
        <source>No tile of this set</source>
        <translation>Aucune lettre de ce jeu</translation>
    </message>
    <message>
        <source>Clear the board?</source>
        <translation>Vider le plateau ?</translation>
    </message>
    <message>
        <source>A board of another size starts empty. Change the layout?</source>
        <translation>Un plateau d&apos;une autre taille commence vide. Changer la disposition ?</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>Ouvrir une position</translation>
    </message>
    <message>
        <source>Save position as</source>
        <translation>Enregistrer la position sous</translation>
    </message>
    <message>
        <source>Positions (*.cgp)|*.cgp|All files (*)|*</source>
        <translation>Positions (*.cgp)|*.cgp|Tous les fichiers (*)|*</translation>
    </message>
    <message>
        <source>Open board layout</source>
        <translation>Ouvrir une disposition de plateau</translation>
    </message>
    <message>
        <source>Board layouts (*.board)|*.board|All files (*)|*</source>
        <translation>Dispositions de plateau (*.board)|*.board|Tous les fichiers (*)|*</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Impossible de créer le fichier %1.</translation>
    </message>
    <message>
        <source>%1 - Board</source>
        <translation>%1 - Plateau</translation>
    </message>
    <message>
        <source>The board is cleared</source>
        <translation>Le plateau est vidé</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Rétabli</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli : %1</translation>
    </message>
    <message>
        <source>1 tile taken off at %1</source>
        <translation>1 jeton retiré en %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles taken off from %1</source>
        <translation>
            <numerusform>%n jeton retiré depuis %1</numerusform>
            <numerusform>%n jetons retirés depuis %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile placed at %1</source>
        <translation>1 jeton posé en %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles placed from %1</source>
        <translation>
            <numerusform>%n jeton posé depuis %1</numerusform>
            <numerusform>%n jetons posés depuis %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the rack is empty</source>
        <translation>le tirage est vide</translation>
    </message>
    <message>
        <source>the rack is %1</source>
        <translation>le tirage est %1</translation>
    </message>
    <message>
        <source>The rack changed: press Enter to find its plays</source>
        <translation>Le tirage a changé : appuyez sur Entrée pour trouver ses coups</translation>
    </message>
    <message numerus="yes">
        <source>A rack holds %n tiles</source>
        <translation>
            <numerusform>Un tirage compte %n jeton</numerusform>
            <numerusform>Un tirage compte %n jetons</numerusform>
        </translation>
    </message>
    <message>
        <source>The rack holds a letter that is no tile of this set</source>
        <translation>Le tirage contient une lettre qui n&apos;est aucun jeton de ce jeu</translation>
    </message>
    <message>
        <source>Type your rack</source>
        <translation>Tapez votre tirage</translation>
    </message>
    <message>
        <source>Board menu</source>
        <translation>Menu du plateau</translation>
    </message>
    <message>
        <source>&amp;Sort by</source>
        <translation>&amp;Trier par</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Points</translation>
    </message>
    <message>
        <source>&amp;Position</source>
        <translation>P&amp;osition</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>&amp;Mot</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Reliquat</translation>
    </message>
    <message>
        <source>Re&amp;verse order</source>
        <translation>Ordre &amp;inverse</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Board window</source>
        <translation>&amp;Fenêtre du plateau</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>F&amp;ilter plays</source>
        <translation>&amp;Filtrer les coups</translation>
    </message>
    <message>
        <source>Show all &amp;blank choices</source>
        <translation>Montrer chaque choix de jo&amp;ker</translation>
    </message>
    <message>
        <source>&amp;Words column</source>
        <translation>Colonne &amp;Mots</translation>
    </message>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Mot :</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>contient</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>commence par</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>finit par</translation>
    </message>
    <message>
        <source>Tiles of the word</source>
        <translation>Jetons du mot</translation>
    </message>
    <message>
        <source>Len&amp;gth:</source>
        <translation>&amp;Longueur :</translation>
    </message>
    <message>
        <source>any</source>
        <translation>toute</translation>
    </message>
    <message>
        <source>&amp;Through:</source>
        <translation>&amp;Passe par :</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;Sélection</translation>
    </message>
    <message>
        <source>Plays through the square selected on the board</source>
        <translation>Coups passant par la case choisie sur le plateau</translation>
    </message>
    <message>
        <source>&amp;Uses:</source>
        <translation>&amp;Utilise :</translation>
    </message>
    <message>
        <source>&amp;Bingos only</source>
        <translation>&amp;Bingos seulement</translation>
    </message>
    <message>
        <source>%1 (%2 ways)</source>
        <translation>%1 (%2 façons)</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>joker</translation>
    </message>
    <message>
        <source>nothing left</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 point</numerusform>
            <numerusform>%1 points</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 %3, %4, leave %5</source>
        <translation>%1, %2 %3, %4, reliquat %5</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 blank choices</source>
        <translation>
            <numerusform>%1, %2 choix de joker</numerusform>
            <numerusform>%1, %2 choix de joker</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, bonus %2</source>
        <translation>%1, prime %2</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4: %5; leave %6</source>
        <translation>%1, %2 %3, %4 : %5 ; reliquat %6</translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 blank choices</source>
        <translation>
            <numerusform>%1 ; %2 choix de joker</numerusform>
            <numerusform>%1 ; %2 choix de joker</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a play to see how it scores</source>
        <translation>Choisissez un coup pour voir ce qu&apos;il marque</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays, %2 distinct, found in %3 ms</source>
        <translation>
            <numerusform>%1 coup, %2 distincts, trouvés en %3 ms</numerusform>
            <numerusform>%1 coups, %2 distincts, trouvés en %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 plays shown, every blank choice</source>
        <translation>
            <numerusform>%1 coup sur %2, chaque choix de joker</numerusform>
            <numerusform>%1 coups sur %2, chaque choix de joker</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 shown of %2 plays, %3 distinct</source>
        <translation>
            <numerusform>%1 affichés sur %2 coup, %3 distincts</numerusform>
            <numerusform>%1 affichés sur %2 coups, %3 distincts</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is no tile of this set</source>
        <translation>%1 n&apos;est aucun jeton de ce jeu</translation>
    </message>
    <message>
        <source>%1 is no square of this board</source>
        <translation>%1 n&apos;est aucune case de ce plateau</translation>
    </message>
    <message>
        <source>The position of the last session is back</source>
        <translation>La position de la dernière session est revenue</translation>
    </message>
    <message>
        <source>The last session&apos;s position could not be read: %1</source>
        <translation>La position de la dernière session n&apos;a pu être lue : %1</translation>
    </message>
    <message>
        <source>%1, blank %2, placed by this play</source>
        <translation>%1, joker %2, posé par ce coup</translation>
    </message>
    <message>
        <source>%1, %2, placed by this play</source>
        <translation>%1, %2, posé par ce coup</translation>
    </message>
    <message>
        <source>Ran&amp;k by</source>
        <translation>Cl&amp;asser par</translation>
    </message>
    <message>
        <source>&amp;Equity</source>
        <translation>&amp;Équité</translation>
    </message>
    <message>
        <source>E&amp;quity</source>
        <translation>&amp;Équité</translation>
    </message>
    <message>
        <source>Exchanged: the rack keeps %1</source>
        <translation>Échange fait : le tirage garde %1</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passé</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Équité</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>exchange</source>
        <translation>échange</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passe</translation>
    </message>
    <message>
        <source>exchange %1, 0 points, leave %2</source>
        <translation>échange %1, 0 point, reliquat %2</translation>
    </message>
    <message>
        <source>pass, 0 points, leave %1</source>
        <translation>passe, 0 point, reliquat %1</translation>
    </message>
    <message>
        <source>%1; equity %2</source>
        <translation>%1 ; équité %2</translation>
    </message>
    <message>
        <source>Unseen tiles</source>
        <translation>Jetons non vus</translation>
    </message>
    <message>
        <source>%1 unseen: %2 vowels, %3 consonants, 1 blank; %4 in the bag</source>
        <translation>%1 non vus : %2 voyelles, %3 consonnes, 1 joker ; %4 dans le sac</translation>
    </message>
    <message numerus="yes">
        <source>%1 unseen: %2 vowels, %3 consonants, %4 blanks; %5 in the bag</source>
        <translation>
            <numerusform>%1 non vus : %2 voyelles, %3 consonnes, %4 joker ; %5 dans le sac</numerusform>
            <numerusform>%1 non vus : %2 voyelles, %3 consonnes, %4 jokers ; %5 dans le sac</numerusform>
        </translation>
    </message>
    <message>
        <source>More tiles than the bag holds: %1</source>
        <translation>Plus de jetons que le sac n&apos;en contient : %1</translation>
    </message>
    <message>
        <source>This tile set gives no tile counts: no unseen tiles, no exchanges</source>
        <translation>Ce jeu ne donne pas le nombre de jetons : ni jetons non vus ni échanges</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Copy p&amp;osition</source>
        <translation>Copier la po&amp;sition</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>The play is copied</source>
        <translation>Le coup est copié</translation>
    </message>
    <message>
        <source>The position is copied</source>
        <translation>La position est copiée</translation>
    </message>
    <message>
        <source>The position is pasted</source>
        <translation>La position est collée</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>The clipboard holds no text</source>
        <translation>Le presse-papiers ne contient aucun texte</translation>
    </message>
    <message>
        <source>%1 %2 (the bag has %3)</source>
        <translation>%1 %2 (le sac en a %3)</translation>
    </message>
    <message>
        <source>1 blank (the bag has %1)</source>
        <translation>1 joker (le sac en a %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 blanks (the bag has %2)</source>
        <translation>
            <numerusform>%1 joker (le sac en a %2)</numerusform>
            <numerusform>%1 jokers (le sac en a %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. A blank on the board is written in lower case.</source>
        <translation>%1. Un joker sur le plateau s&apos;écrit en minuscule.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Coller</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Refine Wizard</source>
        <translation>Assistant d&apos;affinage</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>Toujours au &amp;premier plan</translation>
    </message>
    <message>
        <source>Tile Set</source>
        <translation>Jeu de lettres</translation>
    </message>
    <message>
        <source>Open tile set…</source>
        <translation>Ouvrir un jeu de lettres…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Trier de A à Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Trier de Z à A</translation>
    </message>
    <message>
        <source>Sort Length Asc.</source>
        <translation>Trier par longueur croiss.</translation>
    </message>
    <message>
        <source>Sort Length Desc.</source>
        <translation>Trier par longueur décroiss.</translation>
    </message>
    <message>
        <source>Sort Word count Asc.</source>
        <translation>Trier par nombre de mots croiss.</translation>
    </message>
    <message>
        <source>Sort Word count Desc.</source>
        <translation>Trier par nombre de mots décroiss.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Chercher :</translation>
    </message>
    <message>
        <source>Rack:</source>
        <translation>Tirage :</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Rack: Use # for blanks</source>
        <translation>Tirage : # pour un joker</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Chercher</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Start search</source>
        <translation>Lancer la recherche</translation>
    </message>
    <message>
        <source>Find words in &amp;Rack</source>
        <translation>Mots du c&amp;hevalet</translation>
    </message>
    <message>
        <source>Find words in Rack</source>
        <translation>Mots du chevalet</translation>
    </message>
    <message>
        <source>Finds only words from letters in the Rack</source>
        <translation>Seulement les mots formés avec les lettres du chevalet</translation>
    </message>
    <message>
        <source>Find &amp;all words with Rack</source>
        <translation>Mots avec &amp;tout le chevalet</translation>
    </message>
    <message>
        <source>Find all words with Rack</source>
        <translation>Mots avec tout le chevalet</translation>
    </message>
    <message>
        <source>Find all words having all letters in the Rack</source>
        <translation>Les mots qui contiennent toutes les lettres du chevalet</translation>
    </message>
    <message>
        <source>Find words in Pattern:</source>
        <translation>Mots selon le motif :</translation>
    </message>
    <message>
        <source>Find words in Pattern</source>
        <translation>Mots selon le motif</translation>
    </message>
    <message>
        <source>Find words by using patterns</source>
        <translation>Chercher des mots selon un motif</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Pattern: Use period for rack letters</source>
        <translation>Motif : un point par lettre du chevalet</translation>
    </message>
    <message>
        <source>(use  . for unknown letters. example: ST.R.)</source>
        <translation>(un . par lettre inconnue ; exemple : ST.R.)</translation>
    </message>
    <message>
        <source>The tile set the words are played with</source>
        <translation>Le jeu de lettres avec lequel on joue</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Résultats :</translation>
    </message>
    <message>
        <source>Matches found. Right click for sorting</source>
        <translation>Mots trouvés. Clic droit pour trier</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Points :</translation>
    </message>
    <message>
        <source>Points of the selected word</source>
        <translation>Points du mot choisi</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Sélection :</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Perfect matches</source>
        <translation>Mots avec toutes les lettres</translation>
    </message>
    <message>
        <source>&amp;Refine Wizard</source>
        <translation>Affi&amp;ner la liste</translation>
    </message>
    <message>
        <source>Start Refine Wizard</source>
        <translation>Ouvrir l&apos;assistant d&apos;affinage</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Statistiques :</translation>
    </message>
    <message>
        <source>Dictionary size:</source>
        <translation>Taille du dictionnaire :</translation>
    </message>
    <message>
        <source>Size of the dictionary file</source>
        <translation>Taille du fichier du dictionnaire</translation>
    </message>
    <message>
        <source>Dictionary words:</source>
        <translation>Mots du dictionnaire :</translation>
    </message>
    <message>
        <source>Number of words in the dictionary</source>
        <translation>Nombre de mots du dictionnaire</translation>
    </message>
    <message>
        <source>Loc.:</source>
        <translation>Empl. :</translation>
    </message>
    <message>
        <source>Location of the dictionary</source>
        <translation>Emplacement du dictionnaire</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps :</translation>
    </message>
    <message>
        <source>Time of the last search</source>
        <translation>Durée de la dernière recherche</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Trouvés :</translation>
    </message>
    <message>
        <source>Words the last search found</source>
        <translation>Mots trouvés par la dernière recherche</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Dictionary:</source>
        <translation>Dictionnaire :</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Dictionary: Type in word</source>
        <translation>Dictionnaire : tapez un mot</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jout</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajout</translation>
    </message>
    <message>
        <source>Dictionary: Add a new word</source>
        <translation>Dictionnaire : ajouter un mot</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Suppr.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Dictionary: Delete a word</source>
        <translation>Dictionnaire : supprimer un mot</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <translation>Pla&amp;teau</translation>
    </message>
    <message>
        <source>Tile &amp;Set</source>
        <translation>&amp;Jeu de lettres</translation>
    </message>
</context>
<context>
    <name>TForm1Texts</name>
    <message>
        <source>Time: %1 (m.) %2 (s.) %3 (ms.)</source>
        <translation>Temps : %1 (min) %2 (s) %3 (ms)</translation>
    </message>
    <message>
        <source>Matches: %1 Perfect: %2</source>
        <translation>Résultats : %1 Parfaits : %2</translation>
    </message>
    <message numerus="yes">
        <source>Found: %1 matches.</source>
        <translation>
            <numerusform>Trouvé : %1 mot.</numerusform>
            <numerusform>Trouvés : %1 mots.</numerusform>
        </translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Points : %1</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Dictionary|Open|Save|SaveAs|Exit</source>
        <translation>Fichier|Ouvrir|Enreg.|Enreg. sous|Quitter</translation>
    </message>
    <message>
        <source>Edit|Copy|Cut|Paste</source>
        <translation>Édition|Copier|Couper|Coller</translation>
    </message>
    <message>
        <source>Tools|Always On Top</source>
        <translation>Outils|Toujours au premier plan</translation>
    </message>
    <message>
        <source>Help|About the program</source>
        <translation>Aide|À propos du programme</translation>
    </message>
    <message>
        <source>Enter Rack letters. # = blank</source>
        <translation>Tapez les lettres du tirage. # = joker</translation>
    </message>
    <message>
        <source>Pattern: Use period for rack letters</source>
        <translation>Motif : un point par lettre du chevalet</translation>
    </message>
    <message>
        <source>Matches found. Right click for sorting</source>
        <translation>Mots trouvés. Clic droit pour trier</translation>
    </message>
    <message>
        <source>Dictionary: Type in word</source>
        <translation>Dictionnaire : tapez un mot</translation>
    </message>
    <message>
        <source>Dictionary: Add a new word</source>
        <translation>Dictionnaire : ajouter un mot</translation>
    </message>
    <message>
        <source>Dictionary: Delete a word</source>
        <translation>Dictionnaire : supprimer un mot</translation>
    </message>
    <message>
        <source>Closing application</source>
        <translation>Fermeture du programme</translation>
    </message>
    <message numerus="yes">
        <source>Dictionary size: %1 bytes</source>
        <translation>
            <numerusform>Taille du dictionnaire : %1 octet</numerusform>
            <numerusform>Taille du dictionnaire : %1 octets</numerusform>
        </translation>
    </message>
    <message>
        <source>Number of words (est!): %1</source>
        <translation>Nombre de mots (approx.) : %1</translation>
    </message>
    <message>
        <source>Loc.:%1</source>
        <translation>Empl. :%1</translation>
    </message>
    <message>
        <source>Do you want to add %1?</source>
        <translation>Voulez-vous ajouter %1 ?</translation>
    </message>
    <message>
        <source>Do you want to delete %1?</source>
        <translation>Voulez-vous supprimer %1 ?</translation>
    </message>
    <message>
        <source>Word %1 already in dictionary</source>
        <translation>Le mot %1 est déjà dans le dictionnaire</translation>
    </message>
    <message>
        <source>Word %1 not added</source>
        <translation>Le mot %1 n&apos;a pas été ajouté</translation>
    </message>
    <message>
        <source>Word %1 not deleted</source>
        <translation>Le mot %1 n&apos;a pas été supprimé</translation>
    </message>
    <message>
        <source>Word %1 added. Invoking sort!</source>
        <translation>Mot %1 ajouté. Tri en cours !</translation>
    </message>
    <message>
        <source>Word %1 deleted. Invoking Sort!</source>
        <translation>Mot %1 supprimé. Tri en cours !</translation>
    </message>
    <message>
        <source>Sorting Ready!</source>
        <translation>Tri prêt !</translation>
    </message>
    <message>
        <source>Sorting finished!</source>
        <translation>Tri terminé !</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Tri...</translation>
    </message>
    <message>
        <source>Loading dictionary... %1%</source>
        <translation>Chargement du dictionnaire... %1 %</translation>
    </message>
    <message>
        <source>Sorting dictionary... %1%</source>
        <translation>Tri du dictionnaire... %1 %</translation>
    </message>
    <message>
        <source>Save changes to dictionary?</source>
        <translation>Enregistrer les modifications du dictionnaire ?</translation>
    </message>
    <message>
        <source>Save current changes to dictionary&gt;</source>
        <translation>Enregistrer les modifications actuelles du dictionnaire ?</translation>
    </message>
    <message>
        <source>Open a dictionary file</source>
        <translation>Ouvrir un fichier de dictionnaire</translation>
    </message>
    <message>
        <source>Save dictionary as...</source>
        <translation>Enregistrer le dictionnaire sous...</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|ASCII files (*.asc)|*.asc|All files (*.*)|*.*</source>
        <translation>Fichiers texte (*.txt)|*.txt|Fichiers ASCII (*.asc)|*.asc|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Tiles: %1</source>
        <translation>Lettres : %1</translation>
    </message>
    <message>
        <source>Open a tile set</source>
        <translation>Ouvrir un jeu de lettres</translation>
    </message>
    <message>
        <source>Tile sets (*.tiles)|*.tiles|All files (*.*)|*.*</source>
        <translation>Jeux de lettres (*.tiles)|*.tiles|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>There aren&apos;t that much matches to refine, do you still want to start the wizard?</source>
        <translation>Il y a peu de mots à affiner. Ouvrir l&apos;assistant quand même ?</translation>
    </message>
    <message>
        <source>Preparing word list... %1%</source>
        <translation>Préparation de la liste de mots... %1 %</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About:</source>
        <translation>À propos :</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>À propos de Quorvel</translation>
    </message>
    <message>
        <source>Icon frame</source>
        <translation>Cadre de l&apos;icône</translation>
    </message>
    <message>
        <source>Quorvel icon</source>
        <translation>Icône de Quorvel</translation>
    </message>
    <message>
        <source>Quorvel %1</source>
        <translation>Quorvel %1</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Another silly useless and
completely inefficient
Written by the Quorvel developers
Copyright (c) 2026 the Quorvel developers</source>
        <translation>Encore un programme idiot, inutile
et totalement inefficace
Écrit par les développeurs de Quorvel
Copyright (c) 2026 les développeurs de Quorvel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Refine Wizard</source>
        <translation>Assistant d&apos;affinage</translation>
    </message>
    <message>
        <source>Refine Wizard picture</source>
        <translation>Image de l&apos;assistant d&apos;affinage</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>This Wizard will help you refining the found matches.

Press Next to continue...</source>
        <translation>Cet assistant vous aide à affiner les mots trouvés.

Cliquez sur Suivant pour continuer...</translation>
    </message>
    <message>
        <source>Choose Method</source>
        <translation>Choix de la méthode</translation>
    </message>
    <message>
        <source>Look for &amp;highest points</source>
        <translation>Plus de &amp;points</translation>
    </message>
    <message>
        <source>Look for highest points</source>
        <translation>Plus de points</translation>
    </message>
    <message>
        <source>Look for &amp;longest word</source>
        <translation>Mot le plus &amp;long</translation>
    </message>
    <message>
        <source>Look for longest word</source>
        <translation>Mot le plus long</translation>
    </message>
    <message>
        <source>Look for word with length &amp;of</source>
        <translation>Mots de l&amp;ongueur</translation>
    </message>
    <message>
        <source>Look for word with length of</source>
        <translation>Mots de longueur</translation>
    </message>
    <message>
        <source>Word length</source>
        <translation>Longueur du mot</translation>
    </message>
    <message>
        <source>Look &amp;for word </source>
        <translation>&amp;Mots </translation>
    </message>
    <message>
        <source>Look for word</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Where the letters stand</source>
        <translation>Où sont les lettres</translation>
    </message>
    <message>
        <source>starting with</source>
        <translation>débutant par</translation>
    </message>
    <message>
        <source>with</source>
        <translation>contenant</translation>
    </message>
    <message>
        <source>ending with</source>
        <translation>finissant par</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>If you want to clear the selection list, click
the box below.
You may also want to refine your search
on the Selection instead of the found matches!</source>
        <translation>Pour vider la liste de sélection, cochez
la case ci-dessous.
Vous pouvez aussi affiner la recherche
sur la sélection plutôt que sur les mots trouvés.</translation>
    </message>
    <message>
        <source>&amp;Always clear Selection</source>
        <translation>Toujours &amp;vider la sélection</translation>
    </message>
    <message>
        <source>Always clear Selection</source>
        <translation>Toujours vider la sélection</translation>
    </message>
    <message>
        <source>&amp;Refine my Selection list</source>
        <translation>&amp;Affiner ma sélection</translation>
    </message>
    <message>
        <source>Refine my Selection list</source>
        <translation>Affiner ma sélection</translation>
    </message>
    <message>
        <source>Do you want to refine your match again?</source>
        <translation>Voulez-vous affiner encore ?</translation>
    </message>
</context>
<context>
    <name>qv::Dialogs</name>
    <message>
        <source>Unexpected failure</source>
        <translation>Échec inattendu</translation>
    </message>
</context>
<context>
    <name>qv::HelpViewer</name>
    <message>
        <source>Cannot open help file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide %1</translation>
    </message>
    <message>
        <source>%1 holds no help topic</source>
        <translation>%1 ne contient aucun sujet d&apos;aide</translation>
    </message>
    <message>
        <source>Help topic %1 is not in %2</source>
        <translation>Le sujet d&apos;aide %1 n&apos;est pas dans %2</translation>
    </message>
    <message>
        <source>Quorvel Help</source>
        <translation>Aide de Quorvel</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Sujet d&apos;aide</translation>
    </message>
    <message>
        <source>Help context %1 is not in %2</source>
        <translation>Le contexte d&apos;aide %1 n&apos;est pas dans %2</translation>
    </message>
    <message>
        <source>Quorvel Help: %1</source>
        <translation>Aide de Quorvel : %1</translation>
    </message>
</context>
<context>
    <name>qv::StatusPanels</name>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>qv::Wizard</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Retour</translation>
    </message>
    <message>
        <source>Ne&amp;xt &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
</context>
</TS>
