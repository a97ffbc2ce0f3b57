<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>TBoardTexts</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Disposição</translation>
    </message>
    <message>
        <source>&amp;Classic 15 x 15</source>
        <translation>&amp;Clássico 15 x 15</translation>
    </message>
    <message>
        <source>&amp;Large 21 x 21</source>
        <translation>&amp;Grande 21 x 21</translation>
    </message>
    <message>
        <source>Layout &amp;file...</source>
        <translation>&amp;Arquivo de disposição...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Turn direction</source>
        <translation>&amp;Trocar direção</translation>
    </message>
    <message>
        <source>&amp;Plays</source>
        <translation>&amp;Jogadas</translation>
    </message>
    <message>
        <source>&amp;Find plays</source>
        <translation>&amp;Buscar jogadas</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jogar</translation>
    </message>
    <message>
        <source>&amp;Rack:</source>
        <translation>&amp;Suporte:</translation>
    </message>
    <message>
        <source>Find plays</source>
        <translation>Buscar jogadas</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sobra</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palavras</translation>
    </message>
    <message>
        <source>double word</source>
        <translation>palavra dupla</translation>
    </message>
    <message>
        <source>triple word</source>
        <translation>palavra tripla</translation>
    </message>
    <message>
        <source>word times %1</source>
        <translation>palavra vezes %1</translation>
    </message>
    <message>
        <source>double letter</source>
        <translation>letra dupla</translation>
    </message>
    <message>
        <source>triple letter</source>
        <translation>letra tripla</translation>
    </message>
    <message>
        <source>letter times %1</source>
        <translation>letra vezes %1</translation>
    </message>
    <message>
        <source>start</source>
        <translation>início</translation>
    </message>
    <message>
        <source>%1, start</source>
        <translation>%1, início</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vazia</translation>
    </message>
    <message>
        <source>%1, %2, empty</source>
        <translation>%1, %2, vazia</translation>
    </message>
    <message>
        <source>%1, blank %2, 0 points</source>
        <translation>%1, curinga %2, 0 pontos</translation>
    </message>
    <message>
        <source>%1, %2, 1 point</source>
        <translation>%1, %2, 1 ponto</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2, %3 points</source>
        <translation>
            <numerusform>%1, %2, %3 ponto</numerusform>
            <numerusform>%1, %2, %3 pontos</numerusform>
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
        <translation>Digite as peças (minúscula: um curinga; Espaço termina uma peça), direção %1</translation>
    </message>
    <message>
        <source>Finding plays...</source>
        <translation>Buscando jogadas...</translation>
    </message>
    <message>
        <source>Sorting plays...</source>
        <translation>Ordenando as jogadas...</translation>
    </message>
    <message>
        <source>Preparing word list... %1%</source>
        <translation>Preparando a lista de palavras... %1%</translation>
    </message>
    <message>
        <source>1 play found in %1 ms</source>
        <translation>1 jogada achada em %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays found in %2 ms</source>
        <translation>
            <numerusform>%1 jogada achada em %2 ms</numerusform>
            <numerusform>%1 jogadas achadas em %2 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 plays shown (the best), found in %3 ms</source>
        <translation>
            <numerusform>%1 de %2 jogada mostradas (as melhores), achadas em %3 ms</numerusform>
            <numerusform>%1 de %2 jogadas mostradas (as melhores), achadas em %3 ms</numerusform>
        </translation>
    </message>
    <message>
        <source>No play found</source>
        <translation>Nenhuma jogada achada</translation>
    </message>
    <message>
        <source>Not enough memory for this search</source>
        <translation>Memória insuficiente para esta busca</translation>
    </message>
    <message>
        <source>Played %1 %2 for %3</source>
        <translation>Jogada %1 %2 por %3</translation>
    </message>
    <message>
        <source>The word list or tile set changed: find the plays again</source>
        <translation>O dicionário ou o conjunto de peças mudou: busque as jogadas de novo</translation>
    </message>
    <message>
        <source>The tile set %1 lacks a tile of this board: the board is kept, plays are not searched</source>
        <translation>Falta ao conjunto de peças %1 uma peça deste tabuleiro: o tabuleiro fica, as jogadas não são buscadas</translation>
    </message>
    <message>
        <source>No tile of this set</source>
        <translation>Nenhuma peça deste conjunto</translation>
    </message>
    <message>
        <source>Clear the board?</source>
        <translation>Limpar o tabuleiro?</translation>
    </message>
    <message>
        <source>A board of another size starts empty. Change the layout?</source>
        <translation>Um tabuleiro de outro tamanho começa vazio. Trocar a disposição?</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>Abrir posição</translation>
    </message>
    <message>
        <source>Save position as</source>
        <translation>Salvar posição como</translation>
    </message>
    <message>
        <source>Positions (*.cgp)|*.cgp|All files (*)|*</source>
        <translation>Posições (*.cgp)|*.cgp|Todos os arquivos (*)|*</translation>
    </message>
    <message>
        <source>Open board layout</source>
        <translation>Abrir disposição do tabuleiro</translation>
    </message>
    <message>
        <source>Board layouts (*.board)|*.board|All files (*)|*</source>
        <translation>Disposições de tabuleiro (*.board)|*.board|Todos os arquivos (*)|*</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Não é possível criar o arquivo %1.</translation>
    </message>
    <message>
        <source>%1 - Board</source>
        <translation>%1 - Tabuleiro</translation>
    </message>
    <message>
        <source>The board is cleared</source>
        <translation>O tabuleiro foi limpo</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Aberto %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Salvo como %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Desfeito</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Desfeito: %1</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Refeito</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Refeito: %1</translation>
    </message>
    <message>
        <source>1 tile taken off at %1</source>
        <translation>1 peça retirada em %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles taken off from %1</source>
        <translation>
            <numerusform>%n peça retirada a partir de %1</numerusform>
            <numerusform>%n peças retiradas a partir de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile placed at %1</source>
        <translation>1 peça colocada em %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles placed from %1</source>
        <translation>
            <numerusform>%n peça colocada a partir de %1</numerusform>
            <numerusform>%n peças colocadas a partir de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the rack is empty</source>
        <translation>o suporte está vazio</translation>
    </message>
    <message>
        <source>the rack is %1</source>
        <translation>o suporte é %1</translation>
    </message>
    <message>
        <source>The rack changed: press Enter to find its plays</source>
        <translation>O suporte mudou: pressione Enter para achar as jogadas</translation>
    </message>
    <message numerus="yes">
        <source>A rack holds %n tiles</source>
        <translation>
            <numerusform>Um suporte tem %n peça</numerusform>
            <numerusform>Um suporte tem %n peças</numerusform>
        </translation>
    </message>
    <message>
        <source>The rack holds a letter that is no tile of this set</source>
        <translation>O suporte tem uma letra que não é peça deste jogo</translation>
    </message>
    <message>
        <source>Type your rack</source>
        <translation>Digite seu suporte</translation>
    </message>
    <message>
        <source>Board menu</source>
        <translation>Menu do tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Sort by</source>
        <translation>&amp;Ordenar por</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Pontos</translation>
    </message>
    <message>
        <source>&amp;Position</source>
        <translation>P&amp;osição</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>P&amp;alavra</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>So&amp;bra</translation>
    </message>
    <message>
        <source>Re&amp;verse order</source>
        <translation>Ordem &amp;inversa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Board window</source>
        <translation>&amp;Janela do tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>F&amp;ilter plays</source>
        <translation>&amp;Filtrar jogadas</translation>
    </message>
    <message>
        <source>Show all &amp;blank choices</source>
        <translation>Mostrar todas as escolhas de &amp;curinga</translation>
    </message>
    <message>
        <source>&amp;Words column</source>
        <translation>Coluna &amp;Palavras</translation>
    </message>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Palavra:</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>contém</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>começa com</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>termina com</translation>
    </message>
    <message>
        <source>Tiles of the word</source>
        <translation>Peças da palavra</translation>
    </message>
    <message>
        <source>Len&amp;gth:</source>
        <translation>Ta&amp;manho:</translation>
    </message>
    <message>
        <source>any</source>
        <translation>qualquer</translation>
    </message>
    <message>
        <source>&amp;Through:</source>
        <translation>&amp;Cruza:</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>Se&amp;lecionada</translation>
    </message>
    <message>
        <source>Plays through the square selected on the board</source>
        <translation>Jogadas que passam pela casa selecionada no tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Uses:</source>
        <translation>&amp;Gasta:</translation>
    </message>
    <message>
        <source>&amp;Bingos only</source>
        <translation>Só &amp;bingos</translation>
    </message>
    <message>
        <source>%1 (%2 ways)</source>
        <translation>%1 (%2 formas)</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>curinga</translation>
    </message>
    <message>
        <source>nothing left</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 ponto</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 ponto</numerusform>
            <numerusform>%1 pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 %3, %4, leave %5</source>
        <translation>%1, %2 %3, %4, sobra %5</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 blank choices</source>
        <translation>
            <numerusform>%1, %2 escolha de curinga</numerusform>
            <numerusform>%1, %2 escolhas de curinga</numerusform>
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
        <translation>%1, bônus %2</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4: %5; leave %6</source>
        <translation>%1, %2 %3, %4: %5; sobra %6</translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 blank choices</source>
        <translation>
            <numerusform>%1; %2 escolha de curinga</numerusform>
            <numerusform>%1; %2 escolhas de curinga</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a play to see how it scores</source>
        <translation>Escolha uma jogada para ver sua pontuação</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays, %2 distinct, found in %3 ms</source>
        <translation>
            <numerusform>%1 jogada, %2 distintas, achadas em %3 ms</numerusform>
            <numerusform>%1 jogadas, %2 distintas, achadas em %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 plays shown, every blank choice</source>
        <translation>
            <numerusform>%1 de %2 jogada, cada escolha de curinga</numerusform>
            <numerusform>%1 de %2 jogadas, cada escolha de curinga</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 shown of %2 plays, %3 distinct</source>
        <translation>
            <numerusform>%1 mostradas de %2 jogada, %3 distintas</numerusform>
            <numerusform>%1 mostradas de %2 jogadas, %3 distintas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is no tile of this set</source>
        <translation>%1 não é peça deste jogo</translation>
    </message>
    <message>
        <source>%1 is no square of this board</source>
        <translation>%1 não é casa deste tabuleiro</translation>
    </message>
    <message>
        <source>The position of the last session is back</source>
        <translation>A posição da última sessão voltou</translation>
    </message>
    <message>
        <source>The last session&apos;s position could not be read: %1</source>
        <translation>Não foi possível ler a posição da última sessão: %1</translation>
    </message>
    <message>
        <source>%1, blank %2, placed by this play</source>
        <translation>%1, curinga %2, colocado por esta jogada</translation>
    </message>
    <message>
        <source>%1, %2, placed by this play</source>
        <translation>%1, %2, colocado por esta jogada</translation>
    </message>
    <message>
        <source>Ran&amp;k by</source>
        <translation>Cla&amp;ssificar por</translation>
    </message>
    <message>
        <source>&amp;Equity</source>
        <translation>&amp;Equidade</translation>
    </message>
    <message>
        <source>E&amp;quity</source>
        <translation>&amp;Equidade</translation>
    </message>
    <message>
        <source>Exchanged: the rack keeps %1</source>
        <translation>Troca feita: o suporte fica com %1</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passou</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Equidade</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>exchange</source>
        <translation>troca</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passar</translation>
    </message>
    <message>
        <source>exchange %1, 0 points, leave %2</source>
        <translation>troca %1, 0 pontos, sobra %2</translation>
    </message>
    <message>
        <source>pass, 0 points, leave %1</source>
        <translation>passar, 0 pontos, sobra %1</translation>
    </message>
    <message>
        <source>%1; equity %2</source>
        <translation>%1; equidade %2</translation>
    </message>
    <message>
        <source>Unseen tiles</source>
        <translation>Peças não vistas</translation>
    </message>
    <message>
        <source>%1 unseen: %2 vowels, %3 consonants, 1 blank; %4 in the bag</source>
        <translation>%1 não vistas: %2 vogais, %3 consoantes, 1 curinga; %4 no saco</translation>
    </message>
    <message numerus="yes">
        <source>%1 unseen: %2 vowels, %3 consonants, %4 blanks; %5 in the bag</source>
        <translation>
            <numerusform>%1 não vistas: %2 vogais, %3 consoantes, %4 curinga; %5 no saco</numerusform>
            <numerusform>%1 não vistas: %2 vogais, %3 consoantes, %4 curingas; %5 no saco</numerusform>
        </translation>
    </message>
    <message>
        <source>More tiles than the bag holds: %1</source>
        <translation>Mais peças do que o saco tem: %1</translation>
    </message>
    <message>
        <source>This tile set gives no tile counts: no unseen tiles, no exchanges</source>
        <translation>Este jogo não dá o número de peças: nem peças não vistas nem trocas</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy p&amp;osition</source>
        <translation>Copiar &amp;posição</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>The play is copied</source>
        <translation>A jogada foi copiada</translation>
    </message>
    <message>
        <source>The position is copied</source>
        <translation>A posição foi copiada</translation>
    </message>
    <message>
        <source>The position is pasted</source>
        <translation>A posição foi colada</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>The clipboard holds no text</source>
        <translation>A área de transferência não contém texto</translation>
    </message>
    <message>
        <source>%1 %2 (the bag has %3)</source>
        <translation>%1 %2 (o saco tem %3)</translation>
    </message>
    <message>
        <source>1 blank (the bag has %1)</source>
        <translation>1 curinga (o saco tem %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 blanks (the bag has %2)</source>
        <translation>
            <numerusform>%1 curinga (o saco tem %2)</numerusform>
            <numerusform>%1 curingas (o saco tem %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. A blank on the board is written in lower case.</source>
        <translation>%1. Um curinga no tabuleiro é escrito em minúscula.</translation>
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
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Colar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Refine Wizard</source>
        <translation>Assistente de refinamento</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>Sempre &amp;visível</translation>
    </message>
    <message>
        <source>Tile Set</source>
        <translation>Conjunto de peças</translation>
    </message>
    <message>
        <source>Open tile set…</source>
        <translation>Abrir conjunto de peças…</translation>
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
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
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
        <translation>Ordenar por tamanho cresc.</translation>
    </message>
    <message>
        <source>Sort Length Desc.</source>
        <translation>Ordenar por tamanho decresc.</translation>
    </message>
    <message>
        <source>Sort Word count Asc.</source>
        <translation>Ordenar por n.º de palavras cresc.</translation>
    </message>
    <message>
        <source>Sort Word count Desc.</source>
        <translation>Ordenar por n.º de palavras decresc.</translation>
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
        <translation>Peças:</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Rack: Use # for blanks</source>
        <translation>Suporte: # para um curinga</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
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
        <translation>Iniciar a busca</translation>
    </message>
    <message>
        <source>Find words in &amp;Rack</source>
        <translation>Palavras do &amp;suporte</translation>
    </message>
    <message>
        <source>Find words in Rack</source>
        <translation>Palavras do suporte</translation>
    </message>
    <message>
        <source>Finds only words from letters in the Rack</source>
        <translation>Só palavras formadas com as peças do suporte</translation>
    </message>
    <message>
        <source>Find &amp;all words with Rack</source>
        <translation>Palavras com &amp;todo o suporte</translation>
    </message>
    <message>
        <source>Find all words with Rack</source>
        <translation>Palavras com todo o suporte</translation>
    </message>
    <message>
        <source>Find all words having all letters in the Rack</source>
        <translation>Palavras que contêm todas as peças do suporte</translation>
    </message>
    <message>
        <source>Find words in Pattern:</source>
        <translation>Palavras com o padrão:</translation>
    </message>
    <message>
        <source>Find words in Pattern</source>
        <translation>Palavras com o padrão</translation>
    </message>
    <message>
        <source>Find words by using patterns</source>
        <translation>Buscar palavras com um padrão</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Pattern: Use period for rack letters</source>
        <translation>Padrão: um ponto por peça do suporte</translation>
    </message>
    <message>
        <source>(use  . for unknown letters. example: ST.R.)</source>
        <translation>(. para letra desconhecida; exemplo: ST.R.)</translation>
    </message>
    <message>
        <source>The tile set the words are played with</source>
        <translation>O conjunto de peças com que se joga</translation>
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
        <translation>Resultados. Clique direito: ordenar</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>Points of the selected word</source>
        <translation>Pontos da palavra escolhida</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Seleção:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Perfect matches</source>
        <translation>Palavras com todas as peças</translation>
    </message>
    <message>
        <source>&amp;Refine Wizard</source>
        <translation>&amp;Refinar lista</translation>
    </message>
    <message>
        <source>Start Refine Wizard</source>
        <translation>Abrir o assistente de refinamento</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Estatísticas:</translation>
    </message>
    <message>
        <source>Dictionary size:</source>
        <translation>Tamanho do dicionário:</translation>
    </message>
    <message>
        <source>Size of the dictionary file</source>
        <translation>Tamanho do arquivo do dicionário</translation>
    </message>
    <message>
        <source>Dictionary words:</source>
        <translation>Palavras do dicionário:</translation>
    </message>
    <message>
        <source>Number of words in the dictionary</source>
        <translation>Número de palavras do dicionário</translation>
    </message>
    <message>
        <source>Loc.:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Location of the dictionary</source>
        <translation>Local do dicionário</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Time of the last search</source>
        <translation>Duração da última busca</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Encontradas:</translation>
    </message>
    <message>
        <source>Words the last search found</source>
        <translation>Palavras achadas pela última busca</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>Dictionary:</source>
        <translation>Dicionário:</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Dictionary: Type in word</source>
        <translation>Dicionário: digite uma palavra</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Incluir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Dictionary: Add a new word</source>
        <translation>Dicionário: incluir uma palavra</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Dictionary: Delete a word</source>
        <translation>Dicionário: excluir uma palavra</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <translation>&amp;Tabuleiro</translation>
    </message>
    <message>
        <source>Tile &amp;Set</source>
        <translation>&amp;Conjunto de peças</translation>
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
        <translation>Resultados: %1 Perfeitos: %2</translation>
    </message>
    <message numerus="yes">
        <source>Found: %1 matches.</source>
        <translation>
            <numerusform>Encontrada: %1 palavra.</numerusform>
            <numerusform>Encontradas: %1 palavras.</numerusform>
        </translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>Dictionary|Open|Save|SaveAs|Exit</source>
        <translation>Dicionário|Abrir|Salvar|Salvar como|Sair</translation>
    </message>
    <message>
        <source>Edit|Copy|Cut|Paste</source>
        <translation>Editar|Copiar|Recortar|Colar</translation>
    </message>
    <message>
        <source>Tools|Always On Top</source>
        <translation>Ferramentas|Sempre visível</translation>
    </message>
    <message>
        <source>Help|About the program</source>
        <translation>Ajuda|Sobre o programa</translation>
    </message>
    <message>
        <source>Enter Rack letters. # = blank</source>
        <translation>Digite as peças do suporte. # = curinga</translation>
    </message>
    <message>
        <source>Pattern: Use period for rack letters</source>
        <translation>Padrão: um ponto por peça do suporte</translation>
    </message>
    <message>
        <source>Matches found. Right click for sorting</source>
        <translation>Resultados. Clique direito: ordenar</translation>
    </message>
    <message>
        <source>Dictionary: Type in word</source>
        <translation>Dicionário: digite uma palavra</translation>
    </message>
    <message>
        <source>Dictionary: Add a new word</source>
        <translation>Dicionário: incluir uma palavra</translation>
    </message>
    <message>
        <source>Dictionary: Delete a word</source>
        <translation>Dicionário: excluir uma palavra</translation>
    </message>
    <message>
        <source>Closing application</source>
        <translation>Fechando o programa</translation>
    </message>
    <message numerus="yes">
        <source>Dictionary size: %1 bytes</source>
        <translation>
            <numerusform>Tamanho do dicionário: %1 byte</numerusform>
            <numerusform>Tamanho do dicionário: %1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Number of words (est!): %1</source>
        <translation>Número de palavras (aprox.): %1</translation>
    </message>
    <message>
        <source>Loc.:%1</source>
        <translation>Local:%1</translation>
    </message>
    <message>
        <source>Do you want to add %1?</source>
        <translation>Deseja incluir %1?</translation>
    </message>
    <message>
        <source>Do you want to delete %1?</source>
        <translation>Deseja excluir %1?</translation>
    </message>
    <message>
        <source>Word %1 already in dictionary</source>
        <translation>A palavra %1 já está no dicionário</translation>
    </message>
    <message>
        <source>Word %1 not added</source>
        <translation>A palavra %1 não foi incluída</translation>
    </message>
    <message>
        <source>Word %1 not deleted</source>
        <translation>A palavra %1 não foi excluída</translation>
    </message>
    <message>
        <source>Word %1 added. Invoking sort!</source>
        <translation>Palavra %1 incluída. Ordenando!</translation>
    </message>
    <message>
        <source>Word %1 deleted. Invoking Sort!</source>
        <translation>Palavra %1 excluída. Ordenando!</translation>
    </message>
    <message>
        <source>Sorting Ready!</source>
        <translation>Ordenação pronta!</translation>
    </message>
    <message>
        <source>Sorting finished!</source>
        <translation>Ordenação concluída!</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Ordenando...</translation>
    </message>
    <message>
        <source>Loading dictionary... %1%</source>
        <translation>Carregando dicionário... %1%</translation>
    </message>
    <message>
        <source>Sorting dictionary... %1%</source>
        <translation>Ordenando dicionário... %1%</translation>
    </message>
    <message>
        <source>Save changes to dictionary?</source>
        <translation>Salvar as alterações no dicionário?</translation>
    </message>
    <message>
        <source>Save current changes to dictionary&gt;</source>
        <translation>Salvar as alterações atuais no dicionário?</translation>
    </message>
    <message>
        <source>Open a dictionary file</source>
        <translation>Abrir um arquivo de dicionário</translation>
    </message>
    <message>
        <source>Save dictionary as...</source>
        <translation>Salvar dicionário como...</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|ASCII files (*.asc)|*.asc|All files (*.*)|*.*</source>
        <translation>Arquivos de texto (*.txt)|*.txt|Arquivos ASCII (*.asc)|*.asc|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Tiles: %1</source>
        <translation>Peças: %1</translation>
    </message>
    <message>
        <source>Open a tile set</source>
        <translation>Abrir um conjunto de peças</translation>
    </message>
    <message>
        <source>Tile sets (*.tiles)|*.tiles|All files (*.*)|*.*</source>
        <translation>Conjuntos de peças (*.tiles)|*.tiles|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>There aren&apos;t that much matches to refine, do you still want to start the wizard?</source>
        <translation>Há poucas palavras para refinar. Abrir o assistente mesmo assim?</translation>
    </message>
    <message>
        <source>Preparing word list... %1%</source>
        <translation>Preparando a lista de palavras... %1%</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About:</source>
        <translation>Sobre:</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Sobre o Quorvel</translation>
    </message>
    <message>
        <source>Icon frame</source>
        <translation>Moldura do ícone</translation>
    </message>
    <message>
        <source>Quorvel icon</source>
        <translation>Ícone do Quorvel</translation>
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
        <translation>Mais um programa bobo, inútil
e totalmente ineficiente
Escrito pela equipe do Quorvel
Copyright (c) 2026 a equipe do Quorvel</translation>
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
        <translation>Assistente de refinamento</translation>
    </message>
    <message>
        <source>Refine Wizard picture</source>
        <translation>Imagem do assistente de refinamento</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bem-vindo!</translation>
    </message>
    <message>
        <source>This Wizard will help you refining the found matches.

Press Next to continue...</source>
        <translation>Este assistente refina as palavras encontradas.

Clique em Avançar para continuar...</translation>
    </message>
    <message>
        <source>Choose Method</source>
        <translation>Escolher o método</translation>
    </message>
    <message>
        <source>Look for &amp;highest points</source>
        <translation>Mais &amp;pontos</translation>
    </message>
    <message>
        <source>Look for highest points</source>
        <translation>Mais pontos</translation>
    </message>
    <message>
        <source>Look for &amp;longest word</source>
        <translation>Palavra mais &amp;longa</translation>
    </message>
    <message>
        <source>Look for longest word</source>
        <translation>Palavra mais longa</translation>
    </message>
    <message>
        <source>Look for word with length &amp;of</source>
        <translation>Palavras de &amp;tamanho</translation>
    </message>
    <message>
        <source>Look for word with length of</source>
        <translation>Palavras de tamanho</translation>
    </message>
    <message>
        <source>Word length</source>
        <translation>Tamanho da palavra</translation>
    </message>
    <message>
        <source>Look &amp;for word </source>
        <translation>Palav&amp;ra </translation>
    </message>
    <message>
        <source>Look for word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Where the letters stand</source>
        <translation>Onde ficam as letras</translation>
    </message>
    <message>
        <source>starting with</source>
        <translation>começa com</translation>
    </message>
    <message>
        <source>with</source>
        <translation>contém</translation>
    </message>
    <message>
        <source>ending with</source>
        <translation>termina em</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>If you want to clear the selection list, click
the box below.
You may also want to refine your search
on the Selection instead of the found matches!</source>
        <translation>Para limpar a lista de seleção, marque
a caixa abaixo.
Você também pode refinar a busca
na seleção em vez das palavras encontradas.</translation>
    </message>
    <message>
        <source>&amp;Always clear Selection</source>
        <translation>Sempre &amp;limpar a seleção</translation>
    </message>
    <message>
        <source>Always clear Selection</source>
        <translation>Sempre limpar a seleção</translation>
    </message>
    <message>
        <source>&amp;Refine my Selection list</source>
        <translation>&amp;Refinar minha seleção</translation>
    </message>
    <message>
        <source>Refine my Selection list</source>
        <translation>Refinar minha seleção</translation>
    </message>
    <message>
        <source>Do you want to refine your match again?</source>
        <translation>Deseja refinar de novo?</translation>
    </message>
</context>
<context>
    <name>qv::Dialogs</name>
    <message>
        <source>Unexpected failure</source>
        <translation>Falha inesperada</translation>
    </message>
</context>
<context>
    <name>qv::HelpViewer</name>
    <message>
        <source>Cannot open help file %1</source>
        <translation>Não é possível abrir o arquivo de ajuda %1</translation>
    </message>
    <message>
        <source>%1 holds no help topic</source>
        <translation>%1 não contém tópicos de ajuda</translation>
    </message>
    <message>
        <source>Help topic %1 is not in %2</source>
        <translation>O tópico de ajuda %1 não está em %2</translation>
    </message>
    <message>
        <source>Quorvel Help</source>
        <translation>Ajuda do Quorvel</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Tópico de ajuda</translation>
    </message>
    <message>
        <source>Help context %1 is not in %2</source>
        <translation>O contexto de ajuda %1 não está em %2</translation>
    </message>
    <message>
        <source>Quorvel Help: %1</source>
        <translation>Ajuda do Quorvel: %1</translation>
    </message>
</context>
<context>
    <name>qv::StatusPanels</name>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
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
        <translation>&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>Ne&amp;xt &gt;</source>
        <translation>&amp;Avançar &gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
</context>
</TS>
