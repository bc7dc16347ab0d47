<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CoinLetterRow</name>
    <message>
        <source>Coin %1, %2, %3</source>
        <translation>Moneta %1, %2, %3</translation>
    </message>
    <message>
        <source>tails</source>
        <translation>croce</translation>
    </message>
    <message>
        <source>heads</source>
        <translation>testa</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>selezionata</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>non selezionata</translation>
    </message>
    <message>
        <source>No move made yet.</source>
        <translation>Nessuna mossa ancora.</translation>
    </message>
    <message>
        <source>Move %1: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>Mossa %1: girate le monete %2, %3 su %4 mostrano croce.</translation>
    </message>
    <message>
        <source>Move %1 taken back: coins %2 turned back, %3 of %4 show tails.</source>
        <translation>Mossa %1 annullata: rigirate le monete %2, %3 su %4 mostrano croce.</translation>
    </message>
    <message>
        <source>Move %1 made again: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>Mossa %1 ripetuta: girate le monete %2, %3 su %4 mostrano croce.</translation>
    </message>
    <message>
        <source>Selection of coins %1 withdrawn.</source>
        <translation>Selezione delle monete %1 annullata.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR is not set</source>
        <translation>impossibile aprire il display Wayland «%1»: XDG_RUNTIME_DIR non è impostata</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR &quot;%2&quot; is not a full path</source>
        <translation>impossibile aprire il display Wayland «%1»: XDG_RUNTIME_DIR «%2» non è un percorso completo</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: no Wayland compositor there accepts the connection</source>
        <translation>impossibile aprire il display Wayland «%1»: nessun compositor Wayland lì accetta la connessione</translation>
    </message>
    <message>
        <source>cannot open an X display: DISPLAY is not set</source>
        <translation>impossibile aprire un display X: DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: that is not an X display&apos;s name</source>
        <translation>impossibile aprire il display X «%1»: non è il nome di un display X</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: the X server there has no such screen</source>
        <translation>impossibile aprire il display X «%1»: il server X lì non ha questo schermo</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: there is not enough memory</source>
        <translation>impossibile aprire il display X «%1»: memoria insufficiente</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: no X server there accepts the connection</source>
        <translation>impossibile aprire il display X «%1»: nessun server X lì accetta la connessione</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nessun display: né DISPLAY né WAYLAND_DISPLAY sono impostate</translation>
    </message>
</context>
<context>
    <name>Flipsy</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>Flipsy could not start. %1</source>
        <translation>Impossibile avviare Flipsy. %1</translation>
    </message>
</context>
<context>
    <name>FlipsyApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>PlayMenu</name>
    <message>
        <source>Undo move</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation>Ripeti mossa</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>Reimposta</translation>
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
        <translation>Premi F6 per giocare con la tastiera: Sinistra e Destra cambiano moneta, Spazio o Invio la seleziona, Tab o Esc esce dalle monete.</translation>
    </message>
    <message>
        <source>Flipsy V2.0</source>
        <translation>Flipsy V2.0</translation>
    </message>
    <message>
        <source>Number of coins(3 to 10)</source>
        <translation>Numero di monete (da 3 a 10)</translation>
    </message>
    <message>
        <source>Number to reverse for each turn (2 to # of coins)</source>
        <translation>Monete da girare per mossa (da 2 al totale)</translation>
    </message>
    <message>
        <source>Click letters to select coins to flip</source>
        <translation>Fai clic sulle lettere per scegliere le monete</translation>
    </message>
    <message>
        <source>Flip will occur when 5 have been selected  </source>
        <translation>Si girano quando ne hai selezionate 5</translation>
    </message>
    <message>
        <source>Reclick a selected letter to unselect it.  </source>
        <translation>Un altro clic su una lettera la deseleziona.</translation>
    </message>
    <message>
        <source>Change all Heads to Tails</source>
        <translation>Trasforma tutte le teste in croci</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Search for solutions</source>
        <translation>Cerca soluzioni</translation>
    </message>
    <message>
        <source>Open the Flipsy web page, %1, in the browser</source>
        <translation>Apri il sito di Flipsy, %1, nel browser</translation>
    </message>
    <message>
        <source>Template letter, not a coin</source>
        <translation>Lettera modello, non è una moneta</translation>
    </message>
    <message>
        <source>Help and search results</source>
        <translation>Guida e risultati della ricerca</translation>
    </message>
    <message>
        <source>Program search</source>
        <translation>Ricerca automatica</translation>
    </message>
    <message>
        <source>Solutions to show</source>
        <translation>Soluzioni da mostrare</translation>
    </message>
    <message>
        <source>Shortest  solution</source>
        <translation>La più breve</translation>
    </message>
    <message>
        <source>First 10 solutions</source>
        <translation>Le prime 10</translation>
    </message>
    <message>
        <source>First 100 solutions</source>
        <translation>Le prime 100</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you solved it in %n moves!</source>
        <translation>
            <numerusform>Complimenti, l’hai risolto in %n mossa!</numerusform>
            <numerusform>Complimenti, l’hai risolto in %n mosse!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coins will flip when %n have been selected</source>
        <translation>
            <numerusform>Si girano quando ne hai selezionate %n</numerusform>
            <numerusform>Si girano quando ne hai selezionate %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Coins to flip: %1</source>
        <translation>Monete da girare: %1</translation>
    </message>
    <message>
        <source>© 2026 the Flipsy authors · %1</source>
        <translation>© 2026 gli autori di Flipsy · %1</translation>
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
        <translation>Lo scopo di questo rompicapo è girare una fila di
monete che mostrano tutte testa finché non mostrano
tutte croce. A ogni mossa bisogna girare due o più
monete (da testa a croce o viceversa). Il numero di
monete e quante girarne a ogni mossa si impostano a
destra.

In questa versione le monete sono rappresentate dalle
lettere «H» (testa) e «T» (croce). Per risolvere il
rompicapo da solo, fai clic su ogni moneta da girare
nella mossa in corso. Le monete selezionate appaiono
in rosso. Quando ne hai selezionato il numero giusto,
si girano automaticamente.

Fai clic su «Cerca soluzioni» per avviare una ricerca
automatica. Non tutte le combinazioni di numero di
monete e monete per mossa sono risolvibili. Il
programma prova fino a 100.000 mosse prima di
arrendersi.</translation>
    </message>
    <message numerus="yes">
        <source>Solution found in %n steps</source>
        <translation>
            <numerusform>Soluzione trovata in %n mossa</numerusform>
            <numerusform>Soluzione trovata in %n mosse</numerusform>
        </translation>
    </message>
    <message>
        <source>No solutions found in the first 100,000 arrangements</source>
        <translation>Nessuna soluzione nelle prime 100.000 disposizioni</translation>
    </message>
    <message>
        <source>Fewest moves from here: %1</source>
        <translation>Mosse minime da qui: %1</translation>
    </message>
</context>
</TS>
