<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TBoardTexts</name>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Indeling</translation>
    </message>
    <message>
        <source>&amp;Classic 15 x 15</source>
        <translation>&amp;Klassiek 15 x 15</translation>
    </message>
    <message>
        <source>&amp;Large 21 x 21</source>
        <translation>&amp;Groot 21 x 21</translation>
    </message>
    <message>
        <source>Layout &amp;file...</source>
        <translation>Indeling uit &amp;bestand...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;doen</translation>
    </message>
    <message>
        <source>&amp;Turn direction</source>
        <translation>&amp;Richting wisselen</translation>
    </message>
    <message>
        <source>&amp;Plays</source>
        <translation>&amp;Zetten</translation>
    </message>
    <message>
        <source>&amp;Find plays</source>
        <translation>Zetten &amp;zoeken</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Leggen</translation>
    </message>
    <message>
        <source>&amp;Rack:</source>
        <translation>&amp;Plankje:</translation>
    </message>
    <message>
        <source>Find plays</source>
        <translation>Zetten zoeken</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Leggen</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Woorden</translation>
    </message>
    <message>
        <source>double word</source>
        <translation>dubbele woordwaarde</translation>
    </message>
    <message>
        <source>triple word</source>
        <translation>driedubbele woordwaarde</translation>
    </message>
    <message>
        <source>word times %1</source>
        <translation>%1-voudige woordwaarde</translation>
    </message>
    <message>
        <source>double letter</source>
        <translation>dubbele letterwaarde</translation>
    </message>
    <message>
        <source>triple letter</source>
        <translation>driedubbele letterwaarde</translation>
    </message>
    <message>
        <source>letter times %1</source>
        <translation>%1-voudige letterwaarde</translation>
    </message>
    <message>
        <source>start</source>
        <translation>startveld</translation>
    </message>
    <message>
        <source>%1, start</source>
        <translation>%1, startveld</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leeg</translation>
    </message>
    <message>
        <source>%1, %2, empty</source>
        <translation>%1, %2, leeg</translation>
    </message>
    <message>
        <source>%1, blank %2, 0 points</source>
        <translation>%1, blanco %2, 0 punten</translation>
    </message>
    <message>
        <source>%1, %2, 1 point</source>
        <translation>%1, %2, 1 punt</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2, %3 points</source>
        <translation>
            <numerusform>%1, %2, %3 punt</numerusform>
            <numerusform>%1, %2, %3 punten</numerusform>
        </translation>
    </message>
    <message>
        <source>L×%1</source>
        <translation>L×%1</translation>
    </message>
    <message>
        <source>W×%1</source>
        <translation>W×%1</translation>
    </message>
    <message>
        <source>across</source>
        <translation>horizontaal</translation>
    </message>
    <message>
        <source>down</source>
        <translation>verticaal</translation>
    </message>
    <message>
        <source>Type tiles (lower case: a blank; Space ends a tile), typing %1</source>
        <translation>Typ de stenen (kleine letter: een blanco; spatie sluit een steen af), richting %1</translation>
    </message>
    <message>
        <source>Finding plays...</source>
        <translation>Zetten zoeken...</translation>
    </message>
    <message>
        <source>Sorting plays...</source>
        <translation>Zetten sorteren...</translation>
    </message>
    <message>
        <source>Preparing word list... %1%</source>
        <translation>Woordenlijst voorbereiden... %1%</translation>
    </message>
    <message>
        <source>1 play found in %1 ms</source>
        <translation>1 zet gevonden in %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays found in %2 ms</source>
        <translation>
            <numerusform>%1 zet gevonden in %2 ms</numerusform>
            <numerusform>%1 zetten gevonden in %2 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 plays shown (the best), found in %3 ms</source>
        <translation>
            <numerusform>%1 van %2 zet getoond (de beste), gevonden in %3 ms</numerusform>
            <numerusform>%1 van %2 zetten getoond (de beste), gevonden in %3 ms</numerusform>
        </translation>
    </message>
    <message>
        <source>No play found</source>
        <translation>Geen zet gevonden</translation>
    </message>
    <message>
        <source>Not enough memory for this search</source>
        <translation>Niet genoeg geheugen voor deze zoekopdracht</translation>
    </message>
    <message>
        <source>Played %1 %2 for %3</source>
        <translation>%1 %2 gelegd voor %3</translation>
    </message>
    <message>
        <source>The word list or tile set changed: find the plays again</source>
        <translation>De woordenlijst of stenenset is veranderd: zoek de zetten opnieuw</translation>
    </message>
    <message>
        <source>The tile set %1 lacks a tile of this board: the board is kept, plays are not searched</source>
        <translation>De stenenset %1 mist een steen van dit bord: het bord blijft, er worden geen zetten gezocht</translation>
    </message>
    <message>
        <source>No tile of this set</source>
        <translation>Geen steen van deze set</translation>
    </message>
    <message>
        <source>Clear the board?</source>
        <translation>Het bord leegmaken?</translation>
    </message>
    <message>
        <source>A board of another size starts empty. Change the layout?</source>
        <translation>Een bord van een andere grootte begint leeg. De indeling wijzigen?</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>Positie openen</translation>
    </message>
    <message>
        <source>Save position as</source>
        <translation>Positie opslaan als</translation>
    </message>
    <message>
        <source>Positions (*.cgp)|*.cgp|All files (*)|*</source>
        <translation>Posities (*.cgp)|*.cgp|Alle bestanden (*)|*</translation>
    </message>
    <message>
        <source>Open board layout</source>
        <translation>Bordindeling openen</translation>
    </message>
    <message>
        <source>Board layouts (*.board)|*.board|All files (*)|*</source>
        <translation>Bordindelingen (*.board)|*.board|Alle bestanden (*)|*</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Kan bestand %1 niet aanmaken.</translation>
    </message>
    <message>
        <source>%1 - Board</source>
        <translation>%1 - Bord</translation>
    </message>
    <message>
        <source>The board is cleared</source>
        <translation>Het bord is leeggemaakt</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geopend</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Opgeslagen als %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Ongedaan gemaakt</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Ongedaan gemaakt: %1</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Opnieuw gedaan</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Opnieuw gedaan: %1</translation>
    </message>
    <message>
        <source>1 tile taken off at %1</source>
        <translation>1 steen weggenomen op %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles taken off from %1</source>
        <translation>
            <numerusform>%n steen weggenomen vanaf %1</numerusform>
            <numerusform>%n stenen weggenomen vanaf %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile placed at %1</source>
        <translation>1 steen gelegd op %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles placed from %1</source>
        <translation>
            <numerusform>%n steen gelegd vanaf %1</numerusform>
            <numerusform>%n stenen gelegd vanaf %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the rack is empty</source>
        <translation>het plankje is leeg</translation>
    </message>
    <message>
        <source>the rack is %1</source>
        <translation>het plankje is %1</translation>
    </message>
    <message>
        <source>The rack changed: press Enter to find its plays</source>
        <translation>Het plankje is veranderd: druk op Enter om de zetten te vinden</translation>
    </message>
    <message numerus="yes">
        <source>A rack holds %n tiles</source>
        <translation>
            <numerusform>Een plankje houdt %n steen</numerusform>
            <numerusform>Een plankje houdt %n stenen</numerusform>
        </translation>
    </message>
    <message>
        <source>The rack holds a letter that is no tile of this set</source>
        <translation>Het plankje bevat een letter die geen steen van deze set is</translation>
    </message>
    <message>
        <source>Type your rack</source>
        <translation>Typ uw plankje</translation>
    </message>
    <message>
        <source>Board menu</source>
        <translation>Menu van het speelbord</translation>
    </message>
    <message>
        <source>&amp;Sort by</source>
        <translation>&amp;Sorteren op</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Score</translation>
    </message>
    <message>
        <source>&amp;Position</source>
        <translation>P&amp;ositie</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>&amp;Woord</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Rest</translation>
    </message>
    <message>
        <source>Re&amp;verse order</source>
        <translation>Omge&amp;keerde volgorde</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Board window</source>
        <translation>&amp;Venster van het speelbord</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>F&amp;ilter plays</source>
        <translation>Zetten &amp;filteren</translation>
    </message>
    <message>
        <source>Show all &amp;blank choices</source>
        <translation>Alle &amp;blanco-keuzes tonen</translation>
    </message>
    <message>
        <source>&amp;Words column</source>
        <translation>Kolom &amp;Woorden</translation>
    </message>
    <message>
        <source>&amp;Word:</source>
        <translation>W&amp;oord:</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>bevat</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>begint met</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>eindigt op</translation>
    </message>
    <message>
        <source>Tiles of the word</source>
        <translation>Stenen van het woord</translation>
    </message>
    <message>
        <source>Len&amp;gth:</source>
        <translation>&amp;Lengte:</translation>
    </message>
    <message>
        <source>any</source>
        <translation>elke</translation>
    </message>
    <message>
        <source>&amp;Through:</source>
        <translation>&amp;Door:</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;Geselecteerd</translation>
    </message>
    <message>
        <source>Plays through the square selected on the board</source>
        <translation>Zetten door het op het bord gekozen vak</translation>
    </message>
    <message>
        <source>&amp;Uses:</source>
        <translation>Gebr&amp;uikt:</translation>
    </message>
    <message>
        <source>&amp;Bingos only</source>
        <translation>Alleen b&amp;ingo&apos;s</translation>
    </message>
    <message>
        <source>%1 (%2 ways)</source>
        <translation>%1 (%2 manieren)</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>nothing left</source>
        <translation>niets</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punt</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 punt</numerusform>
            <numerusform>%1 punten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 %3, %4, leave %5</source>
        <translation>%1, %2 %3, %4, rest %5</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 blank choices</source>
        <translation>
            <numerusform>%1, %2 blanco-keuze</numerusform>
            <numerusform>%1, %2 blanco-keuzes</numerusform>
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
        <translation>%1, bonus %2</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4: %5; leave %6</source>
        <translation>%1, %2 %3, %4: %5; rest %6</translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 blank choices</source>
        <translation>
            <numerusform>%1; %2 blanco-keuze</numerusform>
            <numerusform>%1; %2 blanco-keuzes</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a play to see how it scores</source>
        <translation>Kies een zet om te zien hoe hij scoort</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays, %2 distinct, found in %3 ms</source>
        <translation>
            <numerusform>%1 zet, %2 verschillend, gevonden in %3 ms</numerusform>
            <numerusform>%1 zetten, %2 verschillend, gevonden in %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 plays shown, every blank choice</source>
        <translation>
            <numerusform>%1 van %2 zet, elke blanco-keuze</numerusform>
            <numerusform>%1 van %2 zetten, elke blanco-keuze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 shown of %2 plays, %3 distinct</source>
        <translation>
            <numerusform>%1 getoond van %2 zet, %3 verschillend</numerusform>
            <numerusform>%1 getoond van %2 zetten, %3 verschillend</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is no tile of this set</source>
        <translation>%1 is geen steen van deze set</translation>
    </message>
    <message>
        <source>%1 is no square of this board</source>
        <translation>%1 is geen vak van dit bord</translation>
    </message>
    <message>
        <source>The position of the last session is back</source>
        <translation>De stelling van de vorige sessie is terug</translation>
    </message>
    <message>
        <source>The last session&apos;s position could not be read: %1</source>
        <translation>De stelling van de vorige sessie kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>%1, blank %2, placed by this play</source>
        <translation>%1, blanco %2, gelegd door deze zet</translation>
    </message>
    <message>
        <source>%1, %2, placed by this play</source>
        <translation>%1, %2, gelegd door deze zet</translation>
    </message>
    <message>
        <source>Ran&amp;k by</source>
        <translation>&amp;Rangschikken op</translation>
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
        <translation>Geruild: het plankje houdt %1</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Gepast</translation>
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
        <translation>ruil</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>exchange %1, 0 points, leave %2</source>
        <translation>ruil %1, 0 punten, rest %2</translation>
    </message>
    <message>
        <source>pass, 0 points, leave %1</source>
        <translation>pas, 0 punten, rest %1</translation>
    </message>
    <message>
        <source>%1; equity %2</source>
        <translation>%1; equity %2</translation>
    </message>
    <message>
        <source>Unseen tiles</source>
        <translation>Ongeziene stenen</translation>
    </message>
    <message>
        <source>%1 unseen: %2 vowels, %3 consonants, 1 blank; %4 in the bag</source>
        <translation>%1 ongezien: %2 klinkers, %3 medeklinkers, 1 blanco; %4 in de zak</translation>
    </message>
    <message numerus="yes">
        <source>%1 unseen: %2 vowels, %3 consonants, %4 blanks; %5 in the bag</source>
        <translation>
            <numerusform>%1 ongezien: %2 klinkers, %3 medeklinkers, %4 blanco; %5 in de zak</numerusform>
            <numerusform>%1 ongezien: %2 klinkers, %3 medeklinkers, %4 blanco&apos;s; %5 in de zak</numerusform>
        </translation>
    </message>
    <message>
        <source>More tiles than the bag holds: %1</source>
        <translation>Meer stenen dan de zak bevat: %1</translation>
    </message>
    <message>
        <source>This tile set gives no tile counts: no unseen tiles, no exchanges</source>
        <translation>Deze set geeft geen aantallen: geen ongeziene stenen, geen ruil</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Copy p&amp;osition</source>
        <translation>&amp;Positie kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>P&amp;lakken</translation>
    </message>
    <message>
        <source>The play is copied</source>
        <translation>De zet is gekopieerd</translation>
    </message>
    <message>
        <source>The position is copied</source>
        <translation>De positie is gekopieerd</translation>
    </message>
    <message>
        <source>The position is pasted</source>
        <translation>De positie is geplakt</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>The clipboard holds no text</source>
        <translation>Het klembord bevat geen tekst</translation>
    </message>
    <message>
        <source>%1 %2 (the bag has %3)</source>
        <translation>%1 %2 (de zak heeft er %3)</translation>
    </message>
    <message>
        <source>1 blank (the bag has %1)</source>
        <translation>1 blanco (de zak heeft er %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 blanks (the bag has %2)</source>
        <translation>
            <numerusform>%1 blanco (de zak heeft er %2)</numerusform>
            <numerusform>%1 blanco&apos;s (de zak heeft er %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. A blank on the board is written in lower case.</source>
        <translation>%1. Een blanco op het bord schrijf je met een kleine letter.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Searching...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hoofdmenu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Refine Wizard</source>
        <translation>Verfijnwizard</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>Altijd &amp;bovenop</translation>
    </message>
    <message>
        <source>Tile Set</source>
        <translation>Stenenset</translation>
    </message>
    <message>
        <source>Open tile set…</source>
        <translation>Stenenset openen…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Sorteren A-Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Sorteren Z-A</translation>
    </message>
    <message>
        <source>Sort Length Asc.</source>
        <translation>Sorteren op lengte oplopend</translation>
    </message>
    <message>
        <source>Sort Length Desc.</source>
        <translation>Sorteren op lengte aflopend</translation>
    </message>
    <message>
        <source>Sort Word count Asc.</source>
        <translation>Sorteren op aantal woorden oplopend</translation>
    </message>
    <message>
        <source>Sort Word count Desc.</source>
        <translation>Sorteren op aantal woorden aflopend</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Rack:</source>
        <translation>Plankje:</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Plankje</translation>
    </message>
    <message>
        <source>Rack: Use # for blanks</source>
        <translation>Plankje: # voor een blanco</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Zoek</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Zoek</translation>
    </message>
    <message>
        <source>Start search</source>
        <translation>Zoeken starten</translation>
    </message>
    <message>
        <source>Find words in &amp;Rack</source>
        <translation>Woorden uit het &amp;plankje</translation>
    </message>
    <message>
        <source>Find words in Rack</source>
        <translation>Woorden uit het plankje</translation>
    </message>
    <message>
        <source>Finds only words from letters in the Rack</source>
        <translation>Alleen woorden uit de stenen op het plankje</translation>
    </message>
    <message>
        <source>Find &amp;all words with Rack</source>
        <translation>Woorden met &amp;alle stenen</translation>
    </message>
    <message>
        <source>Find all words with Rack</source>
        <translation>Woorden met alle stenen</translation>
    </message>
    <message>
        <source>Find all words having all letters in the Rack</source>
        <translation>Woorden die alle stenen van het plankje bevatten</translation>
    </message>
    <message>
        <source>Find words in Pattern:</source>
        <translation>Woorden met patroon:</translation>
    </message>
    <message>
        <source>Find words in Pattern</source>
        <translation>Woorden met patroon</translation>
    </message>
    <message>
        <source>Find words by using patterns</source>
        <translation>Woorden zoeken met een patroon</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Pattern: Use period for rack letters</source>
        <translation>Patroon: punt per steen van het plankje</translation>
    </message>
    <message>
        <source>(use  . for unknown letters. example: ST.R.)</source>
        <translation>(. voor onbekende letters, bijv. ST.R.)</translation>
    </message>
    <message>
        <source>The tile set the words are played with</source>
        <translation>De stenenset waarmee gespeeld wordt</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Resultaten:</translation>
    </message>
    <message>
        <source>Matches found. Right click for sorting</source>
        <translation>Resultaten. Rechtsklik om te sorteren</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punten:</translation>
    </message>
    <message>
        <source>Points of the selected word</source>
        <translation>Punten van het gekozen woord</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Selectie:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Perfect matches</source>
        <translation>Woorden met alle stenen</translation>
    </message>
    <message>
        <source>&amp;Refine Wizard</source>
        <translation>&amp;Verfijnen</translation>
    </message>
    <message>
        <source>Start Refine Wizard</source>
        <translation>Verfijnwizard openen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Statistieken:</translation>
    </message>
    <message>
        <source>Dictionary size:</source>
        <translation>Grootte woordenlijst:</translation>
    </message>
    <message>
        <source>Size of the dictionary file</source>
        <translation>Grootte van het woordenlijstbestand</translation>
    </message>
    <message>
        <source>Dictionary words:</source>
        <translation>Woorden in woordenlijst:</translation>
    </message>
    <message>
        <source>Number of words in the dictionary</source>
        <translation>Aantal woorden in de woordenlijst</translation>
    </message>
    <message>
        <source>Loc.:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Location of the dictionary</source>
        <translation>Locatie van de woordenlijst</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Scheidingslijn</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Time of the last search</source>
        <translation>Duur van de laatste zoekopdracht</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Gevonden:</translation>
    </message>
    <message>
        <source>Words the last search found</source>
        <translation>Woorden die de laatste zoekopdracht vond</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusbalk</translation>
    </message>
    <message>
        <source>Dictionary:</source>
        <translation>Woordenlijst:</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Woordenlijst</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Dictionary: Type in word</source>
        <translation>Woordenlijst: typ een woord</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Dictionary: Add a new word</source>
        <translation>Woordenlijst: nieuw woord toevoegen</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>Wi&amp;s</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Dictionary: Delete a word</source>
        <translation>Woordenlijst: woord wissen</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <translation>&amp;Speelbord</translation>
    </message>
    <message>
        <source>Tile &amp;Set</source>
        <translation>S&amp;tenenset</translation>
    </message>
</context>
<context>
    <name>TForm1Texts</name>
    <message>
        <source>Time: %1 (m.) %2 (s.) %3 (ms.)</source>
        <translation>Tijd: %1 (min) %2 (s) %3 (ms)</translation>
    </message>
    <message>
        <source>Matches: %1 Perfect: %2</source>
        <translation>Resultaten: %1 Perfect: %2</translation>
    </message>
    <message numerus="yes">
        <source>Found: %1 matches.</source>
        <translation>
            <numerusform>Gevonden: %1 woord.</numerusform>
            <numerusform>Gevonden: %1 woorden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punten: %1</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Dictionary|Open|Save|SaveAs|Exit</source>
        <translation>Bestand|Openen|Opslaan|Opsl. als|Sluiten</translation>
    </message>
    <message>
        <source>Edit|Copy|Cut|Paste</source>
        <translation>Bewerken|Kopiëren|Knippen|Plakken</translation>
    </message>
    <message>
        <source>Tools|Always On Top</source>
        <translation>Extra|Altijd bovenop</translation>
    </message>
    <message>
        <source>Help|About the program</source>
        <translation>Help|Over het programma</translation>
    </message>
    <message>
        <source>Enter Rack letters. # = blank</source>
        <translation>Typ de stenen van je plankje. # = blanco</translation>
    </message>
    <message>
        <source>Pattern: Use period for rack letters</source>
        <translation>Patroon: punt per steen van het plankje</translation>
    </message>
    <message>
        <source>Matches found. Right click for sorting</source>
        <translation>Resultaten. Rechtsklik om te sorteren</translation>
    </message>
    <message>
        <source>Dictionary: Type in word</source>
        <translation>Woordenlijst: typ een woord</translation>
    </message>
    <message>
        <source>Dictionary: Add a new word</source>
        <translation>Woordenlijst: nieuw woord toevoegen</translation>
    </message>
    <message>
        <source>Dictionary: Delete a word</source>
        <translation>Woordenlijst: woord wissen</translation>
    </message>
    <message>
        <source>Closing application</source>
        <translation>Programma wordt afgesloten</translation>
    </message>
    <message numerus="yes">
        <source>Dictionary size: %1 bytes</source>
        <translation>
            <numerusform>Grootte woordenlijst: %1 byte</numerusform>
            <numerusform>Grootte woordenlijst: %1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Number of words (est!): %1</source>
        <translation>Aantal woorden (ca.): %1</translation>
    </message>
    <message>
        <source>Loc.:%1</source>
        <translation>Locatie:%1</translation>
    </message>
    <message>
        <source>Do you want to add %1?</source>
        <translation>Wilt u %1 toevoegen?</translation>
    </message>
    <message>
        <source>Do you want to delete %1?</source>
        <translation>Wilt u %1 wissen?</translation>
    </message>
    <message>
        <source>Word %1 already in dictionary</source>
        <translation>Het woord %1 staat al in de woordenlijst</translation>
    </message>
    <message>
        <source>Word %1 not added</source>
        <translation>Het woord %1 is niet toegevoegd</translation>
    </message>
    <message>
        <source>Word %1 not deleted</source>
        <translation>Het woord %1 is niet gewist</translation>
    </message>
    <message>
        <source>Word %1 added. Invoking sort!</source>
        <translation>Woord %1 toegevoegd. Sorteren!</translation>
    </message>
    <message>
        <source>Word %1 deleted. Invoking Sort!</source>
        <translation>Woord %1 gewist. Sorteren!</translation>
    </message>
    <message>
        <source>Sorting Ready!</source>
        <translation>Sorteren klaar!</translation>
    </message>
    <message>
        <source>Sorting finished!</source>
        <translation>Sorteren voltooid!</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Sorteren...</translation>
    </message>
    <message>
        <source>Loading dictionary... %1%</source>
        <translation>Woordenlijst laden... %1%</translation>
    </message>
    <message>
        <source>Sorting dictionary... %1%</source>
        <translation>Woordenlijst sorteren... %1%</translation>
    </message>
    <message>
        <source>Save changes to dictionary?</source>
        <translation>Wijzigingen in de woordenlijst opslaan?</translation>
    </message>
    <message>
        <source>Save current changes to dictionary&gt;</source>
        <translation>Huidige wijzigingen in de woordenlijst opslaan?</translation>
    </message>
    <message>
        <source>Open a dictionary file</source>
        <translation>Woordenlijst openen</translation>
    </message>
    <message>
        <source>Save dictionary as...</source>
        <translation>Woordenlijst opslaan als...</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|ASCII files (*.asc)|*.asc|All files (*.*)|*.*</source>
        <translation>Tekstbestanden (*.txt)|*.txt|ASCII-bestanden (*.asc)|*.asc|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Tiles: %1</source>
        <translation>Stenen: %1</translation>
    </message>
    <message>
        <source>Open a tile set</source>
        <translation>Stenenset openen</translation>
    </message>
    <message>
        <source>Tile sets (*.tiles)|*.tiles|All files (*.*)|*.*</source>
        <translation>Stenensets (*.tiles)|*.tiles|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>There aren&apos;t that much matches to refine, do you still want to start the wizard?</source>
        <translation>Er zijn weinig woorden om te verfijnen. Toch de wizard openen?</translation>
    </message>
    <message>
        <source>Preparing word list... %1%</source>
        <translation>Woordenlijst voorbereiden... %1%</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About:</source>
        <translation>Over:</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Over Quorvel</translation>
    </message>
    <message>
        <source>Icon frame</source>
        <translation>Pictogramkader</translation>
    </message>
    <message>
        <source>Quorvel icon</source>
        <translation>Pictogram van Quorvel</translation>
    </message>
    <message>
        <source>Quorvel %1</source>
        <translation>Quorvel %1</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Makers</translation>
    </message>
    <message>
        <source>Another silly useless and
completely inefficient
Written by the Quorvel developers
Copyright (c) 2026 the Quorvel developers</source>
        <translation>Weer een dwaas, nutteloos
en volkomen inefficiënt programma
Geschreven door de makers van Quorvel
Copyright (c) 2026 de makers van Quorvel</translation>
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
        <translation>Verfijnwizard</translation>
    </message>
    <message>
        <source>Refine Wizard picture</source>
        <translation>Afbeelding van de verfijnwizard</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Welkom!</translation>
    </message>
    <message>
        <source>This Wizard will help you refining the found matches.

Press Next to continue...</source>
        <translation>Deze wizard helpt u de gevonden woorden te verfijnen.

Klik op Volgende om verder te gaan...</translation>
    </message>
    <message>
        <source>Choose Method</source>
        <translation>Methode kiezen</translation>
    </message>
    <message>
        <source>Look for &amp;highest points</source>
        <translation>Meeste &amp;punten</translation>
    </message>
    <message>
        <source>Look for highest points</source>
        <translation>Meeste punten</translation>
    </message>
    <message>
        <source>Look for &amp;longest word</source>
        <translation>&amp;Langste woord</translation>
    </message>
    <message>
        <source>Look for longest word</source>
        <translation>Langste woord</translation>
    </message>
    <message>
        <source>Look for word with length &amp;of</source>
        <translation>Woorden met le&amp;ngte</translation>
    </message>
    <message>
        <source>Look for word with length of</source>
        <translation>Woorden met lengte</translation>
    </message>
    <message>
        <source>Word length</source>
        <translation>Woordlengte</translation>
    </message>
    <message>
        <source>Look &amp;for word </source>
        <translation>W&amp;oord </translation>
    </message>
    <message>
        <source>Look for word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Where the letters stand</source>
        <translation>Waar de letters staan</translation>
    </message>
    <message>
        <source>starting with</source>
        <translation>begint met</translation>
    </message>
    <message>
        <source>with</source>
        <translation>bevat</translation>
    </message>
    <message>
        <source>ending with</source>
        <translation>eindigt op</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>If you want to clear the selection list, click
the box below.
You may also want to refine your search
on the Selection instead of the found matches!</source>
        <translation>Vink het vakje hieronder aan om de
selectielijst te legen.
U kunt ook de selectie verfijnen
in plaats van de gevonden woorden.</translation>
    </message>
    <message>
        <source>&amp;Always clear Selection</source>
        <translation>Selectie altijd &amp;wissen</translation>
    </message>
    <message>
        <source>Always clear Selection</source>
        <translation>Selectie altijd wissen</translation>
    </message>
    <message>
        <source>&amp;Refine my Selection list</source>
        <translation>Mijn selectie ve&amp;rfijnen</translation>
    </message>
    <message>
        <source>Refine my Selection list</source>
        <translation>Mijn selectie verfijnen</translation>
    </message>
    <message>
        <source>Do you want to refine your match again?</source>
        <translation>Wilt u opnieuw verfijnen?</translation>
    </message>
</context>
<context>
    <name>qv::Dialogs</name>
    <message>
        <source>Unexpected failure</source>
        <translation>Onverwachte fout</translation>
    </message>
</context>
<context>
    <name>qv::HelpViewer</name>
    <message>
        <source>Cannot open help file %1</source>
        <translation>Kan het helpbestand %1 niet openen</translation>
    </message>
    <message>
        <source>%1 holds no help topic</source>
        <translation>%1 bevat geen helponderwerp</translation>
    </message>
    <message>
        <source>Help topic %1 is not in %2</source>
        <translation>Helponderwerp %1 staat niet in %2</translation>
    </message>
    <message>
        <source>Quorvel Help</source>
        <translation>Quorvel-help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Helponderwerp</translation>
    </message>
    <message>
        <source>Help context %1 is not in %2</source>
        <translation>Helpcontext %1 staat niet in %2</translation>
    </message>
    <message>
        <source>Quorvel Help: %1</source>
        <translation>Quorvel-help: %1</translation>
    </message>
</context>
<context>
    <name>qv::StatusPanels</name>
    <message>
        <source>Activity</source>
        <translation>Activiteit</translation>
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
        <translation>&lt; &amp;Terug</translation>
    </message>
    <message>
        <source>Ne&amp;xt &gt;</source>
        <translation>&amp;Volgende &gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Klaar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Klaar</translation>
    </message>
</context>
</TS>
