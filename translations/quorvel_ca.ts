<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>TBoardTexts</name>
    <message>
        <source>Board</source>
        <translation>Tauler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nou</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Obre...</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Desa &amp;com a...</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Disseny</translation>
    </message>
    <message>
        <source>&amp;Classic 15 x 15</source>
        <translation>&amp;Clàssic 15 x 15</translation>
    </message>
    <message>
        <source>&amp;Large 21 x 21</source>
        <translation>&amp;Gran 21 x 21</translation>
    </message>
    <message>
        <source>Layout &amp;file...</source>
        <translation>&amp;Fitxer de disseny...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tanca</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refés</translation>
    </message>
    <message>
        <source>&amp;Turn direction</source>
        <translation>&amp;Canvia la direcció</translation>
    </message>
    <message>
        <source>&amp;Plays</source>
        <translation>&amp;Jugades</translation>
    </message>
    <message>
        <source>&amp;Find plays</source>
        <translation>&amp;Cerca jugades</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Juga</translation>
    </message>
    <message>
        <source>&amp;Rack:</source>
        <translation>Fa&amp;ristol:</translation>
    </message>
    <message>
        <source>Find plays</source>
        <translation>Cerca jugades</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Juga</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Jugades</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punts</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posició</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Paraula</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Paraules</translation>
    </message>
    <message>
        <source>double word</source>
        <translation>paraula doble</translation>
    </message>
    <message>
        <source>triple word</source>
        <translation>paraula triple</translation>
    </message>
    <message>
        <source>word times %1</source>
        <translation>paraula per %1</translation>
    </message>
    <message>
        <source>double letter</source>
        <translation>lletra doble</translation>
    </message>
    <message>
        <source>triple letter</source>
        <translation>lletra triple</translation>
    </message>
    <message>
        <source>letter times %1</source>
        <translation>lletra per %1</translation>
    </message>
    <message>
        <source>start</source>
        <translation>sortida</translation>
    </message>
    <message>
        <source>%1, start</source>
        <translation>%1, sortida</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, buida</translation>
    </message>
    <message>
        <source>%1, %2, empty</source>
        <translation>%1, %2, buida</translation>
    </message>
    <message>
        <source>%1, blank %2, 0 points</source>
        <translation>%1, escarràs %2, 0 punts</translation>
    </message>
    <message>
        <source>%1, %2, 1 point</source>
        <translation>%1, %2, 1 punt</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2, %3 points</source>
        <translation>
            <numerusform>%1, %2, %3 punt</numerusform>
            <numerusform>%1, %2, %3 punts</numerusform>
        </translation>
    </message>
    <message>
        <source>L×%1</source>
        <translation>L×%1</translation>
    </message>
    <message>
        <source>W×%1</source>
        <translation>P×%1</translation>
    </message>
    <message>
        <source>across</source>
        <translation>horitzontal</translation>
    </message>
    <message>
        <source>down</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>Type tiles (lower case: a blank; Space ends a tile), typing %1</source>
        <translation>Escriviu les fitxes (minúscula: un escarràs; Espai acaba una fitxa), direcció %1</translation>
    </message>
    <message>
        <source>Finding plays...</source>
        <translation>Cercant jugades...</translation>
    </message>
    <message>
        <source>Sorting plays...</source>
        <translation>Ordenant les jugades...</translation>
    </message>
    <message>
        <source>Preparing word list... %1%</source>
        <translation>Preparant la llista de paraules... %1%</translation>
    </message>
    <message>
        <source>1 play found in %1 ms</source>
        <translation>1 jugada trobada en %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays found in %2 ms</source>
        <translation>
            <numerusform>%1 jugada trobada en %2 ms</numerusform>
            <numerusform>%1 jugades trobades en %2 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 plays shown (the best), found in %3 ms</source>
        <translation>
            <numerusform>Es mostren %1 de %2 jugada (les millors), trobades en %3 ms</numerusform>
            <numerusform>Es mostren %1 de %2 jugades (les millors), trobades en %3 ms</numerusform>
        </translation>
    </message>
    <message>
        <source>No play found</source>
        <translation>No s&apos;ha trobat cap jugada</translation>
    </message>
    <message>
        <source>Not enough memory for this search</source>
        <translation>No hi ha prou memòria per a aquesta cerca</translation>
    </message>
    <message>
        <source>Played %1 %2 for %3</source>
        <translation>Jugada %1 %2 per %3</translation>
    </message>
    <message>
        <source>The word list or tile set changed: find the plays again</source>
        <translation>El diccionari o el joc de fitxes ha canviat: torneu a cercar les jugades</translation>
    </message>
    <message>
        <source>The tile set %1 lacks a tile of this board: the board is kept, plays are not searched</source>
        <translation>Al joc de fitxes %1 li falta una fitxa d&apos;aquest tauler: es conserva el tauler, no es cerquen jugades</translation>
    </message>
    <message>
        <source>No tile of this set</source>
        <translation>Cap fitxa d&apos;aquest joc</translation>
    </message>
    <message>
        <source>Clear the board?</source>
        <translation>Voleu buidar el tauler?</translation>
    </message>
    <message>
        <source>A board of another size starts empty. Change the layout?</source>
        <translation>Un tauler d&apos;una altra mida comença buit. Voleu canviar el disseny?</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>Obre una posició</translation>
    </message>
    <message>
        <source>Save position as</source>
        <translation>Desa la posició com a</translation>
    </message>
    <message>
        <source>Positions (*.cgp)|*.cgp|All files (*)|*</source>
        <translation>Posicions (*.cgp)|*.cgp|Tots els fitxers (*)|*</translation>
    </message>
    <message>
        <source>Open board layout</source>
        <translation>Obre un disseny de tauler</translation>
    </message>
    <message>
        <source>Board layouts (*.board)|*.board|All files (*)|*</source>
        <translation>Dissenys de tauler (*.board)|*.board|Tots els fitxers (*)|*</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>No es pot crear el fitxer %1.</translation>
    </message>
    <message>
        <source>%1 - Board</source>
        <translation>%1 - Tauler</translation>
    </message>
    <message>
        <source>The board is cleared</source>
        <translation>El tauler és buit</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>S&apos;ha obert %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>S&apos;ha desat com a %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Desfet</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Desfet: %1</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Refet</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Refet: %1</translation>
    </message>
    <message>
        <source>1 tile taken off at %1</source>
        <translation>1 fitxa treta a %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles taken off from %1</source>
        <translation>
            <numerusform>%n fitxa treta des de %1</numerusform>
            <numerusform>%n fitxes tretes des de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile placed at %1</source>
        <translation>1 fitxa posada a %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles placed from %1</source>
        <translation>
            <numerusform>%n fitxa posada des de %1</numerusform>
            <numerusform>%n fitxes posades des de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the rack is empty</source>
        <translation>el faristol és buit</translation>
    </message>
    <message>
        <source>the rack is %1</source>
        <translation>el faristol és %1</translation>
    </message>
    <message>
        <source>The rack changed: press Enter to find its plays</source>
        <translation>El faristol ha canviat: premeu Retorn per trobar-ne les jugades</translation>
    </message>
    <message numerus="yes">
        <source>A rack holds %n tiles</source>
        <translation>
            <numerusform>Un faristol té %n fitxa</numerusform>
            <numerusform>Un faristol té %n fitxes</numerusform>
        </translation>
    </message>
    <message>
        <source>The rack holds a letter that is no tile of this set</source>
        <translation>El faristol té una lletra que no és cap fitxa d&apos;aquest joc</translation>
    </message>
    <message>
        <source>Type your rack</source>
        <translation>Escriviu el vostre faristol</translation>
    </message>
    <message>
        <source>Board menu</source>
        <translation>Menú del tauler</translation>
    </message>
    <message>
        <source>&amp;Sort by</source>
        <translation>&amp;Ordena per</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Punts</translation>
    </message>
    <message>
        <source>&amp;Position</source>
        <translation>P&amp;osició</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>P&amp;araula</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Resta</translation>
    </message>
    <message>
        <source>Re&amp;verse order</source>
        <translation>Ordre &amp;invers</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Board window</source>
        <translation>&amp;Finestra del tauler</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contingut</translation>
    </message>
    <message>
        <source>F&amp;ilter plays</source>
        <translation>&amp;Filtra les jugades</translation>
    </message>
    <message>
        <source>Show all &amp;blank choices</source>
        <translation>Mostra tots els &amp;escarrassos</translation>
    </message>
    <message>
        <source>&amp;Words column</source>
        <translation>Columna de &amp;paraules</translation>
    </message>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Paraula:</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>conté</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>comença per</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>acaba en</translation>
    </message>
    <message>
        <source>Tiles of the word</source>
        <translation>Fitxes de la paraula</translation>
    </message>
    <message>
        <source>Len&amp;gth:</source>
        <translation>&amp;Llargada:</translation>
    </message>
    <message>
        <source>any</source>
        <translation>qualsevol</translation>
    </message>
    <message>
        <source>&amp;Through:</source>
        <translation>&amp;Travessa:</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;Seleccionada</translation>
    </message>
    <message>
        <source>Plays through the square selected on the board</source>
        <translation>Jugades que passen per la casella seleccionada al tauler</translation>
    </message>
    <message>
        <source>&amp;Uses:</source>
        <translation>&amp;Usa:</translation>
    </message>
    <message>
        <source>&amp;Bingos only</source>
        <translation>Només &amp;bingos</translation>
    </message>
    <message>
        <source>%1 (%2 ways)</source>
        <translation>%1 (%2 maneres)</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>escarràs</translation>
    </message>
    <message>
        <source>nothing left</source>
        <translation>res</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punt</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 punt</numerusform>
            <numerusform>%1 punts</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 %3, %4, leave %5</source>
        <translation>%1, %2 %3, %4, resta %5</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 blank choices</source>
        <translation>
            <numerusform>%1, %2 tria d&apos;escarràs</numerusform>
            <numerusform>%1, %2 tries d&apos;escarràs</numerusform>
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
        <translation>%1, bonificació %2</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4: %5; leave %6</source>
        <translation>%1, %2 %3, %4: %5; resta %6</translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 blank choices</source>
        <translation>
            <numerusform>%1; %2 tria d&apos;escarràs</numerusform>
            <numerusform>%1; %2 tries d&apos;escarràs</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a play to see how it scores</source>
        <translation>Trieu una jugada per veure&apos;n la puntuació</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays, %2 distinct, found in %3 ms</source>
        <translation>
            <numerusform>%1 jugada, %2 diferents, trobades en %3 ms</numerusform>
            <numerusform>%1 jugades, %2 diferents, trobades en %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 plays shown, every blank choice</source>
        <translation>
            <numerusform>%1 de %2 jugada, cada tria d&apos;escarràs</numerusform>
            <numerusform>%1 de %2 jugades, cada tria d&apos;escarràs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 shown of %2 plays, %3 distinct</source>
        <translation>
            <numerusform>%1 mostrades de %2 jugada, %3 diferents</numerusform>
            <numerusform>%1 mostrades de %2 jugades, %3 diferents</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is no tile of this set</source>
        <translation>%1 no és cap fitxa d&apos;aquest joc</translation>
    </message>
    <message>
        <source>%1 is no square of this board</source>
        <translation>%1 no és cap casella d&apos;aquest tauler</translation>
    </message>
    <message>
        <source>The position of the last session is back</source>
        <translation>Ha tornat la posició de l&apos;última sessió</translation>
    </message>
    <message>
        <source>The last session&apos;s position could not be read: %1</source>
        <translation>No s&apos;ha pogut llegir la posició de l&apos;última sessió: %1</translation>
    </message>
    <message>
        <source>%1, blank %2, placed by this play</source>
        <translation>%1, escarràs %2, posat per aquesta jugada</translation>
    </message>
    <message>
        <source>%1, %2, placed by this play</source>
        <translation>%1, %2, posat per aquesta jugada</translation>
    </message>
    <message>
        <source>Ran&amp;k by</source>
        <translation>Classifica pe&amp;r</translation>
    </message>
    <message>
        <source>&amp;Equity</source>
        <translation>&amp;Equitat</translation>
    </message>
    <message>
        <source>E&amp;quity</source>
        <translation>&amp;Equitat</translation>
    </message>
    <message>
        <source>Exchanged: the rack keeps %1</source>
        <translation>Canvi fet: el faristol es queda %1</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passat</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Equitat</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>exchange</source>
        <translation>canvi</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passa</translation>
    </message>
    <message>
        <source>exchange %1, 0 points, leave %2</source>
        <translation>canvi %1, 0 punts, resta %2</translation>
    </message>
    <message>
        <source>pass, 0 points, leave %1</source>
        <translation>passa, 0 punts, resta %1</translation>
    </message>
    <message>
        <source>%1; equity %2</source>
        <translation>%1; equitat %2</translation>
    </message>
    <message>
        <source>Unseen tiles</source>
        <translation>Fitxes no vistes</translation>
    </message>
    <message>
        <source>%1 unseen: %2 vowels, %3 consonants, 1 blank; %4 in the bag</source>
        <translation>%1 no vistes: %2 vocals, %3 consonants, 1 escarràs; %4 a la bossa</translation>
    </message>
    <message numerus="yes">
        <source>%1 unseen: %2 vowels, %3 consonants, %4 blanks; %5 in the bag</source>
        <translation>
            <numerusform>%1 no vistes: %2 vocals, %3 consonants, %4 escarràs; %5 a la bossa</numerusform>
            <numerusform>%1 no vistes: %2 vocals, %3 consonants, %4 escarràs; %5 a la bossa</numerusform>
        </translation>
    </message>
    <message>
        <source>More tiles than the bag holds: %1</source>
        <translation>Més fitxes de les que té la bossa: %1</translation>
    </message>
    <message>
        <source>This tile set gives no tile counts: no unseen tiles, no exchanges</source>
        <translation>Aquest joc no dona el nombre de fitxes: ni fitxes no vistes ni canvis</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>Copy p&amp;osition</source>
        <translation>Copia la &amp;posició</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Enganxa</translation>
    </message>
    <message>
        <source>The play is copied</source>
        <translation>S&apos;ha copiat la jugada</translation>
    </message>
    <message>
        <source>The position is copied</source>
        <translation>S&apos;ha copiat la posició</translation>
    </message>
    <message>
        <source>The position is pasted</source>
        <translation>S&apos;ha enganxat la posició</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Porta-retalls</translation>
    </message>
    <message>
        <source>The clipboard holds no text</source>
        <translation>El porta-retalls no conté text</translation>
    </message>
    <message>
        <source>%1 %2 (the bag has %3)</source>
        <translation>%1 %2 (la bossa en té %3)</translation>
    </message>
    <message>
        <source>1 blank (the bag has %1)</source>
        <translation>1 escarràs (la bossa en té %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 blanks (the bag has %2)</source>
        <translation>
            <numerusform>%1 escarràs (la bossa en té %2)</numerusform>
            <numerusform>%1 escarràs (la bossa en té %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. A blank on the board is written in lower case.</source>
        <translation>%1. Un escarràs al tauler s&apos;escriu en minúscula.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Searching...</source>
        <translation>Cercant...</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fitxer</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Obre</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Desa</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Desa &amp;com a...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Retalla</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Enganxa</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;ines</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eines</translation>
    </message>
    <message>
        <source>Refine Wizard</source>
        <translation>Assistent de refinament</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>Sempre &amp;visible</translation>
    </message>
    <message>
        <source>Tile Set</source>
        <translation>Joc de fitxes</translation>
    </message>
    <message>
        <source>Open tile set…</source>
        <translation>Obre un joc de fitxes…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contingut</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Quant a</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordena</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Ordena A-Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Ordena Z-A</translation>
    </message>
    <message>
        <source>Sort Length Asc.</source>
        <translation>Ordena per llargada asc.</translation>
    </message>
    <message>
        <source>Sort Length Desc.</source>
        <translation>Ordena per llargada desc.</translation>
    </message>
    <message>
        <source>Sort Word count Asc.</source>
        <translation>Ordena per nombre de paraules asc.</translation>
    </message>
    <message>
        <source>Sort Word count Desc.</source>
        <translation>Ordena per nombre de paraules desc.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pàgines</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Rack:</source>
        <translation>Faristol:</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Faristol</translation>
    </message>
    <message>
        <source>Rack: Use # for blanks</source>
        <translation>Faristol: # per a un escarràs</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcions:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcions</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Start search</source>
        <translation>Comença la cerca</translation>
    </message>
    <message>
        <source>Find words in &amp;Rack</source>
        <translation>Paraules del fa&amp;ristol</translation>
    </message>
    <message>
        <source>Find words in Rack</source>
        <translation>Paraules del faristol</translation>
    </message>
    <message>
        <source>Finds only words from letters in the Rack</source>
        <translation>Només paraules fetes amb les fitxes del faristol</translation>
    </message>
    <message>
        <source>Find &amp;all words with Rack</source>
        <translation>Paraules amb &amp;tot el faristol</translation>
    </message>
    <message>
        <source>Find all words with Rack</source>
        <translation>Paraules amb tot el faristol</translation>
    </message>
    <message>
        <source>Find all words having all letters in the Rack</source>
        <translation>Paraules que contenen totes les fitxes del faristol</translation>
    </message>
    <message>
        <source>Find words in Pattern:</source>
        <translation>Paraules amb el patró:</translation>
    </message>
    <message>
        <source>Find words in Pattern</source>
        <translation>Paraules amb el patró</translation>
    </message>
    <message>
        <source>Find words by using patterns</source>
        <translation>Cerca paraules amb un patró</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patró</translation>
    </message>
    <message>
        <source>Pattern: Use period for rack letters</source>
        <translation>Patró: un punt per cada fitxa del faristol</translation>
    </message>
    <message>
        <source>(use  . for unknown letters. example: ST.R.)</source>
        <translation>(un . per lletra desconeguda; exemple: ST.R.)</translation>
    </message>
    <message>
        <source>The tile set the words are played with</source>
        <translation>El joc de fitxes amb què es juga</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Resultats</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Resultats:</translation>
    </message>
    <message>
        <source>Matches found. Right click for sorting</source>
        <translation>Paraules trobades. Clic dret per ordenar</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punts:</translation>
    </message>
    <message>
        <source>Points of the selected word</source>
        <translation>Punts de la paraula triada</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Selecció:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selecció</translation>
    </message>
    <message>
        <source>Perfect matches</source>
        <translation>Paraules amb totes les fitxes</translation>
    </message>
    <message>
        <source>&amp;Refine Wizard</source>
        <translation>&amp;Refina la llista</translation>
    </message>
    <message>
        <source>Start Refine Wizard</source>
        <translation>Obre l&apos;assistent de refinament</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadístiques</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Estadístiques:</translation>
    </message>
    <message>
        <source>Dictionary size:</source>
        <translation>Mida del diccionari:</translation>
    </message>
    <message>
        <source>Size of the dictionary file</source>
        <translation>Mida del fitxer del diccionari</translation>
    </message>
    <message>
        <source>Dictionary words:</source>
        <translation>Paraules del diccionari:</translation>
    </message>
    <message>
        <source>Number of words in the dictionary</source>
        <translation>Nombre de paraules del diccionari</translation>
    </message>
    <message>
        <source>Loc.:</source>
        <translation>Ubic.:</translation>
    </message>
    <message>
        <source>Location of the dictionary</source>
        <translation>Ubicació del diccionari</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps:</translation>
    </message>
    <message>
        <source>Time of the last search</source>
        <translation>Durada de l&apos;última cerca</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Trobades:</translation>
    </message>
    <message>
        <source>Words the last search found</source>
        <translation>Paraules que ha trobat l&apos;última cerca</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra d&apos;estat</translation>
    </message>
    <message>
        <source>Dictionary:</source>
        <translation>Diccionari:</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Diccionari</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Paraula</translation>
    </message>
    <message>
        <source>Dictionary: Type in word</source>
        <translation>Diccionari: escriviu una paraula</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Afegeix</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Afegeix</translation>
    </message>
    <message>
        <source>Dictionary: Add a new word</source>
        <translation>Diccionari: afegeix una paraula</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Treu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Treu</translation>
    </message>
    <message>
        <source>Dictionary: Delete a word</source>
        <translation>Diccionari: treu una paraula</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <translation>&amp;Tauler</translation>
    </message>
    <message>
        <source>Tile &amp;Set</source>
        <translation>&amp;Joc de fitxes</translation>
    </message>
</context>
<context>
    <name>TForm1Texts</name>
    <message>
        <source>Time: %1 (m.) %2 (s.) %3 (ms.)</source>
        <translation>Temps: %1 (min) %2 (s) %3 (ms)</translation>
    </message>
    <message>
        <source>Matches: %1 Perfect: %2</source>
        <translation>Resultats: %1 Perfectes: %2</translation>
    </message>
    <message numerus="yes">
        <source>Found: %1 matches.</source>
        <translation>
            <numerusform>Trobada: %1 paraula.</numerusform>
            <numerusform>Trobades: %1 paraules.</numerusform>
        </translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punts: %1</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Cercant...</translation>
    </message>
    <message>
        <source>Dictionary|Open|Save|SaveAs|Exit</source>
        <translation>Diccionari|Obre|Desa|Desa com a|Surt</translation>
    </message>
    <message>
        <source>Edit|Copy|Cut|Paste</source>
        <translation>Edita|Copia|Retalla|Enganxa</translation>
    </message>
    <message>
        <source>Tools|Always On Top</source>
        <translation>Eines|Sempre visible</translation>
    </message>
    <message>
        <source>Help|About the program</source>
        <translation>Ajuda|Quant al programa</translation>
    </message>
    <message>
        <source>Enter Rack letters. # = blank</source>
        <translation>Escriviu les fitxes del faristol. # = escarràs</translation>
    </message>
    <message>
        <source>Pattern: Use period for rack letters</source>
        <translation>Patró: un punt per cada fitxa del faristol</translation>
    </message>
    <message>
        <source>Matches found. Right click for sorting</source>
        <translation>Paraules trobades. Clic dret per ordenar</translation>
    </message>
    <message>
        <source>Dictionary: Type in word</source>
        <translation>Diccionari: escriviu una paraula</translation>
    </message>
    <message>
        <source>Dictionary: Add a new word</source>
        <translation>Diccionari: afegeix una paraula</translation>
    </message>
    <message>
        <source>Dictionary: Delete a word</source>
        <translation>Diccionari: treu una paraula</translation>
    </message>
    <message>
        <source>Closing application</source>
        <translation>Tancant el programa</translation>
    </message>
    <message numerus="yes">
        <source>Dictionary size: %1 bytes</source>
        <translation>
            <numerusform>Mida del diccionari: %1 byte</numerusform>
            <numerusform>Mida del diccionari: %1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Number of words (est!): %1</source>
        <translation>Nombre de paraules (aprox.): %1</translation>
    </message>
    <message>
        <source>Loc.:%1</source>
        <translation>Ubic.:%1</translation>
    </message>
    <message>
        <source>Do you want to add %1?</source>
        <translation>Voleu afegir %1?</translation>
    </message>
    <message>
        <source>Do you want to delete %1?</source>
        <translation>Voleu treure %1?</translation>
    </message>
    <message>
        <source>Word %1 already in dictionary</source>
        <translation>La paraula %1 ja és al diccionari</translation>
    </message>
    <message>
        <source>Word %1 not added</source>
        <translation>La paraula %1 no s&apos;ha afegit</translation>
    </message>
    <message>
        <source>Word %1 not deleted</source>
        <translation>La paraula %1 no s&apos;ha tret</translation>
    </message>
    <message>
        <source>Word %1 added. Invoking sort!</source>
        <translation>Paraula %1 afegida. Ordenant!</translation>
    </message>
    <message>
        <source>Word %1 deleted. Invoking Sort!</source>
        <translation>Paraula %1 treta. Ordenant!</translation>
    </message>
    <message>
        <source>Sorting Ready!</source>
        <translation>Ordenació llesta!</translation>
    </message>
    <message>
        <source>Sorting finished!</source>
        <translation>Ordenació acabada!</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Ordenant...</translation>
    </message>
    <message>
        <source>Loading dictionary... %1%</source>
        <translation>Carregant el diccionari... %1%</translation>
    </message>
    <message>
        <source>Sorting dictionary... %1%</source>
        <translation>Ordenant el diccionari... %1%</translation>
    </message>
    <message>
        <source>Save changes to dictionary?</source>
        <translation>Voleu desar els canvis del diccionari?</translation>
    </message>
    <message>
        <source>Save current changes to dictionary&gt;</source>
        <translation>Voleu desar els canvis actuals del diccionari?</translation>
    </message>
    <message>
        <source>Open a dictionary file</source>
        <translation>Obre un fitxer de diccionari</translation>
    </message>
    <message>
        <source>Save dictionary as...</source>
        <translation>Desa el diccionari com a...</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|ASCII files (*.asc)|*.asc|All files (*.*)|*.*</source>
        <translation>Fitxers de text (*.txt)|*.txt|Fitxers ASCII (*.asc)|*.asc|Tots els fitxers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Tiles: %1</source>
        <translation>Fitxes: %1</translation>
    </message>
    <message>
        <source>Open a tile set</source>
        <translation>Obre un joc de fitxes</translation>
    </message>
    <message>
        <source>Tile sets (*.tiles)|*.tiles|All files (*.*)|*.*</source>
        <translation>Jocs de fitxes (*.tiles)|*.tiles|Tots els fitxers (*.*)|*.*</translation>
    </message>
    <message>
        <source>There aren&apos;t that much matches to refine, do you still want to start the wizard?</source>
        <translation>Hi ha poques paraules per refinar. Voleu obrir l&apos;assistent igualment?</translation>
    </message>
    <message>
        <source>Preparing word list... %1%</source>
        <translation>Preparant la llista de paraules... %1%</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About:</source>
        <translation>Quant a:</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Quant a Quorvel</translation>
    </message>
    <message>
        <source>Icon frame</source>
        <translation>Marc de la icona</translation>
    </message>
    <message>
        <source>Quorvel icon</source>
        <translation>Icona de Quorvel</translation>
    </message>
    <message>
        <source>Quorvel %1</source>
        <translation>Quorvel %1</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crèdits</translation>
    </message>
    <message>
        <source>Another silly useless and
completely inefficient
Written by the Quorvel developers
Copyright (c) 2026 the Quorvel developers</source>
        <translation>Un altre programa ximple, inútil
i del tot ineficient
Escrit per l&apos;equip de Quorvel
Copyright (c) 2026 l&apos;equip de Quorvel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;D&apos;acord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Refine Wizard</source>
        <translation>Assistent de refinament</translation>
    </message>
    <message>
        <source>Refine Wizard picture</source>
        <translation>Imatge de l&apos;assistent de refinament</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvinguda</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Benvingut!</translation>
    </message>
    <message>
        <source>This Wizard will help you refining the found matches.

Press Next to continue...</source>
        <translation>Aquest assistent refina les paraules trobades.

Premeu Següent per continuar...</translation>
    </message>
    <message>
        <source>Choose Method</source>
        <translation>Trieu el mètode</translation>
    </message>
    <message>
        <source>Look for &amp;highest points</source>
        <translation>Més &amp;punts</translation>
    </message>
    <message>
        <source>Look for highest points</source>
        <translation>Més punts</translation>
    </message>
    <message>
        <source>Look for &amp;longest word</source>
        <translation>Paraula més &amp;llarga</translation>
    </message>
    <message>
        <source>Look for longest word</source>
        <translation>Paraula més llarga</translation>
    </message>
    <message>
        <source>Look for word with length &amp;of</source>
        <translation>Paraules de &amp;mida</translation>
    </message>
    <message>
        <source>Look for word with length of</source>
        <translation>Paraules de mida</translation>
    </message>
    <message>
        <source>Word length</source>
        <translation>Mida de la paraula</translation>
    </message>
    <message>
        <source>Look &amp;for word </source>
        <translation>Pa&amp;raula </translation>
    </message>
    <message>
        <source>Look for word</source>
        <translation>Paraula</translation>
    </message>
    <message>
        <source>Where the letters stand</source>
        <translation>On són les lletres</translation>
    </message>
    <message>
        <source>starting with</source>
        <translation>comença per</translation>
    </message>
    <message>
        <source>with</source>
        <translation>conté</translation>
    </message>
    <message>
        <source>ending with</source>
        <translation>acaba en</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lletres</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selecció</translation>
    </message>
    <message>
        <source>If you want to clear the selection list, click
the box below.
You may also want to refine your search
on the Selection instead of the found matches!</source>
        <translation>Si voleu buidar la llista de selecció, marqueu
la casella de sota.
També podeu refinar la cerca
en la selecció en lloc de les paraules trobades.</translation>
    </message>
    <message>
        <source>&amp;Always clear Selection</source>
        <translation>&amp;Buida sempre la selecció</translation>
    </message>
    <message>
        <source>Always clear Selection</source>
        <translation>Buida sempre la selecció</translation>
    </message>
    <message>
        <source>&amp;Refine my Selection list</source>
        <translation>&amp;Refina la meva selecció</translation>
    </message>
    <message>
        <source>Refine my Selection list</source>
        <translation>Refina la meva selecció</translation>
    </message>
    <message>
        <source>Do you want to refine your match again?</source>
        <translation>Voleu refinar una altra vegada?</translation>
    </message>
</context>
<context>
    <name>qv::Dialogs</name>
    <message>
        <source>Unexpected failure</source>
        <translation>Error inesperat</translation>
    </message>
</context>
<context>
    <name>qv::HelpViewer</name>
    <message>
        <source>Cannot open help file %1</source>
        <translation>No es pot obrir el fitxer d&apos;ajuda %1</translation>
    </message>
    <message>
        <source>%1 holds no help topic</source>
        <translation>%1 no conté cap tema d&apos;ajuda</translation>
    </message>
    <message>
        <source>Help topic %1 is not in %2</source>
        <translation>El tema d&apos;ajuda %1 no és a %2</translation>
    </message>
    <message>
        <source>Quorvel Help</source>
        <translation>Ajuda de Quorvel</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contingut</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contingut</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Enrere</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Tema d&apos;ajuda</translation>
    </message>
    <message>
        <source>Help context %1 is not in %2</source>
        <translation>El context d&apos;ajuda %1 no és a %2</translation>
    </message>
    <message>
        <source>Quorvel Help: %1</source>
        <translation>Ajuda de Quorvel: %1</translation>
    </message>
</context>
<context>
    <name>qv::StatusPanels</name>
    <message>
        <source>Activity</source>
        <translation>Activitat</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estat</translation>
    </message>
</context>
<context>
    <name>qv::Wizard</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Enrere</translation>
    </message>
    <message>
        <source>Ne&amp;xt &gt;</source>
        <translation>&amp;Següent &gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tanca</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Acaba</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Següent</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Acaba</translation>
    </message>
</context>
</TS>
