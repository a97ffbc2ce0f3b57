<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>TBoardTexts</name>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Układ</translation>
    </message>
    <message>
        <source>&amp;Classic 15 x 15</source>
        <translation>&amp;Klasyczny 15 x 15</translation>
    </message>
    <message>
        <source>&amp;Large 21 x 21</source>
        <translation>&amp;Duży 21 x 21</translation>
    </message>
    <message>
        <source>Layout &amp;file...</source>
        <translation>Układ z &amp;pliku...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Turn direction</source>
        <translation>&amp;Zmień kierunek</translation>
    </message>
    <message>
        <source>&amp;Plays</source>
        <translation>&amp;Ruchy</translation>
    </message>
    <message>
        <source>&amp;Find plays</source>
        <translation>&amp;Szukaj ruchów</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Zagraj</translation>
    </message>
    <message>
        <source>&amp;Rack:</source>
        <translation>&amp;Stojak:</translation>
    </message>
    <message>
        <source>Find plays</source>
        <translation>Szukaj ruchów</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Zagraj</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Reszta</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Słowa</translation>
    </message>
    <message>
        <source>double word</source>
        <translation>podwójna premia słowna</translation>
    </message>
    <message>
        <source>triple word</source>
        <translation>potrójna premia słowna</translation>
    </message>
    <message>
        <source>word times %1</source>
        <translation>premia słowna ×%1</translation>
    </message>
    <message>
        <source>double letter</source>
        <translation>podwójna premia literowa</translation>
    </message>
    <message>
        <source>triple letter</source>
        <translation>potrójna premia literowa</translation>
    </message>
    <message>
        <source>letter times %1</source>
        <translation>premia literowa ×%1</translation>
    </message>
    <message>
        <source>start</source>
        <translation>pole startowe</translation>
    </message>
    <message>
        <source>%1, start</source>
        <translation>%1, pole startowe</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, puste</translation>
    </message>
    <message>
        <source>%1, %2, empty</source>
        <translation>%1, %2, puste</translation>
    </message>
    <message>
        <source>%1, blank %2, 0 points</source>
        <translation>%1, blank %2, 0 punktów</translation>
    </message>
    <message>
        <source>%1, %2, 1 point</source>
        <translation>%1, %2, 1 punkt</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2, %3 points</source>
        <translation>
            <numerusform>%1, %2, %3 punkt</numerusform>
            <numerusform>%1, %2, %3 punkty</numerusform>
            <numerusform>%1, %2, %3 punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>L×%1</source>
        <translation>L×%1</translation>
    </message>
    <message>
        <source>W×%1</source>
        <translation>S×%1</translation>
    </message>
    <message>
        <source>across</source>
        <translation>poziomo</translation>
    </message>
    <message>
        <source>down</source>
        <translation>pionowo</translation>
    </message>
    <message>
        <source>Type tiles (lower case: a blank; Space ends a tile), typing %1</source>
        <translation>Wpisz płytki (mała litera: blank; spacja kończy płytkę), kierunek: %1</translation>
    </message>
    <message>
        <source>Finding plays...</source>
        <translation>Szukam ruchów...</translation>
    </message>
    <message>
        <source>Sorting plays...</source>
        <translation>Sortuję ruchy...</translation>
    </message>
    <message>
        <source>Preparing word list... %1%</source>
        <translation>Przygotowuję listę słów... %1%</translation>
    </message>
    <message>
        <source>1 play found in %1 ms</source>
        <translation>Znaleziono 1 ruch w %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays found in %2 ms</source>
        <translation>
            <numerusform>Znaleziono %1 ruch w %2 ms</numerusform>
            <numerusform>Znaleziono %1 ruchy w %2 ms</numerusform>
            <numerusform>Znaleziono %1 ruchów w %2 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 plays shown (the best), found in %3 ms</source>
        <translation>
            <numerusform>Pokazano %1 z %2 ruchu (najlepsze), znalezione w %3 ms</numerusform>
            <numerusform>Pokazano %1 z %2 ruchów (najlepsze), znalezione w %3 ms</numerusform>
            <numerusform>Pokazano %1 z %2 ruchów (najlepsze), znalezione w %3 ms</numerusform>
        </translation>
    </message>
    <message>
        <source>No play found</source>
        <translation>Nie znaleziono ruchu</translation>
    </message>
    <message>
        <source>Not enough memory for this search</source>
        <translation>Za mało pamięci na to wyszukiwanie</translation>
    </message>
    <message>
        <source>Played %1 %2 for %3</source>
        <translation>Zagrano %1 %2, punkty: %3</translation>
    </message>
    <message>
        <source>The word list or tile set changed: find the plays again</source>
        <translation>Zmienił się słownik lub zestaw płytek: poszukaj ruchów ponownie</translation>
    </message>
    <message>
        <source>The tile set %1 lacks a tile of this board: the board is kept, plays are not searched</source>
        <translation>W zestawie płytek %1 brakuje płytki z tej planszy: plansza zostaje, ruchy nie są szukane</translation>
    </message>
    <message>
        <source>No tile of this set</source>
        <translation>Brak takiej płytki w zestawie</translation>
    </message>
    <message>
        <source>Clear the board?</source>
        <translation>Wyczyścić planszę?</translation>
    </message>
    <message>
        <source>A board of another size starts empty. Change the layout?</source>
        <translation>Plansza innego rozmiaru zaczyna się pusta. Zmienić układ?</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>Otwórz pozycję</translation>
    </message>
    <message>
        <source>Save position as</source>
        <translation>Zapisz pozycję jako</translation>
    </message>
    <message>
        <source>Positions (*.cgp)|*.cgp|All files (*)|*</source>
        <translation>Pozycje (*.cgp)|*.cgp|Wszystkie pliki (*)|*</translation>
    </message>
    <message>
        <source>Open board layout</source>
        <translation>Otwórz układ planszy</translation>
    </message>
    <message>
        <source>Board layouts (*.board)|*.board|All files (*)|*</source>
        <translation>Układy planszy (*.board)|*.board|Wszystkie pliki (*)|*</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Nie można utworzyć pliku %1.</translation>
    </message>
    <message>
        <source>%1 - Board</source>
        <translation>%1 - Plansza</translation>
    </message>
    <message>
        <source>The board is cleared</source>
        <translation>Plansza wyczyszczona</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Otwarto %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Zapisano jako %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Cofnięto</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Cofnięto: %1</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Ponowiono</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Ponowiono: %1</translation>
    </message>
    <message>
        <source>1 tile taken off at %1</source>
        <translation>Zdjęto 1 płytkę z %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles taken off from %1</source>
        <translation>
            <numerusform>Zdjęto %n płytkę od %1</numerusform>
            <numerusform>Zdjęto %n płytki od %1</numerusform>
            <numerusform>Zdjęto %n płytek od %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile placed at %1</source>
        <translation>Położono 1 płytkę na %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles placed from %1</source>
        <translation>
            <numerusform>Położono %n płytkę od %1</numerusform>
            <numerusform>Położono %n płytki od %1</numerusform>
            <numerusform>Położono %n płytek od %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the rack is empty</source>
        <translation>stojak jest pusty</translation>
    </message>
    <message>
        <source>the rack is %1</source>
        <translation>stojak to %1</translation>
    </message>
    <message>
        <source>The rack changed: press Enter to find its plays</source>
        <translation>Stojak się zmienił: naciśnij Enter, aby znaleźć ruchy</translation>
    </message>
    <message numerus="yes">
        <source>A rack holds %n tiles</source>
        <translation>
            <numerusform>Stojak mieści %n płytkę</numerusform>
            <numerusform>Stojak mieści %n płytki</numerusform>
            <numerusform>Stojak mieści %n płytek</numerusform>
        </translation>
    </message>
    <message>
        <source>The rack holds a letter that is no tile of this set</source>
        <translation>Stojak zawiera literę, która nie jest płytką tego zestawu</translation>
    </message>
    <message>
        <source>Type your rack</source>
        <translation>Wpisz swój stojak</translation>
    </message>
    <message>
        <source>Board menu</source>
        <translation>Menu planszy</translation>
    </message>
    <message>
        <source>&amp;Sort by</source>
        <translation>S&amp;ortuj według</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Punkty</translation>
    </message>
    <message>
        <source>&amp;Position</source>
        <translation>P&amp;ozycja</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>S&amp;łowo</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Reszta</translation>
    </message>
    <message>
        <source>Re&amp;verse order</source>
        <translation>Odwrotna &amp;kolejność</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Board window</source>
        <translation>&amp;Okno planszy</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>F&amp;ilter plays</source>
        <translation>&amp;Filtruj ruchy</translation>
    </message>
    <message>
        <source>Show all &amp;blank choices</source>
        <translation>Pokaż wszystkie wybory &amp;blanków</translation>
    </message>
    <message>
        <source>&amp;Words column</source>
        <translation>Kolumna S&amp;łowa</translation>
    </message>
    <message>
        <source>&amp;Word:</source>
        <translation>S&amp;łowo:</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>zawiera</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>zaczyna się od</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>kończy się na</translation>
    </message>
    <message>
        <source>Tiles of the word</source>
        <translation>Płytki słowa</translation>
    </message>
    <message>
        <source>Len&amp;gth:</source>
        <translation>&amp;Długość:</translation>
    </message>
    <message>
        <source>any</source>
        <translation>dowolna</translation>
    </message>
    <message>
        <source>&amp;Through:</source>
        <translation>Prze&amp;z:</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;Wybrane</translation>
    </message>
    <message>
        <source>Plays through the square selected on the board</source>
        <translation>Ruchy przez pole wybrane na planszy</translation>
    </message>
    <message>
        <source>&amp;Uses:</source>
        <translation>&amp;Używa:</translation>
    </message>
    <message>
        <source>&amp;Bingos only</source>
        <translation>Tylko &amp;bingo</translation>
    </message>
    <message>
        <source>%1 (%2 ways)</source>
        <translation>%1 (%2 sposoby)</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>blank</translation>
    </message>
    <message>
        <source>nothing left</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punkt</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 punkt</numerusform>
            <numerusform>%1 punkty</numerusform>
            <numerusform>%1 punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 %3, %4, leave %5</source>
        <translation>%1, %2 %3, %4, reszta %5</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 blank choices</source>
        <translation>
            <numerusform>%1, %2 wybór blanka</numerusform>
            <numerusform>%1, %2 wybory blanka</numerusform>
            <numerusform>%1, %2 wyborów blanka</numerusform>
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
        <translation>%1, premia %2</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4: %5; leave %6</source>
        <translation>%1, %2 %3, %4: %5; reszta %6</translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 blank choices</source>
        <translation>
            <numerusform>%1; %2 wybór blanka</numerusform>
            <numerusform>%1; %2 wybory blanka</numerusform>
            <numerusform>%1; %2 wyborów blanka</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a play to see how it scores</source>
        <translation>Wybierz ruch, aby zobaczyć jego punktację</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays, %2 distinct, found in %3 ms</source>
        <translation>
            <numerusform>%1 ruch, %2 różnych, znalezione w %3 ms</numerusform>
            <numerusform>%1 ruchy, %2 różnych, znalezione w %3 ms</numerusform>
            <numerusform>%1 ruchów, %2 różnych, znalezione w %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 plays shown, every blank choice</source>
        <translation>
            <numerusform>%1 z %2 ruchu, każdy wybór blanka</numerusform>
            <numerusform>%1 z %2 ruchów, każdy wybór blanka</numerusform>
            <numerusform>%1 z %2 ruchów, każdy wybór blanka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 shown of %2 plays, %3 distinct</source>
        <translation>
            <numerusform>Pokazano %1 z %2 ruchu, %3 różnych</numerusform>
            <numerusform>Pokazano %1 z %2 ruchów, %3 różnych</numerusform>
            <numerusform>Pokazano %1 z %2 ruchów, %3 różnych</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is no tile of this set</source>
        <translation>%1 nie jest płytką tego zestawu</translation>
    </message>
    <message>
        <source>%1 is no square of this board</source>
        <translation>%1 nie jest polem tej planszy</translation>
    </message>
    <message>
        <source>The position of the last session is back</source>
        <translation>Przywrócono pozycję z ostatniej sesji</translation>
    </message>
    <message>
        <source>The last session&apos;s position could not be read: %1</source>
        <translation>Nie udało się odczytać pozycji z ostatniej sesji: %1</translation>
    </message>
    <message>
        <source>%1, blank %2, placed by this play</source>
        <translation>%1, blank %2, położony przez ten ruch</translation>
    </message>
    <message>
        <source>%1, %2, placed by this play</source>
        <translation>%1, %2, położony przez ten ruch</translation>
    </message>
    <message>
        <source>Ran&amp;k by</source>
        <translation>&amp;Ranguj według</translation>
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
        <translation>Wymieniono: na stojaku zostaje %1</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Spasowano</translation>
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
        <translation>wymiana</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>exchange %1, 0 points, leave %2</source>
        <translation>wymiana %1, 0 punktów, reszta %2</translation>
    </message>
    <message>
        <source>pass, 0 points, leave %1</source>
        <translation>pas, 0 punktów, reszta %1</translation>
    </message>
    <message>
        <source>%1; equity %2</source>
        <translation>%1; equity %2</translation>
    </message>
    <message>
        <source>Unseen tiles</source>
        <translation>Niewidoczne płytki</translation>
    </message>
    <message>
        <source>%1 unseen: %2 vowels, %3 consonants, 1 blank; %4 in the bag</source>
        <translation>%1 niewidocznych: %2 samogłosek, %3 spółgłosek, 1 blank; %4 w worku</translation>
    </message>
    <message numerus="yes">
        <source>%1 unseen: %2 vowels, %3 consonants, %4 blanks; %5 in the bag</source>
        <translation>
            <numerusform>%1 niewidocznych: %2 samogłosek, %3 spółgłosek, %4 blank; %5 w worku</numerusform>
            <numerusform>%1 niewidocznych: %2 samogłosek, %3 spółgłosek, %4 blanki; %5 w worku</numerusform>
            <numerusform>%1 niewidocznych: %2 samogłosek, %3 spółgłosek, %4 blanków; %5 w worku</numerusform>
        </translation>
    </message>
    <message>
        <source>More tiles than the bag holds: %1</source>
        <translation>Więcej płytek, niż mieści worek: %1</translation>
    </message>
    <message>
        <source>This tile set gives no tile counts: no unseen tiles, no exchanges</source>
        <translation>Ten zestaw nie podaje liczby płytek: brak niewidocznych płytek i wymian</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy p&amp;osition</source>
        <translation>Kopiuj p&amp;ozycję</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>The play is copied</source>
        <translation>Ruch skopiowany</translation>
    </message>
    <message>
        <source>The position is copied</source>
        <translation>Pozycja skopiowana</translation>
    </message>
    <message>
        <source>The position is pasted</source>
        <translation>Pozycja wklejona</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Schowek</translation>
    </message>
    <message>
        <source>The clipboard holds no text</source>
        <translation>Schowek nie zawiera tekstu</translation>
    </message>
    <message>
        <source>%1 %2 (the bag has %3)</source>
        <translation>%1 %2 (worek ma %3)</translation>
    </message>
    <message>
        <source>1 blank (the bag has %1)</source>
        <translation>1 blank (worek ma %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 blanks (the bag has %2)</source>
        <translation>
            <numerusform>%1 blank (worek ma %2)</numerusform>
            <numerusform>%1 blanki (worek ma %2)</numerusform>
            <numerusform>%1 blanków (worek ma %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. A blank on the board is written in lower case.</source>
        <translation>%1. Blank na planszy pisze się małą literą.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Searching...</source>
        <translation>Szukam...</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu główne</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Wyjdź</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Refine Wizard</source>
        <translation>Kreator zawężania</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>&amp;Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Tile Set</source>
        <translation>Zestaw płytek</translation>
    </message>
    <message>
        <source>Open tile set…</source>
        <translation>Otwórz zestaw płytek…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Sortuj A-Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Sortuj Z-A</translation>
    </message>
    <message>
        <source>Sort Length Asc.</source>
        <translation>Sortuj wg długości rosnąco</translation>
    </message>
    <message>
        <source>Sort Length Desc.</source>
        <translation>Sortuj wg długości malejąco</translation>
    </message>
    <message>
        <source>Sort Word count Asc.</source>
        <translation>Sortuj wg liczby słów rosnąco</translation>
    </message>
    <message>
        <source>Sort Word count Desc.</source>
        <translation>Sortuj wg liczby słów malejąco</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>Rack:</source>
        <translation>Stojak:</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Stojak</translation>
    </message>
    <message>
        <source>Rack: Use # for blanks</source>
        <translation>Stojak: # oznacza blanka</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Start search</source>
        <translation>Rozpocznij szukanie</translation>
    </message>
    <message>
        <source>Find words in &amp;Rack</source>
        <translation>Słowa ze s&amp;tojaka</translation>
    </message>
    <message>
        <source>Find words in Rack</source>
        <translation>Słowa ze stojaka</translation>
    </message>
    <message>
        <source>Finds only words from letters in the Rack</source>
        <translation>Tylko słowa z płytek na stojaku</translation>
    </message>
    <message>
        <source>Find &amp;all words with Rack</source>
        <translation>Słowa z c&amp;ałym stojakiem</translation>
    </message>
    <message>
        <source>Find all words with Rack</source>
        <translation>Słowa z całym stojakiem</translation>
    </message>
    <message>
        <source>Find all words having all letters in the Rack</source>
        <translation>Słowa zawierające wszystkie płytki ze stojaka</translation>
    </message>
    <message>
        <source>Find words in Pattern:</source>
        <translation>Słowa według wzorca:</translation>
    </message>
    <message>
        <source>Find words in Pattern</source>
        <translation>Słowa według wzorca</translation>
    </message>
    <message>
        <source>Find words by using patterns</source>
        <translation>Szukaj słów według wzorca</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Wzorzec</translation>
    </message>
    <message>
        <source>Pattern: Use period for rack letters</source>
        <translation>Wzorzec: kropka za płytkę ze stojaka</translation>
    </message>
    <message>
        <source>(use  . for unknown letters. example: ST.R.)</source>
        <translation>(. oznacza nieznaną literę, np. ST.R.)</translation>
    </message>
    <message>
        <source>The tile set the words are played with</source>
        <translation>Zestaw płytek, którym się gra</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Wyniki:</translation>
    </message>
    <message>
        <source>Matches found. Right click for sorting</source>
        <translation>Znalezione słowa. Prawy klik: sortowanie</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punkty:</translation>
    </message>
    <message>
        <source>Points of the selected word</source>
        <translation>Punkty wybranego słowa</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Wybór:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Wybór</translation>
    </message>
    <message>
        <source>Perfect matches</source>
        <translation>Słowa ze wszystkich płytek</translation>
    </message>
    <message>
        <source>&amp;Refine Wizard</source>
        <translation>&amp;Kreator zawężania</translation>
    </message>
    <message>
        <source>Start Refine Wizard</source>
        <translation>Otwórz kreator zawężania</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Statystyki:</translation>
    </message>
    <message>
        <source>Dictionary size:</source>
        <translation>Rozmiar słownika:</translation>
    </message>
    <message>
        <source>Size of the dictionary file</source>
        <translation>Rozmiar pliku słownika</translation>
    </message>
    <message>
        <source>Dictionary words:</source>
        <translation>Słowa w słowniku:</translation>
    </message>
    <message>
        <source>Number of words in the dictionary</source>
        <translation>Liczba słów w słowniku</translation>
    </message>
    <message>
        <source>Loc.:</source>
        <translation>Poł.:</translation>
    </message>
    <message>
        <source>Location of the dictionary</source>
        <translation>Położenie słownika</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Time of the last search</source>
        <translation>Czas ostatniego szukania</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Znaleziono:</translation>
    </message>
    <message>
        <source>Words the last search found</source>
        <translation>Słowa znalezione przy ostatnim szukaniu</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Dictionary:</source>
        <translation>Słownik:</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Słownik</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Dictionary: Type in word</source>
        <translation>Słownik: wpisz słowo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Dictionary: Add a new word</source>
        <translation>Słownik: dodaj nowe słowo</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Dictionary: Delete a word</source>
        <translation>Słownik: usuń słowo</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <translation>&amp;Plansza</translation>
    </message>
    <message>
        <source>Tile &amp;Set</source>
        <translation>Z&amp;estaw płytek</translation>
    </message>
</context>
<context>
    <name>TForm1Texts</name>
    <message>
        <source>Time: %1 (m.) %2 (s.) %3 (ms.)</source>
        <translation>Czas: %1 (min) %2 (s) %3 (ms)</translation>
    </message>
    <message>
        <source>Matches: %1 Perfect: %2</source>
        <translation>Wyniki: %1 Idealne: %2</translation>
    </message>
    <message numerus="yes">
        <source>Found: %1 matches.</source>
        <translation>
            <numerusform>Znaleziono: %1 słowo.</numerusform>
            <numerusform>Znaleziono: %1 słowa.</numerusform>
            <numerusform>Znaleziono: %1 słów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punkty: %1</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Szukam...</translation>
    </message>
    <message>
        <source>Dictionary|Open|Save|SaveAs|Exit</source>
        <translation>Słownik|Otwórz|Zapisz|Zapisz jako|Wyjdź</translation>
    </message>
    <message>
        <source>Edit|Copy|Cut|Paste</source>
        <translation>Edycja|Kopiuj|Wytnij|Wklej</translation>
    </message>
    <message>
        <source>Tools|Always On Top</source>
        <translation>Narzędzia|Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Help|About the program</source>
        <translation>Pomoc|O programie</translation>
    </message>
    <message>
        <source>Enter Rack letters. # = blank</source>
        <translation>Wpisz płytki ze stojaka. # = blank</translation>
    </message>
    <message>
        <source>Pattern: Use period for rack letters</source>
        <translation>Wzorzec: kropka za płytkę ze stojaka</translation>
    </message>
    <message>
        <source>Matches found. Right click for sorting</source>
        <translation>Znalezione słowa. Prawy klik: sortowanie</translation>
    </message>
    <message>
        <source>Dictionary: Type in word</source>
        <translation>Słownik: wpisz słowo</translation>
    </message>
    <message>
        <source>Dictionary: Add a new word</source>
        <translation>Słownik: dodaj nowe słowo</translation>
    </message>
    <message>
        <source>Dictionary: Delete a word</source>
        <translation>Słownik: usuń słowo</translation>
    </message>
    <message>
        <source>Closing application</source>
        <translation>Zamykanie programu</translation>
    </message>
    <message numerus="yes">
        <source>Dictionary size: %1 bytes</source>
        <translation>
            <numerusform>Rozmiar słownika: %1 bajt</numerusform>
            <numerusform>Rozmiar słownika: %1 bajty</numerusform>
            <numerusform>Rozmiar słownika: %1 bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>Number of words (est!): %1</source>
        <translation>Liczba słów (ok.): %1</translation>
    </message>
    <message>
        <source>Loc.:%1</source>
        <translation>Poł.:%1</translation>
    </message>
    <message>
        <source>Do you want to add %1?</source>
        <translation>Czy dodać %1?</translation>
    </message>
    <message>
        <source>Do you want to delete %1?</source>
        <translation>Czy usunąć %1?</translation>
    </message>
    <message>
        <source>Word %1 already in dictionary</source>
        <translation>Słowo %1 już jest w słowniku</translation>
    </message>
    <message>
        <source>Word %1 not added</source>
        <translation>Słowo %1 nie zostało dodane</translation>
    </message>
    <message>
        <source>Word %1 not deleted</source>
        <translation>Słowo %1 nie zostało usunięte</translation>
    </message>
    <message>
        <source>Word %1 added. Invoking sort!</source>
        <translation>Dodano słowo %1. Sortuję!</translation>
    </message>
    <message>
        <source>Word %1 deleted. Invoking Sort!</source>
        <translation>Usunięto słowo %1. Sortuję!</translation>
    </message>
    <message>
        <source>Sorting Ready!</source>
        <translation>Sortowanie gotowe!</translation>
    </message>
    <message>
        <source>Sorting finished!</source>
        <translation>Sortowanie zakończone!</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Sortuję...</translation>
    </message>
    <message>
        <source>Loading dictionary... %1%</source>
        <translation>Wczytuję słownik... %1%</translation>
    </message>
    <message>
        <source>Sorting dictionary... %1%</source>
        <translation>Sortuję słownik... %1%</translation>
    </message>
    <message>
        <source>Save changes to dictionary?</source>
        <translation>Zapisać zmiany w słowniku?</translation>
    </message>
    <message>
        <source>Save current changes to dictionary&gt;</source>
        <translation>Zapisać bieżące zmiany w słowniku?</translation>
    </message>
    <message>
        <source>Open a dictionary file</source>
        <translation>Otwórz plik słownika</translation>
    </message>
    <message>
        <source>Save dictionary as...</source>
        <translation>Zapisz słownik jako...</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|ASCII files (*.asc)|*.asc|All files (*.*)|*.*</source>
        <translation>Pliki tekstowe (*.txt)|*.txt|Pliki ASCII (*.asc)|*.asc|Wszystkie pliki (*.*)|*.*</translation>
    </message>
    <message>
        <source>Tiles: %1</source>
        <translation>Płytki: %1</translation>
    </message>
    <message>
        <source>Open a tile set</source>
        <translation>Otwórz zestaw płytek</translation>
    </message>
    <message>
        <source>Tile sets (*.tiles)|*.tiles|All files (*.*)|*.*</source>
        <translation>Zestawy płytek (*.tiles)|*.tiles|Wszystkie pliki (*.*)|*.*</translation>
    </message>
    <message>
        <source>There aren&apos;t that much matches to refine, do you still want to start the wizard?</source>
        <translation>Jest niewiele wyników do zawężenia. Czy mimo to otworzyć kreator?</translation>
    </message>
    <message>
        <source>Preparing word list... %1%</source>
        <translation>Przygotowuję listę słów... %1%</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About:</source>
        <translation>O programie:</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>O programie Quorvel</translation>
    </message>
    <message>
        <source>Icon frame</source>
        <translation>Ramka ikony</translation>
    </message>
    <message>
        <source>Quorvel icon</source>
        <translation>Ikona programu Quorvel</translation>
    </message>
    <message>
        <source>Quorvel %1</source>
        <translation>Quorvel %1</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <source>Another silly useless and
completely inefficient
Written by the Quorvel developers
Copyright (c) 2026 the Quorvel developers</source>
        <translation>Kolejny głupi, bezużyteczny
i zupełnie nieefektywny program
Napisany przez twórców Quorvel
Copyright (c) 2026 twórcy Quorvel</translation>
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
        <translation>Kreator zawężania</translation>
    </message>
    <message>
        <source>Refine Wizard picture</source>
        <translation>Obraz kreatora zawężania</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Powitanie</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Witaj!</translation>
    </message>
    <message>
        <source>This Wizard will help you refining the found matches.

Press Next to continue...</source>
        <translation>Ten kreator pomoże zawęzić znalezione słowa.

Naciśnij Dalej, aby kontynuować...</translation>
    </message>
    <message>
        <source>Choose Method</source>
        <translation>Wybierz metodę</translation>
    </message>
    <message>
        <source>Look for &amp;highest points</source>
        <translation>Najwięcej &amp;punktów</translation>
    </message>
    <message>
        <source>Look for highest points</source>
        <translation>Najwięcej punktów</translation>
    </message>
    <message>
        <source>Look for &amp;longest word</source>
        <translation>N&amp;ajdłuższe słowo</translation>
    </message>
    <message>
        <source>Look for longest word</source>
        <translation>Najdłuższe słowo</translation>
    </message>
    <message>
        <source>Look for word with length &amp;of</source>
        <translation>Słowa o dł&amp;ugości</translation>
    </message>
    <message>
        <source>Look for word with length of</source>
        <translation>Słowa o długości</translation>
    </message>
    <message>
        <source>Word length</source>
        <translation>Długość słowa</translation>
    </message>
    <message>
        <source>Look &amp;for word </source>
        <translation>&amp;Słowa </translation>
    </message>
    <message>
        <source>Look for word</source>
        <translation>Słowa</translation>
    </message>
    <message>
        <source>Where the letters stand</source>
        <translation>Gdzie są litery</translation>
    </message>
    <message>
        <source>starting with</source>
        <translation>z początkiem</translation>
    </message>
    <message>
        <source>with</source>
        <translation>zawierające</translation>
    </message>
    <message>
        <source>ending with</source>
        <translation>z końcówką</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Litery</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Wybór</translation>
    </message>
    <message>
        <source>If you want to clear the selection list, click
the box below.
You may also want to refine your search
on the Selection instead of the found matches!</source>
        <translation>Aby wyczyścić listę wyboru, zaznacz
pole poniżej.
Możesz też zawęzić wyszukiwanie
do wyboru zamiast znalezionych słów.</translation>
    </message>
    <message>
        <source>&amp;Always clear Selection</source>
        <translation>Zawsze &amp;czyść wybór</translation>
    </message>
    <message>
        <source>Always clear Selection</source>
        <translation>Zawsze czyść wybór</translation>
    </message>
    <message>
        <source>&amp;Refine my Selection list</source>
        <translation>Z&amp;awęź mój wybór</translation>
    </message>
    <message>
        <source>Refine my Selection list</source>
        <translation>Zawęź mój wybór</translation>
    </message>
    <message>
        <source>Do you want to refine your match again?</source>
        <translation>Czy zawęzić ponownie?</translation>
    </message>
</context>
<context>
    <name>qv::Dialogs</name>
    <message>
        <source>Unexpected failure</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
</context>
<context>
    <name>qv::HelpViewer</name>
    <message>
        <source>Cannot open help file %1</source>
        <translation>Nie można otworzyć pliku pomocy %1</translation>
    </message>
    <message>
        <source>%1 holds no help topic</source>
        <translation>%1 nie zawiera tematów pomocy</translation>
    </message>
    <message>
        <source>Help topic %1 is not in %2</source>
        <translation>Tematu pomocy %1 nie ma w %2</translation>
    </message>
    <message>
        <source>Quorvel Help</source>
        <translation>Pomoc programu Quorvel</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Temat pomocy</translation>
    </message>
    <message>
        <source>Help context %1 is not in %2</source>
        <translation>Kontekstu pomocy %1 nie ma w %2</translation>
    </message>
    <message>
        <source>Quorvel Help: %1</source>
        <translation>Pomoc programu Quorvel: %1</translation>
    </message>
</context>
<context>
    <name>qv::StatusPanels</name>
    <message>
        <source>Activity</source>
        <translation>Czynność</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>qv::Wizard</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Wstecz</translation>
    </message>
    <message>
        <source>Ne&amp;xt &gt;</source>
        <translation>&amp;Dalej &gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
</context>
</TS>
