<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TBoardTexts</name>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Aufteilung</translation>
    </message>
    <message>
        <source>&amp;Classic 15 x 15</source>
        <translation>&amp;Klassisch 15 x 15</translation>
    </message>
    <message>
        <source>&amp;Large 21 x 21</source>
        <translation>&amp;Groß 21 x 21</translation>
    </message>
    <message>
        <source>Layout &amp;file...</source>
        <translation>Auf&amp;teilung aus Datei...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Rü&amp;ckgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Turn direction</source>
        <translation>&amp;Richtung wechseln</translation>
    </message>
    <message>
        <source>&amp;Plays</source>
        <translation>&amp;Züge</translation>
    </message>
    <message>
        <source>&amp;Find plays</source>
        <translation>Züge &amp;suchen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Legen</translation>
    </message>
    <message>
        <source>&amp;Rack:</source>
        <translation>Ban&amp;k:</translation>
    </message>
    <message>
        <source>Find plays</source>
        <translation>Züge suchen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Legen</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>double word</source>
        <translation>doppelter Wortwert</translation>
    </message>
    <message>
        <source>triple word</source>
        <translation>dreifacher Wortwert</translation>
    </message>
    <message>
        <source>word times %1</source>
        <translation>%1-facher Wortwert</translation>
    </message>
    <message>
        <source>double letter</source>
        <translation>doppelter Buchstabenwert</translation>
    </message>
    <message>
        <source>triple letter</source>
        <translation>dreifacher Buchstabenwert</translation>
    </message>
    <message>
        <source>letter times %1</source>
        <translation>%1-facher Buchstabenwert</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>%1, start</source>
        <translation>%1, Start</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1, %2, empty</source>
        <translation>%1, %2, leer</translation>
    </message>
    <message>
        <source>%1, blank %2, 0 points</source>
        <translation>%1, Joker %2, 0 Punkte</translation>
    </message>
    <message>
        <source>%1, %2, 1 point</source>
        <translation>%1, %2, 1 Punkt</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2, %3 points</source>
        <translation>
            <numerusform>%1, %2, %3 Punkt</numerusform>
            <numerusform>%1, %2, %3 Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>L×%1</source>
        <translation>B×%1</translation>
    </message>
    <message>
        <source>W×%1</source>
        <translation>W×%1</translation>
    </message>
    <message>
        <source>across</source>
        <translation>waagerecht</translation>
    </message>
    <message>
        <source>down</source>
        <translation>senkrecht</translation>
    </message>
    <message>
        <source>Type tiles (lower case: a blank; Space ends a tile), typing %1</source>
        <translation>Steine eingeben (Kleinbuchstabe: Joker; Leertaste beendet einen Stein), Richtung: %1</translation>
    </message>
    <message>
        <source>Finding plays...</source>
        <translation>Züge werden gesucht...</translation>
    </message>
    <message>
        <source>Sorting plays...</source>
        <translation>Züge werden sortiert...</translation>
    </message>
    <message>
        <source>Preparing word list... %1%</source>
        <translation>Wortliste wird vorbereitet... %1 %</translation>
    </message>
    <message>
        <source>1 play found in %1 ms</source>
        <translation>1 Zug in %1 ms gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays found in %2 ms</source>
        <translation>
            <numerusform>%1 Zug in %2 ms gefunden</numerusform>
            <numerusform>%1 Züge in %2 ms gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 plays shown (the best), found in %3 ms</source>
        <translation>
            <numerusform>%1 von %2 Zug angezeigt (die besten), gefunden in %3 ms</numerusform>
            <numerusform>%1 von %2 Zügen angezeigt (die besten), gefunden in %3 ms</numerusform>
        </translation>
    </message>
    <message>
        <source>No play found</source>
        <translation>Kein Zug gefunden</translation>
    </message>
    <message>
        <source>Not enough memory for this search</source>
        <translation>Nicht genug Speicher für diese Suche</translation>
    </message>
    <message>
        <source>Played %1 %2 for %3</source>
        <translation>%1 %2 gelegt für %3</translation>
    </message>
    <message>
        <source>The word list or tile set changed: find the plays again</source>
        <translation>Die Wortliste oder der Spielsteinsatz hat sich geändert: Züge neu suchen</translation>
    </message>
    <message>
        <source>The tile set %1 lacks a tile of this board: the board is kept, plays are not searched</source>
        <translation>Dem Spielsteinsatz %1 fehlt ein Stein dieses Spielbretts: Das Brett bleibt, Züge werden nicht gesucht</translation>
    </message>
    <message>
        <source>No tile of this set</source>
        <translation>Kein Stein dieses Satzes</translation>
    </message>
    <message>
        <source>Clear the board?</source>
        <translation>Das Spielbrett leeren?</translation>
    </message>
    <message>
        <source>A board of another size starts empty. Change the layout?</source>
        <translation>Ein Brett anderer Größe beginnt leer. Die Aufteilung wechseln?</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>Stellung öffnen</translation>
    </message>
    <message>
        <source>Save position as</source>
        <translation>Stellung speichern unter</translation>
    </message>
    <message>
        <source>Positions (*.cgp)|*.cgp|All files (*)|*</source>
        <translation>Stellungen (*.cgp)|*.cgp|Alle Dateien (*)|*</translation>
    </message>
    <message>
        <source>Open board layout</source>
        <translation>Brettaufteilung öffnen</translation>
    </message>
    <message>
        <source>Board layouts (*.board)|*.board|All files (*)|*</source>
        <translation>Brettaufteilungen (*.board)|*.board|Alle Dateien (*)|*</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Die Datei %1 lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>%1 - Board</source>
        <translation>%1 - Brett</translation>
    </message>
    <message>
        <source>The board is cleared</source>
        <translation>Das Brett ist geleert</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>1 tile taken off at %1</source>
        <translation>1 Stein bei %1 entfernt</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles taken off from %1</source>
        <translation>
            <numerusform>%n Stein ab %1 entfernt</numerusform>
            <numerusform>%n Steine ab %1 entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile placed at %1</source>
        <translation>1 Stein auf %1 gelegt</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles placed from %1</source>
        <translation>
            <numerusform>%n Stein ab %1 gelegt</numerusform>
            <numerusform>%n Steine ab %1 gelegt</numerusform>
        </translation>
    </message>
    <message>
        <source>the rack is empty</source>
        <translation>die Bank ist leer</translation>
    </message>
    <message>
        <source>the rack is %1</source>
        <translation>die Bank ist %1</translation>
    </message>
    <message>
        <source>The rack changed: press Enter to find its plays</source>
        <translation>Die Bank hat sich geändert: Eingabe sucht ihre Züge</translation>
    </message>
    <message numerus="yes">
        <source>A rack holds %n tiles</source>
        <translation>
            <numerusform>Eine Bank fasst %n Stein</numerusform>
            <numerusform>Eine Bank fasst %n Steine</numerusform>
        </translation>
    </message>
    <message>
        <source>The rack holds a letter that is no tile of this set</source>
        <translation>Die Bank enthält einen Buchstaben, der kein Stein dieses Satzes ist</translation>
    </message>
    <message>
        <source>Type your rack</source>
        <translation>Geben Sie Ihre Bank ein</translation>
    </message>
    <message>
        <source>Board menu</source>
        <translation>Menü des Spielbretts</translation>
    </message>
    <message>
        <source>&amp;Sort by</source>
        <translation>So&amp;rtieren nach</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Punkte</translation>
    </message>
    <message>
        <source>&amp;Position</source>
        <translation>P&amp;osition</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>&amp;Wort</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Rest</translation>
    </message>
    <message>
        <source>Re&amp;verse order</source>
        <translation>&amp;Umgekehrte Reihenfolge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Board window</source>
        <translation>&amp;Spielbrett-Fenster</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>F&amp;ilter plays</source>
        <translation>Züge &amp;filtern</translation>
    </message>
    <message>
        <source>Show all &amp;blank choices</source>
        <translation>Alle &amp;Jokerwahlen zeigen</translation>
    </message>
    <message>
        <source>&amp;Words column</source>
        <translation>Spalte &amp;Wörter</translation>
    </message>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Wort:</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>enthält</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>beginnt mit</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>endet auf</translation>
    </message>
    <message>
        <source>Tiles of the word</source>
        <translation>Steine des Worts</translation>
    </message>
    <message>
        <source>Len&amp;gth:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>&amp;Through:</source>
        <translation>D&amp;urch:</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;Gewählt</translation>
    </message>
    <message>
        <source>Plays through the square selected on the board</source>
        <translation>Züge durch das auf dem Brett gewählte Feld</translation>
    </message>
    <message>
        <source>&amp;Uses:</source>
        <translation>&amp;Nutzt:</translation>
    </message>
    <message>
        <source>&amp;Bingos only</source>
        <translation>Nur B&amp;ingos</translation>
    </message>
    <message>
        <source>%1 (%2 ways)</source>
        <translation>%1 (%2 Arten)</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>nothing left</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 Punkt</numerusform>
            <numerusform>%1 Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 %3, %4, leave %5</source>
        <translation>%1, %2 %3, %4, Rest %5</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 blank choices</source>
        <translation>
            <numerusform>%1, %2 Jokerwahl</numerusform>
            <numerusform>%1, %2 Jokerwahlen</numerusform>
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
        <translation>%1, Bonus %2</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4: %5; leave %6</source>
        <translation>%1, %2 %3, %4: %5; Rest %6</translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 blank choices</source>
        <translation>
            <numerusform>%1; %2 Jokerwahl</numerusform>
            <numerusform>%1; %2 Jokerwahlen</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a play to see how it scores</source>
        <translation>Wählen Sie einen Zug, um seine Wertung zu sehen</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays, %2 distinct, found in %3 ms</source>
        <translation>
            <numerusform>%1 Zug, %2 verschiedene, gefunden in %3 ms</numerusform>
            <numerusform>%1 Züge, %2 verschiedene, gefunden in %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 plays shown, every blank choice</source>
        <translation>
            <numerusform>%1 von %2 Zug gezeigt, jede Jokerwahl</numerusform>
            <numerusform>%1 von %2 Zügen gezeigt, jede Jokerwahl</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 shown of %2 plays, %3 distinct</source>
        <translation>
            <numerusform>%1 gezeigt von %2 Zug, %3 verschiedene</numerusform>
            <numerusform>%1 gezeigt von %2 Zügen, %3 verschiedene</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is no tile of this set</source>
        <translation>%1 ist kein Stein dieses Satzes</translation>
    </message>
    <message>
        <source>%1 is no square of this board</source>
        <translation>%1 ist kein Feld dieses Bretts</translation>
    </message>
    <message>
        <source>The position of the last session is back</source>
        <translation>Die Stellung der letzten Sitzung ist wieder da</translation>
    </message>
    <message>
        <source>The last session&apos;s position could not be read: %1</source>
        <translation>Die Stellung der letzten Sitzung ließ sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>%1, blank %2, placed by this play</source>
        <translation>%1, Joker %2, von diesem Zug gelegt</translation>
    </message>
    <message>
        <source>%1, %2, placed by this play</source>
        <translation>%1, %2, von diesem Zug gelegt</translation>
    </message>
    <message>
        <source>Ran&amp;k by</source>
        <translation>&amp;Bewerten nach</translation>
    </message>
    <message>
        <source>&amp;Equity</source>
        <translation>&amp;Equity</translation>
    </message>
    <message>
        <source>E&amp;quity</source>
        <translation>&amp;Equity</translation>
    </message>
    <message>
        <source>Exchanged: the rack keeps %1</source>
        <translation>Getauscht: die Bank behält %1</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Gepasst</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Equity</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>exchange</source>
        <translation>Tausch</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>exchange %1, 0 points, leave %2</source>
        <translation>Tausch %1, 0 Punkte, Rest %2</translation>
    </message>
    <message>
        <source>pass, 0 points, leave %1</source>
        <translation>Passen, 0 Punkte, Rest %1</translation>
    </message>
    <message>
        <source>%1; equity %2</source>
        <translation>%1; Equity %2</translation>
    </message>
    <message>
        <source>Unseen tiles</source>
        <translation>Ungesehene Steine</translation>
    </message>
    <message>
        <source>%1 unseen: %2 vowels, %3 consonants, 1 blank; %4 in the bag</source>
        <translation>%1 ungesehen: %2 Vokale, %3 Konsonanten, 1 Joker; %4 im Beutel</translation>
    </message>
    <message numerus="yes">
        <source>%1 unseen: %2 vowels, %3 consonants, %4 blanks; %5 in the bag</source>
        <translation>
            <numerusform>%1 ungesehen: %2 Vokale, %3 Konsonanten, %4 Joker; %5 im Beutel</numerusform>
            <numerusform>%1 ungesehen: %2 Vokale, %3 Konsonanten, %4 Joker; %5 im Beutel</numerusform>
        </translation>
    </message>
    <message>
        <source>More tiles than the bag holds: %1</source>
        <translation>Mehr Steine, als der Beutel hat: %1</translation>
    </message>
    <message>
        <source>This tile set gives no tile counts: no unseen tiles, no exchanges</source>
        <translation>Dieser Satz nennt keine Steinzahlen: keine ungesehenen Steine, kein Tausch</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy p&amp;osition</source>
        <translation>&amp;Stellung kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>The play is copied</source>
        <translation>Der Zug ist kopiert</translation>
    </message>
    <message>
        <source>The position is copied</source>
        <translation>Die Stellung ist kopiert</translation>
    </message>
    <message>
        <source>The position is pasted</source>
        <translation>Die Stellung ist eingefügt</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>The clipboard holds no text</source>
        <translation>Die Zwischenablage enthält keinen Text</translation>
    </message>
    <message>
        <source>%1 %2 (the bag has %3)</source>
        <translation>%1 %2 (der Beutel hat %3)</translation>
    </message>
    <message>
        <source>1 blank (the bag has %1)</source>
        <translation>1 Joker (der Beutel hat %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 blanks (the bag has %2)</source>
        <translation>
            <numerusform>%1 Joker (der Beutel hat %2)</numerusform>
            <numerusform>%1 Joker (der Beutel hat %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. A blank on the board is written in lower case.</source>
        <translation>%1. Ein Joker auf dem Spielbrett wird kleingeschrieben.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Searching...</source>
        <translation>Suche...</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Refine Wizard</source>
        <translation>Verfeinern-Assistent</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>&amp;Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Tile Set</source>
        <translation>Spielsteinsatz</translation>
    </message>
    <message>
        <source>Open tile set…</source>
        <translation>Spielsteinsatz öffnen…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Sortieren A-Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Sortieren Z-A</translation>
    </message>
    <message>
        <source>Sort Length Asc.</source>
        <translation>Nach Länge aufsteigend</translation>
    </message>
    <message>
        <source>Sort Length Desc.</source>
        <translation>Nach Länge absteigend</translation>
    </message>
    <message>
        <source>Sort Word count Asc.</source>
        <translation>Nach Wortanzahl aufsteigend</translation>
    </message>
    <message>
        <source>Sort Word count Desc.</source>
        <translation>Nach Wortanzahl absteigend</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Rack:</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Rack: Use # for blanks</source>
        <translation>Bank: # für einen Joker</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Los</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Start search</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Find words in &amp;Rack</source>
        <translation>Wörter aus der Ban&amp;k</translation>
    </message>
    <message>
        <source>Find words in Rack</source>
        <translation>Wörter aus der Bank</translation>
    </message>
    <message>
        <source>Finds only words from letters in the Rack</source>
        <translation>Nur Wörter aus den Spielsteinen der Bank</translation>
    </message>
    <message>
        <source>Find &amp;all words with Rack</source>
        <translation>&amp;Alle Wörter mit der Bank</translation>
    </message>
    <message>
        <source>Find all words with Rack</source>
        <translation>Alle Wörter mit der Bank</translation>
    </message>
    <message>
        <source>Find all words having all letters in the Rack</source>
        <translation>Alle Wörter, die jeden Spielstein der Bank enthalten</translation>
    </message>
    <message>
        <source>Find words in Pattern:</source>
        <translation>Wörter zum Muster:</translation>
    </message>
    <message>
        <source>Find words in Pattern</source>
        <translation>Wörter zum Muster</translation>
    </message>
    <message>
        <source>Find words by using patterns</source>
        <translation>Wörter nach einem Muster suchen</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Pattern: Use period for rack letters</source>
        <translation>Muster: ein Punkt je Stein der Bank</translation>
    </message>
    <message>
        <source>(use  . for unknown letters. example: ST.R.)</source>
        <translation>(. für unbekannte Buchstaben, z. B. ST.R.)</translation>
    </message>
    <message>
        <source>The tile set the words are played with</source>
        <translation>Der Spielsteinsatz, mit dem gespielt wird</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Treffer:</translation>
    </message>
    <message>
        <source>Matches found. Right click for sorting</source>
        <translation>Treffer. Rechtsklick zum Sortieren</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Points of the selected word</source>
        <translation>Punkte des gewählten Worts</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Auswahl:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Perfect matches</source>
        <translation>Wörter mit allen Steinen</translation>
    </message>
    <message>
        <source>&amp;Refine Wizard</source>
        <translation>&amp;Verfeinern</translation>
    </message>
    <message>
        <source>Start Refine Wizard</source>
        <translation>Verfeinern-Assistenten öffnen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Statistik:</translation>
    </message>
    <message>
        <source>Dictionary size:</source>
        <translation>Größe der Wortliste:</translation>
    </message>
    <message>
        <source>Size of the dictionary file</source>
        <translation>Größe der Wortlisten-Datei</translation>
    </message>
    <message>
        <source>Dictionary words:</source>
        <translation>Wörter der Wortliste:</translation>
    </message>
    <message>
        <source>Number of words in the dictionary</source>
        <translation>Anzahl der Wörter in der Wortliste</translation>
    </message>
    <message>
        <source>Loc.:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Location of the dictionary</source>
        <translation>Ort der Wortliste</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Time of the last search</source>
        <translation>Dauer der letzten Suche</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Gefunden:</translation>
    </message>
    <message>
        <source>Words the last search found</source>
        <translation>Von der letzten Suche gefundene Wörter</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Dictionary:</source>
        <translation>Wortliste:</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Dictionary: Type in word</source>
        <translation>Wortliste: Wort eingeben</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzu</translation>
    </message>
    <message>
        <source>Dictionary: Add a new word</source>
        <translation>Wortliste: neues Wort hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Entf.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Dictionary: Delete a word</source>
        <translation>Wortliste: Wort entfernen</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <translation>&amp;Spielbrett</translation>
    </message>
    <message>
        <source>Tile &amp;Set</source>
        <translation>Spiels&amp;teinsatz</translation>
    </message>
</context>
<context>
    <name>TForm1Texts</name>
    <message>
        <source>Time: %1 (m.) %2 (s.) %3 (ms.)</source>
        <translation>Zeit: %1 (min) %2 (s) %3 (ms)</translation>
    </message>
    <message>
        <source>Matches: %1 Perfect: %2</source>
        <translation>Treffer: %1 Perfekt: %2</translation>
    </message>
    <message numerus="yes">
        <source>Found: %1 matches.</source>
        <translation>
            <numerusform>Gefunden: %1 Wort.</numerusform>
            <numerusform>Gefunden: %1 Wörter.</numerusform>
        </translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche...</translation>
    </message>
    <message>
        <source>Dictionary|Open|Save|SaveAs|Exit</source>
        <translation>Datei|Öffnen|Speichern|Unter...|Beenden</translation>
    </message>
    <message>
        <source>Edit|Copy|Cut|Paste</source>
        <translation>Bearbeiten|Kopieren|Ausschn.|Einfügen</translation>
    </message>
    <message>
        <source>Tools|Always On Top</source>
        <translation>Extras|Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Help|About the program</source>
        <translation>Hilfe|Über das Programm</translation>
    </message>
    <message>
        <source>Enter Rack letters. # = blank</source>
        <translation>Steine der Bank eingeben. # = Joker</translation>
    </message>
    <message>
        <source>Pattern: Use period for rack letters</source>
        <translation>Muster: ein Punkt je Stein der Bank</translation>
    </message>
    <message>
        <source>Matches found. Right click for sorting</source>
        <translation>Treffer. Rechtsklick zum Sortieren</translation>
    </message>
    <message>
        <source>Dictionary: Type in word</source>
        <translation>Wortliste: Wort eingeben</translation>
    </message>
    <message>
        <source>Dictionary: Add a new word</source>
        <translation>Wortliste: neues Wort hinzufügen</translation>
    </message>
    <message>
        <source>Dictionary: Delete a word</source>
        <translation>Wortliste: Wort entfernen</translation>
    </message>
    <message>
        <source>Closing application</source>
        <translation>Programm wird beendet</translation>
    </message>
    <message numerus="yes">
        <source>Dictionary size: %1 bytes</source>
        <translation>
            <numerusform>Größe der Wortliste: %1 Byte</numerusform>
            <numerusform>Größe der Wortliste: %1 Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>Number of words (est!): %1</source>
        <translation>Anzahl der Wörter (ca.): %1</translation>
    </message>
    <message>
        <source>Loc.:%1</source>
        <translation>Ort:%1</translation>
    </message>
    <message>
        <source>Do you want to add %1?</source>
        <translation>Möchten Sie %1 hinzufügen?</translation>
    </message>
    <message>
        <source>Do you want to delete %1?</source>
        <translation>Möchten Sie %1 entfernen?</translation>
    </message>
    <message>
        <source>Word %1 already in dictionary</source>
        <translation>Das Wort %1 steht schon in der Wortliste</translation>
    </message>
    <message>
        <source>Word %1 not added</source>
        <translation>Das Wort %1 wurde nicht hinzugefügt</translation>
    </message>
    <message>
        <source>Word %1 not deleted</source>
        <translation>Das Wort %1 wurde nicht entfernt</translation>
    </message>
    <message>
        <source>Word %1 added. Invoking sort!</source>
        <translation>Wort %1 hinzugefügt. Sortiere!</translation>
    </message>
    <message>
        <source>Word %1 deleted. Invoking Sort!</source>
        <translation>Wort %1 entfernt. Sortiere!</translation>
    </message>
    <message>
        <source>Sorting Ready!</source>
        <translation>Sortierung fertig!</translation>
    </message>
    <message>
        <source>Sorting finished!</source>
        <translation>Sortierung beendet!</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Sortiere...</translation>
    </message>
    <message>
        <source>Loading dictionary... %1%</source>
        <translation>Wortliste wird geladen... %1 %</translation>
    </message>
    <message>
        <source>Sorting dictionary... %1%</source>
        <translation>Wortliste wird sortiert... %1 %</translation>
    </message>
    <message>
        <source>Save changes to dictionary?</source>
        <translation>Änderungen an der Wortliste speichern?</translation>
    </message>
    <message>
        <source>Save current changes to dictionary&gt;</source>
        <translation>Aktuelle Änderungen an der Wortliste speichern?</translation>
    </message>
    <message>
        <source>Open a dictionary file</source>
        <translation>Wortliste öffnen</translation>
    </message>
    <message>
        <source>Save dictionary as...</source>
        <translation>Wortliste speichern unter...</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|ASCII files (*.asc)|*.asc|All files (*.*)|*.*</source>
        <translation>Textdateien (*.txt)|*.txt|ASCII-Dateien (*.asc)|*.asc|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Tiles: %1</source>
        <translation>Steine: %1</translation>
    </message>
    <message>
        <source>Open a tile set</source>
        <translation>Spielsteinsatz öffnen</translation>
    </message>
    <message>
        <source>Tile sets (*.tiles)|*.tiles|All files (*.*)|*.*</source>
        <translation>Spielsteinsätze (*.tiles)|*.tiles|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>There aren&apos;t that much matches to refine, do you still want to start the wizard?</source>
        <translation>Es gibt nur wenige Treffer zum Verfeinern. Den Assistenten trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Preparing word list... %1%</source>
        <translation>Wortliste wird vorbereitet... %1 %</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About:</source>
        <translation>Über:</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Über Quorvel</translation>
    </message>
    <message>
        <source>Icon frame</source>
        <translation>Symbolrahmen</translation>
    </message>
    <message>
        <source>Quorvel icon</source>
        <translation>Quorvel-Symbol</translation>
    </message>
    <message>
        <source>Quorvel %1</source>
        <translation>Quorvel %1</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Another silly useless and
completely inefficient
Written by the Quorvel developers
Copyright (c) 2026 the Quorvel developers</source>
        <translation>Noch ein albernes, nutzloses
und völlig ineffizientes Programm
Geschrieben von den Quorvel-Entwicklern
Copyright (c) 2026 die Quorvel-Entwickler</translation>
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
        <translation>Verfeinern-Assistent</translation>
    </message>
    <message>
        <source>Refine Wizard picture</source>
        <translation>Bild des Verfeinern-Assistenten</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>This Wizard will help you refining the found matches.

Press Next to continue...</source>
        <translation>Dieser Assistent verfeinert die gefundenen Wörter.

Klicken Sie auf Weiter...</translation>
    </message>
    <message>
        <source>Choose Method</source>
        <translation>Methode wählen</translation>
    </message>
    <message>
        <source>Look for &amp;highest points</source>
        <translation>Höchste &amp;Punktzahl</translation>
    </message>
    <message>
        <source>Look for highest points</source>
        <translation>Höchste Punktzahl</translation>
    </message>
    <message>
        <source>Look for &amp;longest word</source>
        <translation>&amp;Längstes Wort</translation>
    </message>
    <message>
        <source>Look for longest word</source>
        <translation>Längstes Wort</translation>
    </message>
    <message>
        <source>Look for word with length &amp;of</source>
        <translation>Wörter der Län&amp;ge</translation>
    </message>
    <message>
        <source>Look for word with length of</source>
        <translation>Wörter der Länge</translation>
    </message>
    <message>
        <source>Word length</source>
        <translation>Wortlänge</translation>
    </message>
    <message>
        <source>Look &amp;for word </source>
        <translation>W&amp;ort </translation>
    </message>
    <message>
        <source>Look for word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Where the letters stand</source>
        <translation>Wo die Buchstaben stehen</translation>
    </message>
    <message>
        <source>starting with</source>
        <translation>beginnt mit</translation>
    </message>
    <message>
        <source>with</source>
        <translation>enthält</translation>
    </message>
    <message>
        <source>ending with</source>
        <translation>endet auf</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>If you want to clear the selection list, click
the box below.
You may also want to refine your search
on the Selection instead of the found matches!</source>
        <translation>Um die Auswahlliste zu leeren, kreuzen Sie
das Kästchen unten an.
Sie können auch die Auswahl statt
der gefundenen Wörter verfeinern.</translation>
    </message>
    <message>
        <source>&amp;Always clear Selection</source>
        <translation>Auswahl &amp;immer leeren</translation>
    </message>
    <message>
        <source>Always clear Selection</source>
        <translation>Auswahl immer leeren</translation>
    </message>
    <message>
        <source>&amp;Refine my Selection list</source>
        <translation>Meine Auswahl &amp;verfeinern</translation>
    </message>
    <message>
        <source>Refine my Selection list</source>
        <translation>Meine Auswahl verfeinern</translation>
    </message>
    <message>
        <source>Do you want to refine your match again?</source>
        <translation>Möchten Sie erneut verfeinern?</translation>
    </message>
</context>
<context>
    <name>qv::Dialogs</name>
    <message>
        <source>Unexpected failure</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>qv::HelpViewer</name>
    <message>
        <source>Cannot open help file %1</source>
        <translation>Die Hilfedatei %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>%1 holds no help topic</source>
        <translation>%1 enthält kein Hilfethema</translation>
    </message>
    <message>
        <source>Help topic %1 is not in %2</source>
        <translation>Das Hilfethema %1 steht nicht in %2</translation>
    </message>
    <message>
        <source>Quorvel Help</source>
        <translation>Quorvel-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Hilfethema</translation>
    </message>
    <message>
        <source>Help context %1 is not in %2</source>
        <translation>Der Hilfekontext %1 steht nicht in %2</translation>
    </message>
    <message>
        <source>Quorvel Help: %1</source>
        <translation>Quorvel-Hilfe: %1</translation>
    </message>
</context>
<context>
    <name>qv::StatusPanels</name>
    <message>
        <source>Activity</source>
        <translation>Tätigkeit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>qv::Wizard</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>Ne&amp;xt &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
</context>
</TS>
