<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CoinLetterRow</name>
    <message>
        <source>Coin %1, %2, %3</source>
        <translation>Moeda %1, %2, %3</translation>
    </message>
    <message>
        <source>tails</source>
        <translation>coroa</translation>
    </message>
    <message>
        <source>heads</source>
        <translation>cara</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>selecionada</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>não selecionada</translation>
    </message>
    <message>
        <source>No move made yet.</source>
        <translation>Nenhuma jogada feita ainda.</translation>
    </message>
    <message>
        <source>Move %1: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>Jogada %1: moedas %2 viradas, %3 de %4 mostram coroa.</translation>
    </message>
    <message>
        <source>Move %1 taken back: coins %2 turned back, %3 of %4 show tails.</source>
        <translation>Jogada %1 desfeita: moedas %2 viradas de volta, %3 de %4 mostram coroa.</translation>
    </message>
    <message>
        <source>Move %1 made again: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>Jogada %1 refeita: moedas %2 viradas, %3 de %4 mostram coroa.</translation>
    </message>
    <message>
        <source>Selection of coins %1 withdrawn.</source>
        <translation>Seleção das moedas %1 cancelada.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR is not set</source>
        <translation>não é possível abrir o display Wayland “%1”: XDG_RUNTIME_DIR não está definida</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR &quot;%2&quot; is not a full path</source>
        <translation>não é possível abrir o display Wayland “%1”: XDG_RUNTIME_DIR “%2” não é um caminho completo</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: no Wayland compositor there accepts the connection</source>
        <translation>não é possível abrir o display Wayland “%1”: nenhum compositor Wayland ali aceita a conexão</translation>
    </message>
    <message>
        <source>cannot open an X display: DISPLAY is not set</source>
        <translation>não é possível abrir um display X: DISPLAY não está definida</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: that is not an X display&apos;s name</source>
        <translation>não é possível abrir o display X “%1”: isso não é um nome de display X</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: the X server there has no such screen</source>
        <translation>não é possível abrir o display X “%1”: o servidor X ali não tem essa tela</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: there is not enough memory</source>
        <translation>não é possível abrir o display X “%1”: não há memória suficiente</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: no X server there accepts the connection</source>
        <translation>não é possível abrir o display X “%1”: nenhum servidor X ali aceita a conexão</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nenhum display: nem DISPLAY nem WAYLAND_DISPLAY estão definidas</translation>
    </message>
</context>
<context>
    <name>Flipsy</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>Flipsy could not start. %1</source>
        <translation>Não foi possível iniciar o Flipsy. %1</translation>
    </message>
