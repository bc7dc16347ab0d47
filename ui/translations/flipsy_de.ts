<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CoinLetterRow</name>
    <message>
        <source>Coin %1, %2, %3</source>
        <translation>Münze %1, %2, %3</translation>
    </message>
    <message>
        <source>tails</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>heads</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>nicht ausgewählt</translation>
    </message>
    <message>
        <source>No move made yet.</source>
        <translation>Noch kein Zug gemacht.</translation>
    </message>
    <message>
        <source>Move %1: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>Zug %1: Münzen %2 umgedreht, %3 von %4 zeigen Zahl.</translation>
    </message>
    <message>
        <source>Move %1 taken back: coins %2 turned back, %3 of %4 show tails.</source>
        <translation>Zug %1 zurückgenommen: Münzen %2 zurückgedreht, %3 von %4 zeigen Zahl.</translation>
    </message>
    <message>
        <source>Move %1 made again: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>Zug %1 wiederholt: Münzen %2 umgedreht, %3 von %4 zeigen Zahl.</translation>
    </message>
    <message>
        <source>Selection of coins %1 withdrawn.</source>
        <translation>Auswahl der Münzen %1 aufgehoben.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR is not set</source>
        <translation>Wayland-Display „%1“ kann nicht geöffnet werden: XDG_RUNTIME_DIR ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR &quot;%2&quot; is not a full path</source>
        <translation>Wayland-Display „%1“ kann nicht geöffnet werden: XDG_RUNTIME_DIR „%2“ ist kein vollständiger Pfad</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: no Wayland compositor there accepts the connection</source>
        <translation>Wayland-Display „%1“ kann nicht geöffnet werden: dort nimmt kein Wayland-Compositor die Verbindung an</translation>
    </message>
    <message>
        <source>cannot open an X display: DISPLAY is not set</source>
        <translation>X-Display kann nicht geöffnet werden: DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: that is not an X display&apos;s name</source>
        <translation>X-Display „%1“ kann nicht geöffnet werden: das ist kein Name eines X-Displays</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: the X server there has no such screen</source>
        <translation>X-Display „%1“ kann nicht geöffnet werden: der X-Server dort hat keinen solchen Bildschirm</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: there is not enough memory</source>
        <translation>X-Display „%1“ kann nicht geöffnet werden: nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: no X server there accepts the connection</source>
        <translation>X-Display „%1“ kann nicht geöffnet werden: dort nimmt kein X-Server die Verbindung an</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>kein Display: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
</context>
<context>
    <name>Flipsy</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>Es ist nicht genügend Arbeitsspeicher vorhanden.</translation>
    </message>
    <message>
        <source>Flipsy could not start. %1</source>
        <translation>Flipsy konnte nicht starten. %1</translation>
    </message>
</context>
<context>
    <name>FlipsyApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>PlayMenu</name>
    <message>
        <source>Undo move</source>
        <translation>Zug rückgängig</translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation>Zug wiederholen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>Zurücksetzen</translation>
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
        <translation>Drücken Sie F6, um mit der Tastatur zu spielen: Links und Rechts wechseln die Münze, Leertaste oder Eingabetaste wählt sie aus, Tab oder Escape verlässt die Münzen.</translation>
    </message>
    <message>
        <source>Flipsy V2.0</source>
        <translation>Flipsy V2.0</translation>
    </message>
    <message>
        <source>Number of coins(3 to 10)</source>
        <translation>Anzahl der Münzen (3 bis 10)</translation>
    </message>
    <message>
        <source>Number to reverse for each turn (2 to # of coins)</source>
        <translation>Pro Zug umzudrehen (2 bis Anzahl der Münzen)</translation>
    </message>
    <message>
        <source>Click letters to select coins to flip</source>
        <translation>Buchstaben anklicken, um Münzen zu wählen</translation>
    </message>
    <message>
        <source>Flip will occur when 5 have been selected  </source>
        <translation>Umgedreht wird, sobald 5 ausgewählt sind</translation>
    </message>
    <message>
        <source>Reclick a selected letter to unselect it.  </source>
        <translation>Nochmals klicken hebt die Auswahl auf.</translation>
    </message>
    <message>
        <source>Change all Heads to Tails</source>
        <translation>Alle Münzen auf Zahl drehen</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Search for solutions</source>
        <translation>Lösungen suchen</translation>
    </message>
    <message>
        <source>Open the Flipsy web page, %1, in the browser</source>
        <translation>Die Flipsy-Webseite %1 im Browser öffnen</translation>
    </message>
    <message>
        <source>Template letter, not a coin</source>
        <translation>Vorlagebuchstabe, keine Münze</translation>
    </message>
    <message>
        <source>Help and search results</source>
        <translation>Hilfe und Suchergebnisse</translation>
    </message>
    <message>
        <source>Program search</source>
        <translation>Automatische Suche</translation>
    </message>
    <message>
        <source>Solutions to show</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Shortest  solution</source>
        <translation>Kürzeste Lösung</translation>
    </message>
    <message>
        <source>First 10 solutions</source>
        <translation>Erste 10 Lösungen</translation>
    </message>
    <message>
        <source>First 100 solutions</source>
        <translation>Erste 100 Lösungen</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you solved it in %n moves!</source>
        <translation>
            <numerusform>Glückwunsch, Sie haben es in %n Zug gelöst!</numerusform>
            <numerusform>Glückwunsch, Sie haben es in %n Zügen gelöst!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coins will flip when %n have been selected</source>
        <translation>
            <numerusform>Umgedreht wird, sobald %n ausgewählt sind</numerusform>
            <numerusform>Umgedreht wird, sobald %n ausgewählt sind</numerusform>
        </translation>
    </message>
    <message>
        <source>Coins to flip: %1</source>
        <translation>Umzudrehende Münzen: %1</translation>
    </message>
    <message>
        <source>© 2026 the Flipsy authors · %1</source>
        <translation>© 2026 die Flipsy-Autoren · %1</translation>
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
        <translation>Ziel des Rätsels ist es, eine Reihe Münzen, die alle
Kopf zeigen, so umzudrehen, dass alle Zahl zeigen.
Bei jedem Zug müssen zwei oder mehr Münzen
umgedreht werden (von Kopf auf Zahl oder
umgekehrt). Die Anzahl der Münzen und wie viele pro
Zug umzudrehen sind, stellen Sie rechts ein.

In dieser Version stehen die Buchstaben „H“ (Kopf)
und „T“ (Zahl) für die Münzen. Um das Rätsel selbst
zu lösen, klicken Sie im aktuellen Zug jede Münze an,
die umgedreht werden soll. Ausgewählte Münzen
erscheinen rot. Sobald die richtige Anzahl ausgewählt
ist, drehen sich diese Münzen von selbst um.

Mit „Lösungen suchen“ sucht das Programm selbst
nach Lösungen. Nicht jede Kombination aus
Münzanzahl und Münzen pro Zug ist lösbar. Das
Programm versucht bis zu 100.000 Züge, bevor es
aufgibt.</translation>
    </message>
    <message numerus="yes">
        <source>Solution found in %n steps</source>
        <translation>
            <numerusform>Lösung in %n Zug gefunden</numerusform>
            <numerusform>Lösung in %n Zügen gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>No solutions found in the first 100,000 arrangements</source>
        <translation>Keine Lösung in den ersten 100.000 Stellungen gefunden</translation>
    </message>
    <message>
        <source>Fewest moves from here: %1</source>
        <translation>Wenigste Züge von hier: %1</translation>
    </message>
</context>
</TS>
