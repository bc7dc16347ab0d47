<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CoinLetterRow</name>
    <message>
        <source>Coin %1, %2, %3</source>
        <translation>Moneda %1, %2, %3</translation>
    </message>
    <message>
        <source>tails</source>
        <translation>cruz</translation>
    </message>
    <message>
        <source>heads</source>
        <translation>cara</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>seleccionada</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>no seleccionada</translation>
    </message>
    <message>
        <source>No move made yet.</source>
        <translation>Aún no se ha hecho ninguna jugada.</translation>
    </message>
    <message>
        <source>Move %1: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>Jugada %1: monedas %2 volteadas, %3 de %4 muestran cruz.</translation>
    </message>
    <message>
        <source>Move %1 taken back: coins %2 turned back, %3 of %4 show tails.</source>
        <translation>Jugada %1 deshecha: monedas %2 restauradas, %3 de %4 muestran cruz.</translation>
    </message>
    <message>
        <source>Move %1 made again: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>Jugada %1 rehecha: monedas %2 volteadas, %3 de %4 muestran cruz.</translation>
    </message>
    <message>
        <source>Selection of coins %1 withdrawn.</source>
        <translation>Selección de las monedas %1 anulada.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR is not set</source>
        <translation>no se puede abrir la pantalla Wayland «%1»: XDG_RUNTIME_DIR no está definida</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR &quot;%2&quot; is not a full path</source>
        <translation>no se puede abrir la pantalla Wayland «%1»: XDG_RUNTIME_DIR «%2» no es una ruta completa</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: no Wayland compositor there accepts the connection</source>
        <translation>no se puede abrir la pantalla Wayland «%1»: ningún compositor Wayland acepta allí la conexión</translation>
    </message>
    <message>
        <source>cannot open an X display: DISPLAY is not set</source>
        <translation>no se puede abrir una pantalla X: DISPLAY no está definida</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: that is not an X display&apos;s name</source>
        <translation>no se puede abrir la pantalla X «%1»: eso no es el nombre de una pantalla X</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: the X server there has no such screen</source>
        <translation>no se puede abrir la pantalla X «%1»: el servidor X de allí no tiene esa pantalla</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: there is not enough memory</source>
        <translation>no se puede abrir la pantalla X «%1»: no hay memoria suficiente</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: no X server there accepts the connection</source>
        <translation>no se puede abrir la pantalla X «%1»: ningún servidor X acepta allí la conexión</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no hay pantalla: no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
</context>
<context>
    <name>Flipsy</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>No hay memoria suficiente.</translation>
    </message>
    <message>
        <source>Flipsy could not start. %1</source>
        <translation>Flipsy no pudo iniciarse. %1</translation>
    </message>
</context>
<context>
    <name>FlipsyApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>PlayMenu</name>
    <message>
        <source>Undo move</source>
        <translation>Deshacer jugada</translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation>Rehacer jugada</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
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
        <translation>Pulsa F6 para jugar con el teclado: Izquierda y Derecha cambian de moneda, Espacio o Intro la selecciona, Tab o Escape sale de las monedas.</translation>
    </message>
    <message>
        <source>Flipsy V2.0</source>
        <translation>Flipsy V2.0</translation>
    </message>
    <message>
        <source>Number of coins(3 to 10)</source>
        <translation>Número de monedas (3 a 10)</translation>
    </message>
    <message>
        <source>Number to reverse for each turn (2 to # of coins)</source>
        <translation>Monedas por jugada (de 2 al total de monedas)</translation>
    </message>
    <message>
        <source>Click letters to select coins to flip</source>
        <translation>Haz clic en las letras para elegir monedas</translation>
    </message>
    <message>
        <source>Flip will occur when 5 have been selected  </source>
        <translation>Se voltean al seleccionar 5</translation>
    </message>
    <message>
        <source>Reclick a selected letter to unselect it.  </source>
        <translation>Otro clic en una letra la deselecciona.</translation>
    </message>
    <message>
        <source>Change all Heads to Tails</source>
        <translation>Pon todas las monedas en cruz</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Search for solutions</source>
        <translation>Buscar soluciones</translation>
    </message>
    <message>
        <source>Open the Flipsy web page, %1, in the browser</source>
        <translation>Abrir la web de Flipsy, %1, en el navegador</translation>
    </message>
    <message>
        <source>Template letter, not a coin</source>
        <translation>Letra de plantilla, no es una moneda</translation>
    </message>
    <message>
        <source>Help and search results</source>
        <translation>Ayuda y resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Program search</source>
        <translation>Búsqueda automática</translation>
    </message>
    <message>
        <source>Solutions to show</source>
        <translation>Soluciones a mostrar</translation>
    </message>
    <message>
        <source>Shortest  solution</source>
        <translation>La más corta</translation>
    </message>
    <message>
        <source>First 10 solutions</source>
        <translation>Las 10 primeras</translation>
    </message>
    <message>
        <source>First 100 solutions</source>
        <translation>Las 100 primeras</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you solved it in %n moves!</source>
        <translation>
            <numerusform>¡Felicidades, lo has resuelto en %n jugada!</numerusform>
            <numerusform>¡Felicidades, lo has resuelto en %n jugadas!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coins will flip when %n have been selected</source>
        <translation>
            <numerusform>Las monedas se voltean al seleccionar %n</numerusform>
            <numerusform>Las monedas se voltean al seleccionar %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Coins to flip: %1</source>
        <translation>Monedas a voltear: %1</translation>
    </message>
    <message>
        <source>© 2026 the Flipsy authors · %1</source>
        <translation>© 2026 los autores de Flipsy · %1</translation>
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
        <translation>El objetivo de este rompecabezas es voltear una fila
de monedas que muestran cara hasta que todas
muestren cruz. En cada jugada hay que voltear dos o
más monedas (de cara a cruz o al revés). El número
de monedas y cuántas se voltean en cada jugada se
indican a la derecha.

En esta versión, las monedas se representan con las
letras «H» (cara) y «T» (cruz). Para resolverlo por tu
cuenta, haz clic en cada moneda que quieras voltear
en la jugada actual. Las monedas seleccionadas se
ven en rojo. Cuando hayas seleccionado el número
correcto, se voltearán solas.

Haz clic en «Buscar soluciones» para que el programa
busque soluciones. No todas las combinaciones de
número de monedas y monedas por jugada tienen
solución. El programa prueba hasta 100.000 jugadas
antes de rendirse.</translation>
    </message>
    <message numerus="yes">
        <source>Solution found in %n steps</source>
        <translation>
            <numerusform>Solución encontrada en %n jugada</numerusform>
            <numerusform>Solución encontrada en %n jugadas</numerusform>
        </translation>
    </message>
    <message>
        <source>No solutions found in the first 100,000 arrangements</source>
        <translation>No hay soluciones en las primeras 100.000 posiciones</translation>
    </message>
    <message>
        <source>Fewest moves from here: %1</source>
        <translation>Mínimo de jugadas desde aquí: %1</translation>
    </message>
</context>
</TS>