</context>
<context>
    <name>FlipsyApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>PlayMenu</name>
    <message>
        <source>Undo move</source>
        <translation>Desfazer jogada</translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation>Refazer jogada</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Press F6 to play with the keys: Left and Right choose a coin, Space or Return selects it, Tab or Escape leaves the coins.</source>
        <translation>Pressione F6 para jogar pelo teclado: Esquerda e Direita trocam de moeda, Espaço ou Enter a seleciona, Tab ou Esc sai das moedas.</translation>
    </message>
    <message>
        <source>Flipsy V2.0</source>
        <translation>Flipsy V2.0</translation>
    </message>
    <message>
        <source>Number of coins(3 to 10)</source>
        <translation>Número de moedas (3 a 10)</translation>
    </message>
    <message>
        <source>Number to reverse for each turn (2 to # of coins)</source>
        <translation>Moedas a virar por jogada (de 2 ao total)</translation>
    </message>
    <message>
        <source>Click letters to select coins to flip</source>
        <translation>Clique nas letras para escolher as moedas</translation>
    </message>
    <message>
        <source>Flip will occur when 5 have been selected  </source>
        <translation>As moedas viram ao selecionar 5</translation>
    </message>
    <message>
        <source>Reclick a selected letter to unselect it.  </source>
        <translation>Clique de novo numa letra para desmarcá-la.</translation>
    </message>
    <message>
        <source>Change all Heads to Tails</source>
        <translation>Deixe todas as moedas em coroa</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Search for solutions</source>
        <translation>Buscar soluções</translation>
    </message>
    <message>
        <source>Open the Flipsy web page, %1, in the browser</source>
        <translation>Abrir o site do Flipsy, %1, no navegador</translation>
    </message>
    <message>
        <source>Template letter, not a coin</source>
        <translation>Letra modelo, não é uma moeda</translation>
    </message>
    <message>
        <source>Help and search results</source>
        <translation>Ajuda e resultados da busca</translation>
    </message>
    <message>
        <source>Program search</source>
        <translation>Busca automática</translation>
    </message>
    <message>
        <source>Solutions to show</source>
        <translation>Soluções a mostrar</translation>
    </message>
    <message>
        <source>Shortest  solution</source>
        <translation>A mais curta</translation>
    </message>
    <message>
        <source>First 10 solutions</source>
        <translation>As 10 primeiras</translation>
    </message>
    <message>
        <source>First 100 solutions</source>
        <translation>As 100 primeiras</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you solved it in %n moves!</source>
        <translation>
            <numerusform>Parabéns, você resolveu em %n jogada!</numerusform>
            <numerusform>Parabéns, você resolveu em %n jogadas!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coins will flip when %n have been selected</source>
        <translation>
            <numerusform>As moedas viram ao selecionar %n</numerusform>
            <numerusform>As moedas viram ao selecionar %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Coins to flip: %1</source>
        <translation>Moedas a virar: %1</translation>
    </message>
    <message>
        <source>© 2026 the Flipsy authors · %1</source>
        <translation>© 2026 os autores do Flipsy · %1</translation>
    </message>
    <message>
        <source>The objective of this puzzle is to reverse a set of coins 
showing all heads so that they show all tails.  For each 
move, two or more coins must be reversed (from Heads 
to Tails or Tails to Heads). The number of coins and the 
number which must be reversed for each move are 
specified at right.

In this version, the coins are represented by a row of &quot;H&quot; 
or &quot;T&quot; characters.  To solve the problem yourself, click 
on the each coin to be flipped in the current turn. 
Selected coins will display in red.  When the correct 
number have been selelected, those coins will be 
automatically be reversed.

Click the &quot;Search&quot; button to start a program search for 
solutions.  Not all combinations of coin counts and 
number to be reversed per move are solvable.  The 
program will try up to 100,000 moves before giving up.</source>
        <translation>O objetivo deste quebra-cabeça é virar uma fileira de
moedas que mostram cara até que todas mostrem
coroa. A cada jogada, duas ou mais moedas devem
ser viradas (de cara para coroa ou vice-versa). O
número de moedas e quantas virar a cada jogada são
definidos à direita.

Nesta versão, as moedas são representadas pelas
letras “H” (cara) e “T” (coroa). Para resolver o
quebra-cabeça você mesmo, clique em cada moeda a
ser virada na jogada atual. As moedas selecionadas
ficam em vermelho. Quando o número certo for
selecionado, elas serão viradas automaticamente.

Clique em “Buscar soluções” para que o programa
busque soluções. Nem toda combinação de número
de moedas e moedas por jogada tem solução. O
programa tenta até 100.000 jogadas antes de desistir.</translation>
    </message>
    <message numerus="yes">
        <source>Solution found in %n steps</source>
        <translation>
            <numerusform>Solução encontrada em %n jogada</numerusform>
            <numerusform>Solução encontrada em %n jogadas</numerusform>
        </translation>
    </message>
    <message>
        <source>No solutions found in the first 100,000 arrangements</source>
        <translation>Nenhuma solução nas primeiras 100.000 posições</translation>
    </message>
    <message>
        <source>Fewest moves from here: %1</source>
        <translation>Mínimo de jogadas daqui: %1</translation>
    </message>
</context>
</TS>
