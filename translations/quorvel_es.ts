<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TBoardTexts</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Diseño</translation>
    </message>
    <message>
        <source>&amp;Classic 15 x 15</source>
        <translation>&amp;Clásico 15 x 15</translation>
    </message>
    <message>
        <source>&amp;Large 21 x 21</source>
        <translation>&amp;Grande 21 x 21</translation>
    </message>
    <message>
        <source>Layout &amp;file...</source>
        <translation>&amp;Archivo de diseño...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Turn direction</source>
        <translation>&amp;Cambiar dirección</translation>
    </message>
    <message>
        <source>&amp;Plays</source>
        <translation>&amp;Jugadas</translation>
    </message>
    <message>
        <source>&amp;Find plays</source>
        <translation>&amp;Buscar jugadas</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;Rack:</source>
        <translation>A&amp;tril:</translation>
    </message>
    <message>
        <source>Find plays</source>
        <translation>Buscar jugadas</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Resto</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>double word</source>
        <translation>palabra doble</translation>
    </message>
    <message>
        <source>triple word</source>
        <translation>palabra triple</translation>
    </message>
    <message>
        <source>word times %1</source>
        <translation>palabra por %1</translation>
    </message>
    <message>
        <source>double letter</source>
        <translation>letra doble</translation>
    </message>
    <message>
        <source>triple letter</source>
        <translation>letra triple</translation>
    </message>
    <message>
        <source>letter times %1</source>
        <translation>letra por %1</translation>
    </message>
    <message>
        <source>start</source>
        <translation>salida</translation>
    </message>
    <message>
        <source>%1, start</source>
        <translation>%1, salida</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vacía</translation>
    </message>
    <message>
        <source>%1, %2, empty</source>
        <translation>%1, %2, vacía</translation>
    </message>
    <message>
        <source>%1, blank %2, 0 points</source>
        <translation>%1, comodín %2, 0 puntos</translation>
    </message>
    <message>
        <source>%1, %2, 1 point</source>
        <translation>%1, %2, 1 punto</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2, %3 points</source>
        <translation>
            <numerusform>%1, %2, %3 punto</numerusform>
            <numerusform>%1, %2, %3 puntos</numerusform>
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
        <translation>horizontal</translation>
    </message>
    <message>
        <source>down</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>Type tiles (lower case: a blank; Space ends a tile), typing %1</source>
        <translation>Escriba las fichas (minúscula: un comodín; Espacio cierra una ficha), dirección %1</translation>
    </message>
    <message>
        <source>Finding plays...</source>
        <translation>Buscando jugadas...</translation>
    </message>
    <message>
        <source>Sorting plays...</source>
        <translation>Ordenando las jugadas...</translation>
    </message>
    <message>
        <source>Preparing word list... %1%</source>
        <translation>Preparando la lista de palabras... %1%</translation>
    </message>
    <message>
        <source>1 play found in %1 ms</source>
        <translation>1 jugada encontrada en %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays found in %2 ms</source>
        <translation>
            <numerusform>%1 jugada encontrada en %2 ms</numerusform>
            <numerusform>%1 jugadas encontradas en %2 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 plays shown (the best), found in %3 ms</source>
        <translation>
            <numerusform>Se muestran %1 de %2 jugada (las mejores), encontradas en %3 ms</numerusform>
            <numerusform>Se muestran %1 de %2 jugadas (las mejores), encontradas en %3 ms</numerusform>
        </translation>
    </message>
    <message>
        <source>No play found</source>
        <translation>No se encontró ninguna jugada</translation>
    </message>
    <message>
        <source>Not enough memory for this search</source>
        <translation>No hay memoria suficiente para esta búsqueda</translation>
    </message>
    <message>
        <source>Played %1 %2 for %3</source>
        <translation>Jugada %1 %2 por %3</translation>
    </message>
    <message>
        <source>The word list or tile set changed: find the plays again</source>
        <translation>El diccionario o el juego de fichas ha cambiado: busque de nuevo las jugadas</translation>
    </message>
    <message>
        <source>The tile set %1 lacks a tile of this board: the board is kept, plays are not searched</source>
        <translation>Al juego de fichas %1 le falta una ficha de este tablero: el tablero se conserva, no se buscan jugadas</translation>
    </message>
    <message>
        <source>No tile of this set</source>
        <translation>Ninguna ficha de este juego</translation>
    </message>
    <message>
        <source>Clear the board?</source>
        <translation>¿Vaciar el tablero?</translation>
    </message>
    <message>
        <source>A board of another size starts empty. Change the layout?</source>
        <translation>Un tablero de otro tamaño empieza vacío. ¿Cambiar el diseño?</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>Abrir posición</translation>
    </message>
    <message>
        <source>Save position as</source>
        <translation>Guardar posición como</translation>
    </message>
    <message>
        <source>Positions (*.cgp)|*.cgp|All files (*)|*</source>
        <translation>Posiciones (*.cgp)|*.cgp|Todos los archivos (*)|*</translation>
    </message>
    <message>
        <source>Open board layout</source>
        <translation>Abrir diseño de tablero</translation>
    </message>
    <message>
        <source>Board layouts (*.board)|*.board|All files (*)|*</source>
        <translation>Diseños de tablero (*.board)|*.board|Todos los archivos (*)|*</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>No se puede crear el archivo %1.</translation>
    </message>
    <message>
        <source>%1 - Board</source>
        <translation>%1 - Tablero</translation>
    </message>
    <message>
        <source>The board is cleared</source>
        <translation>El tablero está vacío</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Abierto %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Deshecho</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Rehecho</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>1 tile taken off at %1</source>
        <translation>1 ficha quitada en %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles taken off from %1</source>
        <translation>
            <numerusform>%n ficha quitada desde %1</numerusform>
            <numerusform>%n fichas quitadas desde %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile placed at %1</source>
        <translation>1 ficha puesta en %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles placed from %1</source>
        <translation>
            <numerusform>%n ficha puesta desde %1</numerusform>
            <numerusform>%n fichas puestas desde %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the rack is empty</source>
        <translation>el atril está vacío</translation>
    </message>
    <message>
        <source>the rack is %1</source>
        <translation>el atril es %1</translation>
    </message>
    <message>
        <source>The rack changed: press Enter to find its plays</source>
        <translation>El atril ha cambiado: pulse Intro para buscar sus jugadas</translation>
    </message>
    <message numerus="yes">
        <source>A rack holds %n tiles</source>
        <translation>
            <numerusform>Un atril tiene %n ficha</numerusform>
            <numerusform>Un atril tiene %n fichas</numerusform>
        </translation>
    </message>
    <message>
        <source>The rack holds a letter that is no tile of this set</source>
        <translation>El atril tiene una letra que no es ficha de este juego</translation>
    </message>
    <message>
        <source>Type your rack</source>
        <translation>Escriba su atril</translation>
    </message>
    <message>
        <source>Board menu</source>
        <translation>Menú del tablero</translation>
    </message>
    <message>
        <source>&amp;Sort by</source>
        <translation>&amp;Ordenar por</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Puntos</translation>
    </message>
    <message>
        <source>&amp;Position</source>
        <translation>P&amp;osición</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>P&amp;alabra</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Resto</translation>
    </message>
    <message>
        <source>Re&amp;verse order</source>
        <translation>Orden &amp;inverso</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Board window</source>
        <translation>&amp;Ventana del tablero</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>F&amp;ilter plays</source>
        <translation>&amp;Filtrar jugadas</translation>
    </message>
    <message>
        <source>Show all &amp;blank choices</source>
        <translation>Mostrar todos los &amp;comodines</translation>
    </message>
    <message>
        <source>&amp;Words column</source>
        <translation>Columna &amp;Palabras</translation>
    </message>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Palabra:</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>contiene</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>empieza por</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>termina en</translation>
    </message>
    <message>
        <source>Tiles of the word</source>
        <translation>Fichas de la palabra</translation>
    </message>
    <message>
        <source>Len&amp;gth:</source>
        <translation>&amp;Longitud:</translation>
    </message>
    <message>
        <source>any</source>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>&amp;Through:</source>
        <translation>&amp;Cruza:</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;Seleccionada</translation>
    </message>
    <message>
        <source>Plays through the square selected on the board</source>
        <translation>Jugadas que pasan por la casilla seleccionada en el tablero</translation>
    </message>
    <message>
        <source>&amp;Uses:</source>
        <translation>Usa &amp;ficha:</translation>
    </message>
    <message>
        <source>&amp;Bingos only</source>
        <translation>Solo &amp;bingos</translation>
    </message>
    <message>
        <source>%1 (%2 ways)</source>
        <translation>%1 (%2 formas)</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>comodín</translation>
    </message>
    <message>
        <source>nothing left</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 punto</numerusform>
            <numerusform>%1 puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 %3, %4, leave %5</source>
        <translation>%1, %2 %3, %4, resto %5</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 blank choices</source>
        <translation>
            <numerusform>%1, %2 opción de comodín</numerusform>
            <numerusform>%1, %2 opciones de comodín</numerusform>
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
            <numerusform>%1; %2 opción de comodín</numerusform>
            <numerusform>%1; %2 opciones de comodín</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a play to see how it scores</source>
        <translation>Elija una jugada para ver cómo puntúa</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays, %2 distinct, found in %3 ms</source>
        <translation>
            <numerusform>%1 jugada, %2 distintas, halladas en %3 ms</numerusform>
            <numerusform>%1 jugadas, %2 distintas, halladas en %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 plays shown, every blank choice</source>
        <translation>
            <numerusform>%1 de %2 jugada, cada opción de comodín</numerusform>
            <numerusform>%1 de %2 jugadas, cada opción de comodín</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 shown of %2 plays, %3 distinct</source>
        <translation>
            <numerusform>%1 mostradas de %2 jugada, %3 distintas</numerusform>
            <numerusform>%1 mostradas de %2 jugadas, %3 distintas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is no tile of this set</source>
        <translation>%1 no es ficha de este juego</translation>
    </message>
    <message>
        <source>%1 is no square of this board</source>
        <translation>%1 no es casilla de este tablero</translation>
    </message>
    <message>
        <source>The position of the last session is back</source>
        <translation>Ha vuelto la posición de la última sesión</translation>
    </message>
    <message>
        <source>The last session&apos;s position could not be read: %1</source>
        <translation>No se pudo leer la posición de la última sesión: %1</translation>
    </message>
    <message>
        <source>%1, blank %2, placed by this play</source>
        <translation>%1, comodín %2, puesto por esta jugada</translation>
    </message>
    <message>
        <source>%1, %2, placed by this play</source>
        <translation>%1, %2, puesto por esta jugada</translation>
    </message>
    <message>
        <source>Ran&amp;k by</source>
        <translation>Clasificar &amp;según</translation>
    </message>
    <message>
        <source>&amp;Equity</source>
        <translation>&amp;Equidad</translation>
    </message>
    <message>
        <source>E&amp;quity</source>
        <translation>&amp;Equidad</translation>
    </message>
    <message>
        <source>Exchanged: the rack keeps %1</source>
        <translation>Cambio hecho: el atril se queda con %1</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Pasado</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Equidad</translation>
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
        <translation>pasar</translation>
    </message>
    <message>
        <source>exchange %1, 0 points, leave %2</source>
        <translation>cambio %1, 0 puntos, resto %2</translation>
    </message>
    <message>
        <source>pass, 0 points, leave %1</source>
        <translation>pasar, 0 puntos, resto %1</translation>
    </message>
    <message>
        <source>%1; equity %2</source>
        <translation>%1; equidad %2</translation>
    </message>
    <message>
        <source>Unseen tiles</source>
        <translation>Fichas no vistas</translation>
    </message>
    <message>
        <source>%1 unseen: %2 vowels, %3 consonants, 1 blank; %4 in the bag</source>
        <translation>%1 no vistas: %2 vocales, %3 consonantes, 1 comodín; %4 en la bolsa</translation>
    </message>
    <message numerus="yes">
        <source>%1 unseen: %2 vowels, %3 consonants, %4 blanks; %5 in the bag</source>
        <translation>
            <numerusform>%1 no vistas: %2 vocales, %3 consonantes, %4 comodín; %5 en la bolsa</numerusform>
            <numerusform>%1 no vistas: %2 vocales, %3 consonantes, %4 comodines; %5 en la bolsa</numerusform>
        </translation>
    </message>
    <message>
        <source>More tiles than the bag holds: %1</source>
        <translation>Más fichas de las que tiene la bolsa: %1</translation>
    </message>
    <message>
        <source>This tile set gives no tile counts: no unseen tiles, no exchanges</source>
        <translation>Este juego no da el número de fichas: ni fichas no vistas ni cambios</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>Copy p&amp;osition</source>
        <translation>Copiar po&amp;sición</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>The play is copied</source>
        <translation>La jugada está copiada</translation>
    </message>
    <message>
        <source>The position is copied</source>
        <translation>La posición está copiada</translation>
    </message>
    <message>
        <source>The position is pasted</source>
        <translation>La posición está pegada</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>The clipboard holds no text</source>
        <translation>El portapapeles no contiene texto</translation>
    </message>
    <message>
        <source>%1 %2 (the bag has %3)</source>
        <translation>%1 %2 (la bolsa tiene %3)</translation>
    </message>
    <message>
        <source>1 blank (the bag has %1)</source>
        <translation>1 comodín (la bolsa tiene %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 blanks (the bag has %2)</source>
        <translation>
            <numerusform>%1 comodín (la bolsa tiene %2)</numerusform>
            <numerusform>%1 comodines (la bolsa tiene %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. A blank on the board is written in lower case.</source>
        <translation>%1. Un comodín en el tablero se escribe en minúscula.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Refine Wizard</source>
        <translation>Asistente de refinado</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>Siempre &amp;visible</translation>
    </message>
    <message>
        <source>Tile Set</source>
        <translation>Juego de fichas</translation>
    </message>
    <message>
        <source>Open tile set…</source>
        <translation>Abrir juego de fichas…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Ordenar A-Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Ordenar Z-A</translation>
    </message>
    <message>
        <source>Sort Length Asc.</source>
        <translation>Ordenar por longitud asc.</translation>
    </message>
    <message>
        <source>Sort Length Desc.</source>
        <translation>Ordenar por longitud desc.</translation>
    </message>
    <message>
        <source>Sort Word count Asc.</source>
        <translation>Ordenar por n.º de palabras asc.</translation>
    </message>
    <message>
        <source>Sort Word count Desc.</source>
        <translation>Ordenar por n.º de palabras desc.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Rack:</source>
        <translation>Atril:</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Atril</translation>
    </message>
    <message>
        <source>Rack: Use # for blanks</source>
        <translation>Atril: # para un comodín</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Start search</source>
        <translation>Iniciar la búsqueda</translation>
    </message>
    <message>
        <source>Find words in &amp;Rack</source>
        <translation>Palabras del a&amp;tril</translation>
    </message>
    <message>
        <source>Find words in Rack</source>
        <translation>Palabras del atril</translation>
    </message>
    <message>
        <source>Finds only words from letters in the Rack</source>
        <translation>Solo palabras formadas con las fichas del atril</translation>
    </message>
    <message>
        <source>Find &amp;all words with Rack</source>
        <translation>Palabras con t&amp;odo el atril</translation>
    </message>
    <message>
        <source>Find all words with Rack</source>
        <translation>Palabras con todo el atril</translation>
    </message>
    <message>
        <source>Find all words having all letters in the Rack</source>
        <translation>Palabras que contienen todas las fichas del atril</translation>
    </message>
    <message>
        <source>Find words in Pattern:</source>
        <translation>Palabras con el patrón:</translation>
    </message>
    <message>
        <source>Find words in Pattern</source>
        <translation>Palabras con el patrón</translation>
    </message>
    <message>
        <source>Find words by using patterns</source>
        <translation>Buscar palabras con un patrón</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Pattern: Use period for rack letters</source>
        <translation>Patrón: un punto por cada ficha del atril</translation>
    </message>
    <message>
        <source>(use  . for unknown letters. example: ST.R.)</source>
        <translation>(un . por letra desconocida; ejemplo: ST.R.)</translation>
    </message>
    <message>
        <source>The tile set the words are played with</source>
        <translation>El juego de fichas con el que se juega</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Resultados:</translation>
    </message>
    <message>
        <source>Matches found. Right click for sorting</source>
        <translation>Resultados. Clic derecho: ordenar</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Points of the selected word</source>
        <translation>Puntos de la palabra elegida</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Selección:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Perfect matches</source>
        <translation>Palabras con todas las fichas</translation>
    </message>
    <message>
        <source>&amp;Refine Wizard</source>
        <translation>&amp;Refinar lista</translation>
    </message>
    <message>
        <source>Start Refine Wizard</source>
        <translation>Abrir el asistente de refinado</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Estadísticas:</translation>
    </message>
    <message>
        <source>Dictionary size:</source>
        <translation>Tamaño del diccionario:</translation>
    </message>
    <message>
        <source>Size of the dictionary file</source>
        <translation>Tamaño del archivo del diccionario</translation>
    </message>
    <message>
        <source>Dictionary words:</source>
        <translation>Palabras del diccionario:</translation>
    </message>
    <message>
        <source>Number of words in the dictionary</source>
        <translation>Número de palabras del diccionario</translation>
    </message>
    <message>
        <source>Loc.:</source>
        <translation>Ubic.:</translation>
    </message>
    <message>
        <source>Location of the dictionary</source>
        <translation>Ubicación del diccionario</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Time of the last search</source>
        <translation>Duración de la última búsqueda</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Encontradas:</translation>
    </message>
    <message>
        <source>Words the last search found</source>
        <translation>Palabras que halló la última búsqueda</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Dictionary:</source>
        <translation>Diccionario:</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Dictionary: Type in word</source>
        <translation>Diccionario: escriba una palabra</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Dictionary: Add a new word</source>
        <translation>Diccionario: añadir una palabra</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Dictionary: Delete a word</source>
        <translation>Diccionario: borrar una palabra</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <translation>&amp;Tablero</translation>
    </message>
    <message>
        <source>Tile &amp;Set</source>
        <translation>&amp;Juego de fichas</translation>
    </message>
</context>
<context>
    <name>TForm1Texts</name>
    <message>
        <source>Time: %1 (m.) %2 (s.) %3 (ms.)</source>
        <translation>Tiempo: %1 (min) %2 (s) %3 (ms)</translation>
    </message>
    <message>
        <source>Matches: %1 Perfect: %2</source>
        <translation>Resultados: %1 Perfectos: %2</translation>
    </message>
    <message numerus="yes">
        <source>Found: %1 matches.</source>
        <translation>
            <numerusform>Encontrada: %1 palabra.</numerusform>
            <numerusform>Encontradas: %1 palabras.</numerusform>
        </translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>Dictionary|Open|Save|SaveAs|Exit</source>
        <translation>Archivo|Abrir|Guardar|Guardar como|Salir</translation>
    </message>
    <message>
        <source>Edit|Copy|Cut|Paste</source>
        <translation>Edición|Copiar|Cortar|Pegar</translation>
    </message>
    <message>
        <source>Tools|Always On Top</source>
        <translation>Herramientas|Siempre visible</translation>
    </message>
    <message>
        <source>Help|About the program</source>
        <translation>Ayuda|Acerca del programa</translation>
    </message>
    <message>
        <source>Enter Rack letters. # = blank</source>
        <translation>Escriba las fichas del atril. # = comodín</translation>
    </message>
    <message>
        <source>Pattern: Use period for rack letters</source>
        <translation>Patrón: un punto por cada ficha del atril</translation>
    </message>
    <message>
        <source>Matches found. Right click for sorting</source>
        <translation>Resultados. Clic derecho: ordenar</translation>
    </message>
    <message>
        <source>Dictionary: Type in word</source>
        <translation>Diccionario: escriba una palabra</translation>
    </message>
    <message>
        <source>Dictionary: Add a new word</source>
        <translation>Diccionario: añadir una palabra</translation>
    </message>
    <message>
        <source>Dictionary: Delete a word</source>
        <translation>Diccionario: borrar una palabra</translation>
    </message>
    <message>
        <source>Closing application</source>
        <translation>Cerrando el programa</translation>
    </message>
    <message numerus="yes">
        <source>Dictionary size: %1 bytes</source>
        <translation>
            <numerusform>Tamaño del diccionario: %1 byte</numerusform>
            <numerusform>Tamaño del diccionario: %1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Number of words (est!): %1</source>
        <translation>Número de palabras (aprox.): %1</translation>
    </message>
    <message>
        <source>Loc.:%1</source>
        <translation>Ubic.:%1</translation>
    </message>
    <message>
        <source>Do you want to add %1?</source>
        <translation>¿Quiere añadir %1?</translation>
    </message>
    <message>
        <source>Do you want to delete %1?</source>
        <translation>¿Quiere borrar %1?</translation>
    </message>
    <message>
        <source>Word %1 already in dictionary</source>
        <translation>La palabra %1 ya está en el diccionario</translation>
    </message>
    <message>
        <source>Word %1 not added</source>
        <translation>La palabra %1 no se ha añadido</translation>
    </message>
    <message>
        <source>Word %1 not deleted</source>
        <translation>La palabra %1 no se ha borrado</translation>
    </message>
    <message>
        <source>Word %1 added. Invoking sort!</source>
        <translation>Palabra %1 añadida. ¡Ordenando!</translation>
    </message>
    <message>
        <source>Word %1 deleted. Invoking Sort!</source>
        <translation>Palabra %1 borrada. ¡Ordenando!</translation>
    </message>
    <message>
        <source>Sorting Ready!</source>
        <translation>¡Orden listo!</translation>
    </message>
    <message>
        <source>Sorting finished!</source>
        <translation>¡Ordenación terminada!</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Ordenando...</translation>
    </message>
    <message>
        <source>Loading dictionary... %1%</source>
        <translation>Cargando diccionario... %1%</translation>
    </message>
    <message>
        <source>Sorting dictionary... %1%</source>
        <translation>Ordenando diccionario... %1%</translation>
    </message>
    <message>
        <source>Save changes to dictionary?</source>
        <translation>¿Guardar los cambios del diccionario?</translation>
    </message>
    <message>
        <source>Save current changes to dictionary&gt;</source>
        <translation>¿Guardar los cambios actuales del diccionario?</translation>
    </message>
    <message>
        <source>Open a dictionary file</source>
        <translation>Abrir un archivo de diccionario</translation>
    </message>
    <message>
        <source>Save dictionary as...</source>
        <translation>Guardar diccionario como...</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|ASCII files (*.asc)|*.asc|All files (*.*)|*.*</source>
        <translation>Archivos de texto (*.txt)|*.txt|Archivos ASCII (*.asc)|*.asc|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Tiles: %1</source>
        <translation>Fichas: %1</translation>
    </message>
    <message>
        <source>Open a tile set</source>
        <translation>Abrir un juego de fichas</translation>
    </message>
    <message>
        <source>Tile sets (*.tiles)|*.tiles|All files (*.*)|*.*</source>
        <translation>Juegos de fichas (*.tiles)|*.tiles|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>There aren&apos;t that much matches to refine, do you still want to start the wizard?</source>
        <translation>Hay pocas palabras que refinar. ¿Abrir el asistente de todos modos?</translation>
    </message>
    <message>
        <source>Preparing word list... %1%</source>
        <translation>Preparando la lista de palabras... %1%</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About:</source>
        <translation>Acerca de:</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Acerca de Quorvel</translation>
    </message>
    <message>
        <source>Icon frame</source>
        <translation>Marco del icono</translation>
    </message>
    <message>
        <source>Quorvel icon</source>
        <translation>Icono de Quorvel</translation>
    </message>
    <message>
        <source>Quorvel %1</source>
        <translation>Quorvel %1</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Another silly useless and
completely inefficient
Written by the Quorvel developers
Copyright (c) 2026 the Quorvel developers</source>
        <translation>Otro programa tonto, inútil
y totalmente ineficiente
Escrito por el equipo de Quorvel
Copyright (c) 2026 el equipo de Quorvel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Refine Wizard</source>
        <translation>Asistente de refinado</translation>
    </message>
    <message>
        <source>Refine Wizard picture</source>
        <translation>Imagen del asistente de refinado</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>¡Bienvenido!</translation>
    </message>
    <message>
        <source>This Wizard will help you refining the found matches.

Press Next to continue...</source>
        <translation>Este asistente refina las palabras encontradas.

Pulse Siguiente para continuar...</translation>
    </message>
    <message>
        <source>Choose Method</source>
        <translation>Elegir método</translation>
    </message>
    <message>
        <source>Look for &amp;highest points</source>
        <translation>Mayor p&amp;untuación</translation>
    </message>
    <message>
        <source>Look for highest points</source>
        <translation>Mayor puntuación</translation>
    </message>
    <message>
        <source>Look for &amp;longest word</source>
        <translation>Palabra más &amp;larga</translation>
    </message>
    <message>
        <source>Look for longest word</source>
        <translation>Palabra más larga</translation>
    </message>
    <message>
        <source>Look for word with length &amp;of</source>
        <translation>Palabras de l&amp;ongitud</translation>
    </message>
    <message>
        <source>Look for word with length of</source>
        <translation>Palabras de longitud</translation>
    </message>
    <message>
        <source>Word length</source>
        <translation>Longitud de palabra</translation>
    </message>
    <message>
        <source>Look &amp;for word </source>
        <translation>&amp;Palabra </translation>
    </message>
    <message>
        <source>Look for word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Where the letters stand</source>
        <translation>Dónde están las letras</translation>
    </message>
    <message>
        <source>starting with</source>
        <translation>empieza por</translation>
    </message>
    <message>
        <source>with</source>
        <translation>contiene</translation>
    </message>
    <message>
        <source>ending with</source>
        <translation>acaba en</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>If you want to clear the selection list, click
the box below.
You may also want to refine your search
on the Selection instead of the found matches!</source>
        <translation>Si quiere vaciar la lista de selección, marque
la casilla de abajo.
También puede refinar la búsqueda
en la selección en vez de en las palabras halladas.</translation>
    </message>
    <message>
        <source>&amp;Always clear Selection</source>
        <translation>&amp;Vaciar siempre la selección</translation>
    </message>
    <message>
        <source>Always clear Selection</source>
        <translation>Vaciar siempre la selección</translation>
    </message>
    <message>
        <source>&amp;Refine my Selection list</source>
        <translation>&amp;Refinar mi selección</translation>
    </message>
    <message>
        <source>Refine my Selection list</source>
        <translation>Refinar mi selección</translation>
    </message>
    <message>
        <source>Do you want to refine your match again?</source>
        <translation>¿Quiere refinar otra vez?</translation>
    </message>
</context>
<context>
    <name>qv::Dialogs</name>
    <message>
        <source>Unexpected failure</source>
        <translation>Fallo inesperado</translation>
    </message>
</context>
<context>
    <name>qv::HelpViewer</name>
    <message>
        <source>Cannot open help file %1</source>
        <translation>No se puede abrir el archivo de ayuda %1</translation>
    </message>
    <message>
        <source>%1 holds no help topic</source>
        <translation>%1 no contiene ningún tema de ayuda</translation>
    </message>
    <message>
        <source>Help topic %1 is not in %2</source>
        <translation>El tema de ayuda %1 no está en %2</translation>
    </message>
    <message>
        <source>Quorvel Help</source>
        <translation>Ayuda de Quorvel</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Tema de ayuda</translation>
    </message>
    <message>
        <source>Help context %1 is not in %2</source>
        <translation>El contexto de ayuda %1 no está en %2</translation>
    </message>
    <message>
        <source>Quorvel Help: %1</source>
        <translation>Ayuda de Quorvel: %1</translation>
    </message>
</context>
<context>
    <name>qv::StatusPanels</name>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>qv::Wizard</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>Ne&amp;xt &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
</context>
</TS>
