<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TBoardTexts</name>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Sal&amp;va con nome...</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Disposizione</translation>
    </message>
    <message>
        <source>&amp;Classic 15 x 15</source>
        <translation>&amp;Classico 15 x 15</translation>
    </message>
    <message>
        <source>&amp;Large 21 x 21</source>
        <translation>&amp;Grande 21 x 21</translation>
    </message>
    <message>
        <source>Layout &amp;file...</source>
        <translation>&amp;File di disposizione...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Turn direction</source>
        <translation>&amp;Cambia direzione</translation>
    </message>
    <message>
        <source>&amp;Plays</source>
        <translation>&amp;Giocate</translation>
    </message>
    <message>
        <source>&amp;Find plays</source>
        <translation>&amp;Cerca giocate</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Gioca</translation>
    </message>
    <message>
        <source>&amp;Rack:</source>
        <translation>&amp;Leggio:</translation>
    </message>
    <message>
        <source>Find plays</source>
        <translation>Cerca giocate</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Giocate</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Resto</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>double word</source>
        <translation>parola doppia</translation>
    </message>
    <message>
        <source>triple word</source>
        <translation>parola tripla</translation>
    </message>
    <message>
        <source>word times %1</source>
        <translation>parola per %1</translation>
    </message>
    <message>
        <source>double letter</source>
        <translation>lettera doppia</translation>
    </message>
    <message>
        <source>triple letter</source>
        <translation>lettera tripla</translation>
    </message>
    <message>
        <source>letter times %1</source>
        <translation>lettera per %1</translation>
    </message>
    <message>
        <source>start</source>
        <translation>partenza</translation>
    </message>
    <message>
        <source>%1, start</source>
        <translation>%1, partenza</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vuota</translation>
    </message>
    <message>
        <source>%1, %2, empty</source>
        <translation>%1, %2, vuota</translation>
    </message>
    <message>
        <source>%1, blank %2, 0 points</source>
        <translation>%1, jolly %2, 0 punti</translation>
    </message>
    <message>
        <source>%1, %2, 1 point</source>
        <translation>%1, %2, 1 punto</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2, %3 points</source>
        <translation>
            <numerusform>%1, %2, %3 punto</numerusform>
            <numerusform>%1, %2, %3 punti</numerusform>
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
        <translation>orizzontale</translation>
    </message>
    <message>
        <source>down</source>
        <translation>verticale</translation>
    </message>
    <message>
        <source>Type tiles (lower case: a blank; Space ends a tile), typing %1</source>
        <translation>Scrivi le tessere (minuscola: un jolly; Spazio chiude una tessera), direzione %1</translation>
    </message>
    <message>
        <source>Finding plays...</source>
        <translation>Ricerca delle giocate...</translation>
    </message>
    <message>
        <source>Sorting plays...</source>
        <translation>Ordinamento delle giocate...</translation>
    </message>
    <message>
        <source>Preparing word list... %1%</source>
        <translation>Preparazione elenco di parole... %1%</translation>
    </message>
    <message>
        <source>1 play found in %1 ms</source>
        <translation>1 giocata trovata in %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays found in %2 ms</source>
        <translation>
            <numerusform>%1 giocata trovata in %2 ms</numerusform>
            <numerusform>%1 giocate trovate in %2 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 plays shown (the best), found in %3 ms</source>
        <translation>
            <numerusform>%1 giocate mostrate su %2 (le migliori), trovate in %3 ms</numerusform>
            <numerusform>%1 giocate mostrate su %2 (le migliori), trovate in %3 ms</numerusform>
        </translation>
    </message>
    <message>
        <source>No play found</source>
        <translation>Nessuna giocata trovata</translation>
    </message>
    <message>
        <source>Not enough memory for this search</source>
        <translation>Memoria insufficiente per questa ricerca</translation>
    </message>
    <message>
        <source>Played %1 %2 for %3</source>
        <translation>Giocato %1 %2 per %3</translation>
    </message>
    <message>
        <source>The word list or tile set changed: find the plays again</source>
        <translation>Il dizionario o il set di tessere è cambiato: cerca di nuovo le giocate</translation>
    </message>
    <message>
        <source>The tile set %1 lacks a tile of this board: the board is kept, plays are not searched</source>
        <translation>Al set di tessere %1 manca una tessera di questo tabellone: il tabellone resta, le giocate non vengono cercate</translation>
    </message>
    <message>
        <source>No tile of this set</source>
        <translation>Nessuna tessera di questo set</translation>
    </message>
    <message>
        <source>Clear the board?</source>
        <translation>Svuotare il tabellone?</translation>
    </message>
    <message>
        <source>A board of another size starts empty. Change the layout?</source>
        <translation>Un tabellone di un&apos;altra misura parte vuoto. Cambiare la disposizione?</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>Apri posizione</translation>
    </message>
    <message>
        <source>Save position as</source>
        <translation>Salva posizione con nome</translation>
    </message>
    <message>
        <source>Positions (*.cgp)|*.cgp|All files (*)|*</source>
        <translation>Posizioni (*.cgp)|*.cgp|Tutti i file (*)|*</translation>
    </message>
    <message>
        <source>Open board layout</source>
        <translation>Apri disposizione del tabellone</translation>
    </message>
    <message>
        <source>Board layouts (*.board)|*.board|All files (*)|*</source>
        <translation>Disposizioni del tabellone (*.board)|*.board|Tutti i file (*)|*</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Impossibile creare il file %1.</translation>
    </message>
    <message>
        <source>%1 - Board</source>
        <translation>%1 - Tabellone</translation>
    </message>
    <message>
        <source>The board is cleared</source>
        <translation>Il tabellone è vuoto</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Aperto %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Salvato come %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annullato: %1</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Ripristinato</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Ripristinato: %1</translation>
    </message>
    <message>
        <source>1 tile taken off at %1</source>
        <translation>1 tessera tolta in %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles taken off from %1</source>
        <translation>
            <numerusform>%n tessera tolta da %1</numerusform>
            <numerusform>%n tessere tolte da %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile placed at %1</source>
        <translation>1 tessera posata in %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles placed from %1</source>
        <translation>
            <numerusform>%n tessera posata da %1</numerusform>
            <numerusform>%n tessere posate da %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the rack is empty</source>
        <translation>il leggio è vuoto</translation>
    </message>
    <message>
        <source>the rack is %1</source>
        <translation>il leggio è %1</translation>
    </message>
    <message>
        <source>The rack changed: press Enter to find its plays</source>
        <translation>Il leggio è cambiato: premere Invio per trovarne le mosse</translation>
    </message>
    <message numerus="yes">
        <source>A rack holds %n tiles</source>
        <translation>
            <numerusform>Un leggio contiene %n tessera</numerusform>
            <numerusform>Un leggio contiene %n tessere</numerusform>
        </translation>
    </message>
    <message>
        <source>The rack holds a letter that is no tile of this set</source>
        <translation>Il leggio contiene una lettera che non è una tessera di questo set</translation>
    </message>
    <message>
        <source>Type your rack</source>
        <translation>Scrivete il vostro leggio</translation>
    </message>
    <message>
        <source>Board menu</source>
        <translation>Menu del tabellone</translation>
    </message>
    <message>
        <source>&amp;Sort by</source>
        <translation>&amp;Ordina per</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Punti</translation>
    </message>
    <message>
        <source>&amp;Position</source>
        <translation>P&amp;osizione</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>P&amp;arola</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Resto</translation>
    </message>
    <message>
        <source>Re&amp;verse order</source>
        <translation>Ordine &amp;inverso</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>G&amp;uida</translation>
    </message>
    <message>
        <source>&amp;Board window</source>
        <translation>&amp;Finestra del tabellone</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>F&amp;ilter plays</source>
        <translation>&amp;Filtra giocate</translation>
    </message>
    <message>
        <source>Show all &amp;blank choices</source>
        <translation>Mostra tutti i &amp;jolly</translation>
    </message>
    <message>
        <source>&amp;Words column</source>
        <translation>Colonna &amp;Parole</translation>
    </message>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Parola:</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>contiene</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>inizia con</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>finisce con</translation>
    </message>
    <message>
        <source>Tiles of the word</source>
        <translation>Tessere della parola</translation>
    </message>
    <message>
        <source>Len&amp;gth:</source>
        <translation>Lu&amp;nghezza:</translation>
    </message>
    <message>
        <source>any</source>
        <translation>qualsiasi</translation>
    </message>
    <message>
        <source>&amp;Through:</source>
        <translation>&amp;Attraverso:</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;Selezionata</translation>
    </message>
    <message>
        <source>Plays through the square selected on the board</source>
        <translation>Giocate che passano per la casella selezionata sul tabellone</translation>
    </message>
    <message>
        <source>&amp;Uses:</source>
        <translation>&amp;Con la tessera:</translation>
    </message>
    <message>
        <source>&amp;Bingos only</source>
        <translation>Solo &amp;bingo</translation>
    </message>
    <message>
        <source>%1 (%2 ways)</source>
        <translation>%1 (%2 modi)</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>jolly</translation>
    </message>
    <message>
        <source>nothing left</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 punto</numerusform>
            <numerusform>%1 punti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 %3, %4, leave %5</source>
        <translation>%1, %2 %3, %4, resto %5</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 blank choices</source>
        <translation>
            <numerusform>%1, %2 scelta di jolly</numerusform>
            <numerusform>%1, %2 scelte di jolly</numerusform>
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
        <translation>%1, premio %2</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4: %5; leave %6</source>
        <translation>%1, %2 %3, %4: %5; resto %6</translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 blank choices</source>
        <translation>
            <numerusform>%1; %2 scelta di jolly</numerusform>
            <numerusform>%1; %2 scelte di jolly</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a play to see how it scores</source>
        <translation>Scegliete una giocata per vederne il punteggio</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays, %2 distinct, found in %3 ms</source>
        <translation>
            <numerusform>%1 giocata, %2 distinte, trovate in %3 ms</numerusform>
            <numerusform>%1 giocate, %2 distinte, trovate in %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 plays shown, every blank choice</source>
        <translation>
            <numerusform>%1 di %2 giocata, ogni scelta di jolly</numerusform>
            <numerusform>%1 di %2 giocate, ogni scelta di jolly</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 shown of %2 plays, %3 distinct</source>
        <translation>
            <numerusform>%1 mostrate di %2 giocata, %3 distinte</numerusform>
            <numerusform>%1 mostrate di %2 giocate, %3 distinte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is no tile of this set</source>
        <translation>%1 non è una tessera di questo set</translation>
    </message>
    <message>
        <source>%1 is no square of this board</source>
        <translation>%1 non è una casella di questo tabellone</translation>
    </message>
    <message>
        <source>The position of the last session is back</source>
        <translation>È tornata la posizione dell&apos;ultima sessione</translation>
    </message>
    <message>
        <source>The last session&apos;s position could not be read: %1</source>
        <translation>Non è stato possibile leggere la posizione dell&apos;ultima sessione: %1</translation>
    </message>
    <message>
        <source>%1, blank %2, placed by this play</source>
        <translation>%1, jolly %2, posato da questa giocata</translation>
    </message>
    <message>
        <source>%1, %2, placed by this play</source>
        <translation>%1, %2, posato da questa giocata</translation>
    </message>
    <message>
        <source>Ran&amp;k by</source>
        <translation>Clas&amp;sifica per</translation>
    </message>
    <message>
        <source>&amp;Equity</source>
        <translation>&amp;Equità</translation>
    </message>
    <message>
        <source>E&amp;quity</source>
        <translation>&amp;Equità</translation>
    </message>
    <message>
        <source>Exchanged: the rack keeps %1</source>
        <translation>Cambio fatto: il leggio tiene %1</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passato</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Equità</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>exchange</source>
        <translation>cambio</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passo</translation>
    </message>
    <message>
        <source>exchange %1, 0 points, leave %2</source>
        <translation>cambio %1, 0 punti, resto %2</translation>
    </message>
    <message>
        <source>pass, 0 points, leave %1</source>
        <translation>passo, 0 punti, resto %1</translation>
    </message>
    <message>
        <source>%1; equity %2</source>
        <translation>%1; equità %2</translation>
    </message>
    <message>
        <source>Unseen tiles</source>
        <translation>Tessere non viste</translation>
    </message>
    <message>
        <source>%1 unseen: %2 vowels, %3 consonants, 1 blank; %4 in the bag</source>
        <translation>%1 non viste: %2 vocali, %3 consonanti, 1 jolly; %4 nel sacchetto</translation>
    </message>
    <message numerus="yes">
        <source>%1 unseen: %2 vowels, %3 consonants, %4 blanks; %5 in the bag</source>
        <translation>
            <numerusform>%1 non viste: %2 vocali, %3 consonanti, %4 jolly; %5 nel sacchetto</numerusform>
            <numerusform>%1 non viste: %2 vocali, %3 consonanti, %4 jolly; %5 nel sacchetto</numerusform>
        </translation>
    </message>
    <message>
        <source>More tiles than the bag holds: %1</source>
        <translation>Più tessere di quante ne contenga il sacchetto: %1</translation>
    </message>
    <message>
        <source>This tile set gives no tile counts: no unseen tiles, no exchanges</source>
        <translation>Questo set non dà il numero di tessere: niente tessere non viste né cambi</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>Copy p&amp;osition</source>
        <translation>Copia &amp;posizione</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>The play is copied</source>
        <translation>La giocata è copiata</translation>
    </message>
    <message>
        <source>The position is copied</source>
        <translation>La posizione è copiata</translation>
    </message>
    <message>
        <source>The position is pasted</source>
        <translation>La posizione è incollata</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>The clipboard holds no text</source>
        <translation>Gli appunti non contengono testo</translation>
    </message>
    <message>
        <source>%1 %2 (the bag has %3)</source>
        <translation>%1 %2 (il sacchetto ne ha %3)</translation>
    </message>
    <message>
        <source>1 blank (the bag has %1)</source>
        <translation>1 jolly (il sacchetto ne ha %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 blanks (the bag has %2)</source>
        <translation>
            <numerusform>%1 jolly (il sacchetto ne ha %2)</numerusform>
            <numerusform>%1 jolly (il sacchetto ne ha %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. A blank on the board is written in lower case.</source>
        <translation>%1. Un jolly sul tabellone si scrive in minuscolo.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Searching...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Refine Wizard</source>
        <translation>Procedura di affinamento</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>Tile Set</source>
        <translation>Set di tessere</translation>
    </message>
    <message>
        <source>Open tile set…</source>
        <translation>Apri set di tessere…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Ordina A-Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Ordina Z-A</translation>
    </message>
    <message>
        <source>Sort Length Asc.</source>
        <translation>Ordina per lunghezza cresc.</translation>
    </message>
    <message>
        <source>Sort Length Desc.</source>
        <translation>Ordina per lunghezza decresc.</translation>
    </message>
    <message>
        <source>Sort Word count Asc.</source>
        <translation>Ordina per numero di parole cresc.</translation>
    </message>
    <message>
        <source>Sort Word count Desc.</source>
        <translation>Ordina per numero di parole decresc.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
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
        <translation>Leggio:</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Leggio</translation>
    </message>
    <message>
        <source>Rack: Use # for blanks</source>
        <translation>Leggio: # per un jolly</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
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
        <translation>Avvia la ricerca</translation>
    </message>
    <message>
        <source>Find words in &amp;Rack</source>
        <translation>Parole dal &amp;leggio</translation>
    </message>
    <message>
        <source>Find words in Rack</source>
        <translation>Parole dal leggio</translation>
    </message>
    <message>
        <source>Finds only words from letters in the Rack</source>
        <translation>Solo parole formate con le tessere del leggio</translation>
    </message>
    <message>
        <source>Find &amp;all words with Rack</source>
        <translation>Parole con &amp;tutto il leggio</translation>
    </message>
    <message>
        <source>Find all words with Rack</source>
        <translation>Parole con tutto il leggio</translation>
    </message>
    <message>
        <source>Find all words having all letters in the Rack</source>
        <translation>Parole che contengono tutte le tessere del leggio</translation>
    </message>
    <message>
        <source>Find words in Pattern:</source>
        <translation>Parole con lo schema:</translation>
    </message>
    <message>
        <source>Find words in Pattern</source>
        <translation>Parole con lo schema</translation>
    </message>
    <message>
        <source>Find words by using patterns</source>
        <translation>Cerca parole con uno schema</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Pattern: Use period for rack letters</source>
        <translation>Schema: un punto per tessera del leggio</translation>
    </message>
    <message>
        <source>(use  . for unknown letters. example: ST.R.)</source>
        <translation>(. per le lettere ignote; esempio: ST.R.)</translation>
    </message>
    <message>
        <source>The tile set the words are played with</source>
        <translation>Il set di tessere con cui si gioca</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Risultati:</translation>
    </message>
    <message>
        <source>Matches found. Right click for sorting</source>
        <translation>Parole trovate. Clic destro per ordinare</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Points of the selected word</source>
        <translation>Punti della parola scelta</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Selezione:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Perfect matches</source>
        <translation>Parole con tutte le tessere</translation>
    </message>
    <message>
        <source>&amp;Refine Wizard</source>
        <translation>&amp;Raffina i risultati</translation>
    </message>
    <message>
        <source>Start Refine Wizard</source>
        <translation>Apri la procedura di affinamento</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Statistiche:</translation>
    </message>
    <message>
        <source>Dictionary size:</source>
        <translation>Dimensione del dizionario:</translation>
    </message>
    <message>
        <source>Size of the dictionary file</source>
        <translation>Dimensione del file del dizionario</translation>
    </message>
    <message>
        <source>Dictionary words:</source>
        <translation>Parole del dizionario:</translation>
    </message>
    <message>
        <source>Number of words in the dictionary</source>
        <translation>Numero di parole del dizionario</translation>
    </message>
    <message>
        <source>Loc.:</source>
        <translation>Pos.:</translation>
    </message>
    <message>
        <source>Location of the dictionary</source>
        <translation>Posizione del dizionario</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Time of the last search</source>
        <translation>Durata dell&apos;ultima ricerca</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Trovate:</translation>
    </message>
    <message>
        <source>Words the last search found</source>
        <translation>Parole trovate dall&apos;ultima ricerca</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>Dictionary:</source>
        <translation>Dizionario:</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dizionario</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Dictionary: Type in word</source>
        <translation>Dizionario: scrivi una parola</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Dictionary: Add a new word</source>
        <translation>Dizionario: aggiungi una parola</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Togli</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>Dictionary: Delete a word</source>
        <translation>Dizionario: togli una parola</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <translation>&amp;Tabellone</translation>
    </message>
    <message>
        <source>Tile &amp;Set</source>
        <translation>&amp;Set di tessere</translation>
    </message>
</context>
<context>
    <name>TForm1Texts</name>
    <message>
        <source>Time: %1 (m.) %2 (s.) %3 (ms.)</source>
        <translation>Tempo: %1 (min) %2 (s) %3 (ms)</translation>
    </message>
    <message>
        <source>Matches: %1 Perfect: %2</source>
        <translation>Risultati: %1 Perfetti: %2</translation>
    </message>
    <message numerus="yes">
        <source>Found: %1 matches.</source>
        <translation>
            <numerusform>Trovata: %1 parola.</numerusform>
            <numerusform>Trovate: %1 parole.</numerusform>
        </translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>Dictionary|Open|Save|SaveAs|Exit</source>
        <translation>Dizionario|Apri|Salva|Salva con nome|Esci</translation>
    </message>
    <message>
        <source>Edit|Copy|Cut|Paste</source>
        <translation>Modifica|Copia|Taglia|Incolla</translation>
    </message>
    <message>
        <source>Tools|Always On Top</source>
        <translation>Strumenti|Sempre in primo piano</translation>
    </message>
    <message>
        <source>Help|About the program</source>
        <translation>Guida|Informazioni sul programma</translation>
    </message>
    <message>
        <source>Enter Rack letters. # = blank</source>
        <translation>Scrivi le tessere del leggio. # = jolly</translation>
    </message>
    <message>
        <source>Pattern: Use period for rack letters</source>
        <translation>Schema: un punto per tessera del leggio</translation>
    </message>
    <message>
        <source>Matches found. Right click for sorting</source>
        <translation>Parole trovate. Clic destro per ordinare</translation>
    </message>
    <message>
        <source>Dictionary: Type in word</source>
        <translation>Dizionario: scrivi una parola</translation>
    </message>
    <message>
        <source>Dictionary: Add a new word</source>
        <translation>Dizionario: aggiungi una parola</translation>
    </message>
    <message>
        <source>Dictionary: Delete a word</source>
        <translation>Dizionario: togli una parola</translation>
    </message>
    <message>
        <source>Closing application</source>
        <translation>Chiusura del programma</translation>
    </message>
    <message numerus="yes">
        <source>Dictionary size: %1 bytes</source>
        <translation>
            <numerusform>Dimensione del dizionario: %1 byte</numerusform>
            <numerusform>Dimensione del dizionario: %1 byte</numerusform>
        </translation>
    </message>
    <message>
        <source>Number of words (est!): %1</source>
        <translation>Numero di parole (circa): %1</translation>
    </message>
    <message>
        <source>Loc.:%1</source>
        <translation>Pos.:%1</translation>
    </message>
    <message>
        <source>Do you want to add %1?</source>
        <translation>Vuoi aggiungere %1?</translation>
    </message>
    <message>
        <source>Do you want to delete %1?</source>
        <translation>Vuoi togliere %1?</translation>
    </message>
    <message>
        <source>Word %1 already in dictionary</source>
        <translation>La parola %1 è già nel dizionario</translation>
    </message>
    <message>
        <source>Word %1 not added</source>
        <translation>La parola %1 non è stata aggiunta</translation>
    </message>
    <message>
        <source>Word %1 not deleted</source>
        <translation>La parola %1 non è stata tolta</translation>
    </message>
    <message>
        <source>Word %1 added. Invoking sort!</source>
        <translation>Parola %1 aggiunta. Ordinamento!</translation>
    </message>
    <message>
        <source>Word %1 deleted. Invoking Sort!</source>
        <translation>Parola %1 tolta. Ordinamento!</translation>
    </message>
    <message>
        <source>Sorting Ready!</source>
        <translation>Ordinamento pronto!</translation>
    </message>
    <message>
        <source>Sorting finished!</source>
        <translation>Ordinamento finito!</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Ordino...</translation>
    </message>
    <message>
        <source>Loading dictionary... %1%</source>
        <translation>Caricamento dizionario... %1%</translation>
    </message>
    <message>
        <source>Sorting dictionary... %1%</source>
        <translation>Ordinamento dizionario... %1%</translation>
    </message>
    <message>
        <source>Save changes to dictionary?</source>
        <translation>Salvare le modifiche al dizionario?</translation>
    </message>
    <message>
        <source>Save current changes to dictionary&gt;</source>
        <translation>Salvare le modifiche attuali al dizionario?</translation>
    </message>
    <message>
        <source>Open a dictionary file</source>
        <translation>Apri un file di dizionario</translation>
    </message>
    <message>
        <source>Save dictionary as...</source>
        <translation>Salva dizionario con nome...</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|ASCII files (*.asc)|*.asc|All files (*.*)|*.*</source>
        <translation>File di testo (*.txt)|*.txt|File ASCII (*.asc)|*.asc|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Tiles: %1</source>
        <translation>Tessere: %1</translation>
    </message>
    <message>
        <source>Open a tile set</source>
        <translation>Apri un set di tessere</translation>
    </message>
    <message>
        <source>Tile sets (*.tiles)|*.tiles|All files (*.*)|*.*</source>
        <translation>Set di tessere (*.tiles)|*.tiles|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>There aren&apos;t that much matches to refine, do you still want to start the wizard?</source>
        <translation>Ci sono poche parole da affinare. Avviare comunque la procedura?</translation>
    </message>
    <message>
        <source>Preparing word list... %1%</source>
        <translation>Preparazione elenco di parole... %1%</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About:</source>
        <translation>Informazioni:</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Informazioni su Quorvel</translation>
    </message>
    <message>
        <source>Icon frame</source>
        <translation>Cornice dell&apos;icona</translation>
    </message>
    <message>
        <source>Quorvel icon</source>
        <translation>Icona di Quorvel</translation>
    </message>
    <message>
        <source>Quorvel %1</source>
        <translation>Quorvel %1</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Another silly useless and
completely inefficient
Written by the Quorvel developers
Copyright (c) 2026 the Quorvel developers</source>
        <translation>Un altro programma sciocco, inutile
e del tutto inefficiente
Scritto dagli sviluppatori di Quorvel
Copyright (c) 2026 gli sviluppatori di Quorvel</translation>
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
        <translation>Procedura di affinamento</translation>
    </message>
    <message>
        <source>Refine Wizard picture</source>
        <translation>Immagine della procedura di affinamento</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Benvenuto!</translation>
    </message>
    <message>
        <source>This Wizard will help you refining the found matches.

Press Next to continue...</source>
        <translation>Questa procedura ti aiuta ad affinare le parole trovate.

Premi Avanti per continuare...</translation>
    </message>
    <message>
        <source>Choose Method</source>
        <translation>Scegli il metodo</translation>
    </message>
    <message>
        <source>Look for &amp;highest points</source>
        <translation>Più &amp;punti</translation>
    </message>
    <message>
        <source>Look for highest points</source>
        <translation>Più punti</translation>
    </message>
    <message>
        <source>Look for &amp;longest word</source>
        <translation>Parola più &amp;lunga</translation>
    </message>
    <message>
        <source>Look for longest word</source>
        <translation>Parola più lunga</translation>
    </message>
    <message>
        <source>Look for word with length &amp;of</source>
        <translation>Parole &amp;di lunghezza</translation>
    </message>
    <message>
        <source>Look for word with length of</source>
        <translation>Parole di lunghezza</translation>
    </message>
    <message>
        <source>Word length</source>
        <translation>Lunghezza della parola</translation>
    </message>
    <message>
        <source>Look &amp;for word </source>
        <translation>Pa&amp;role </translation>
    </message>
    <message>
        <source>Look for word</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Where the letters stand</source>
        <translation>Dove stanno le lettere</translation>
    </message>
    <message>
        <source>starting with</source>
        <translation>iniziano con</translation>
    </message>
    <message>
        <source>with</source>
        <translation>contengono</translation>
    </message>
    <message>
        <source>ending with</source>
        <translation>finiscono con</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>If you want to clear the selection list, click
the box below.
You may also want to refine your search
on the Selection instead of the found matches!</source>
        <translation>Per svuotare la lista di selezione, spunta
la casella qui sotto.
Puoi anche affinare la ricerca
sulla selezione invece che sulle parole trovate.</translation>
    </message>
    <message>
        <source>&amp;Always clear Selection</source>
        <translation>Svuota &amp;sempre la selezione</translation>
    </message>
    <message>
        <source>Always clear Selection</source>
        <translation>Svuota sempre la selezione</translation>
    </message>
    <message>
        <source>&amp;Refine my Selection list</source>
        <translation>&amp;Raffina la mia selezione</translation>
    </message>
    <message>
        <source>Refine my Selection list</source>
        <translation>Raffina la mia selezione</translation>
    </message>
    <message>
        <source>Do you want to refine your match again?</source>
        <translation>Vuoi affinare di nuovo?</translation>
    </message>
</context>
<context>
    <name>qv::Dialogs</name>
    <message>
        <source>Unexpected failure</source>
        <translation>Errore imprevisto</translation>
    </message>
</context>
<context>
    <name>qv::HelpViewer</name>
    <message>
        <source>Cannot open help file %1</source>
        <translation>Impossibile aprire il file della guida %1</translation>
    </message>
    <message>
        <source>%1 holds no help topic</source>
        <translation>%1 non contiene argomenti della guida</translation>
    </message>
    <message>
        <source>Help topic %1 is not in %2</source>
        <translation>L&apos;argomento %1 non è in %2</translation>
    </message>
    <message>
        <source>Quorvel Help</source>
        <translation>Guida di Quorvel</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Argomento della guida</translation>
    </message>
    <message>
        <source>Help context %1 is not in %2</source>
        <translation>Il contesto %1 non è in %2</translation>
    </message>
    <message>
        <source>Quorvel Help: %1</source>
        <translation>Guida di Quorvel: %1</translation>
    </message>
</context>
<context>
    <name>qv::StatusPanels</name>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>qv::Wizard</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>Ne&amp;xt &gt;</source>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fine</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
</context>
</TS>
