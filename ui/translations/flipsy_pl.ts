<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CoinLetterRow</name>
    <message>
        <source>Coin %1, %2, %3</source>
        <translation>Moneta %1, %2, %3</translation>
    </message>
    <message>
        <source>tails</source>
        <translation>reszka</translation>
    </message>
    <message>
        <source>heads</source>
        <translation>orzeł</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>wybrana</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>niewybrana</translation>
    </message>
    <message>
        <source>No move made yet.</source>
        <translation>Nie wykonano jeszcze ruchu.</translation>
    </message>
    <message>
        <source>Move %1: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>Ruch %1: odwrócono monety %2, reszkę pokazuje %3 z %4.</translation>
    </message>
    <message>
        <source>Move %1 taken back: coins %2 turned back, %3 of %4 show tails.</source>
        <translation>Ruch %1 cofnięty: odwrócono z powrotem monety %2, reszkę pokazuje %3 z %4.</translation>
    </message>
    <message>
        <source>Move %1 made again: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>Ruch %1 ponowiony: odwrócono monety %2, reszkę pokazuje %3 z %4.</translation>
    </message>
    <message>
        <source>Selection of coins %1 withdrawn.</source>
        <translation>Anulowano wybór monet %1.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR is not set</source>
        <translation>nie można otworzyć ekranu Wayland „%1”: zmienna XDG_RUNTIME_DIR nie jest ustawiona</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR &quot;%2&quot; is not a full path</source>
        <translation>nie można otworzyć ekranu Wayland „%1”: XDG_RUNTIME_DIR „%2” nie jest pełną ścieżką</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: no Wayland compositor there accepts the connection</source>
        <translation>nie można otworzyć ekranu Wayland „%1”: żaden kompozytor Wayland nie przyjmuje tam połączenia</translation>
    </message>
    <message>
        <source>cannot open an X display: DISPLAY is not set</source>
        <translation>nie można otworzyć ekranu X: zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: that is not an X display&apos;s name</source>
        <translation>nie można otworzyć ekranu X „%1”: to nie jest nazwa ekranu X</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: the X server there has no such screen</source>
        <translation>nie można otworzyć ekranu X „%1”: serwer X nie ma tam takiego ekranu</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: there is not enough memory</source>
        <translation>nie można otworzyć ekranu X „%1”: za mało pamięci</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: no X server there accepts the connection</source>
        <translation>nie można otworzyć ekranu X „%1”: żaden serwer X nie przyjmuje tam połączenia</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>brak ekranu: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY</translation>
    </message>
</context>
<context>
    <name>Flipsy</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>Za mało pamięci.</translation>
    </message>
    <message>
        <source>Flipsy could not start. %1</source>
        <translation>Nie udało się uruchomić Flipsy. %1</translation>
    </message>
</context>
<context>
    <name>FlipsyApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>PlayMenu</name>
    <message>
        <source>Undo move</source>
        <translation>Cofnij ruch</translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation>Ponów ruch</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>Od nowa</translation>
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
        <translation>Naciśnij F6, aby grać klawiaturą: strzałki w lewo i w prawo przechodzą między monetami, Spacja lub Enter wybiera monetę, Tab lub Escape opuszcza monety.</translation>
    </message>
    <message>
        <source>Flipsy V2.0</source>
        <translation>Flipsy V2.0</translation>
    </message>
    <message>
        <source>Number of coins(3 to 10)</source>
        <translation>Liczba monet (od 3 do 10)</translation>
    </message>
    <message>
        <source>Number to reverse for each turn (2 to # of coins)</source>
        <translation>Monet na ruch (od 2 do liczby monet)</translation>
    </message>
    <message>
        <source>Click letters to select coins to flip</source>
        <translation>Kliknij litery, aby wybrać monety</translation>
    </message>
    <message>
        <source>Flip will occur when 5 have been selected  </source>
        <translation>Odwrócenie nastąpi po wybraniu 5</translation>
    </message>
    <message>
        <source>Reclick a selected letter to unselect it.  </source>
        <translation>Ponowne kliknięcie litery cofa wybór.</translation>
    </message>
    <message>
        <source>Change all Heads to Tails</source>
        <translation>Zamień wszystkie orły na reszki</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>Search for solutions</source>
        <translation>Szukaj rozwiązań</translation>
    </message>
    <message>
        <source>Open the Flipsy web page, %1, in the browser</source>
        <translation>Otwórz stronę Flipsy, %1, w przeglądarce</translation>
    </message>
    <message>
        <source>Template letter, not a coin</source>
        <translation>Litera wzorcowa, nie moneta</translation>
    </message>
    <message>
        <source>Help and search results</source>
        <translation>Pomoc i wyniki wyszukiwania</translation>
    </message>
    <message>
        <source>Program search</source>
        <translation>Szukanie automatyczne</translation>
    </message>
    <message>
        <source>Solutions to show</source>
        <translation>Pokaż rozwiązania</translation>
    </message>
    <message>
        <source>Shortest  solution</source>
        <translation>Najkrótsze</translation>
    </message>
    <message>
        <source>First 10 solutions</source>
        <translation>Pierwsze 10</translation>
    </message>
    <message>
        <source>First 100 solutions</source>
        <translation>Pierwsze 100</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you solved it in %n moves!</source>
        <translation>
            <numerusform>Gratulacje, rozwiązano w %n ruchu!</numerusform>
            <numerusform>Gratulacje, rozwiązano w %n ruchach!</numerusform>
            <numerusform>Gratulacje, rozwiązano w %n ruchach!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coins will flip when %n have been selected</source>
        <translation>
            <numerusform>Monety odwrócą się po wybraniu %n</numerusform>
            <numerusform>Monety odwrócą się po wybraniu %n</numerusform>
            <numerusform>Monety odwrócą się po wybraniu %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Coins to flip: %1</source>
        <translation>Monety do odwrócenia: %1</translation>
    </message>
    <message>
        <source>© 2026 the Flipsy authors · %1</source>
        <translation>© 2026 autorzy Flipsy · %1</translation>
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
        <translation>Celem tej łamigłówki jest odwrócenie rzędu monet,
które pokazują orła, tak aby wszystkie pokazywały
reszkę. W każdym ruchu trzeba odwrócić dwie lub
więcej monet (z orła na reszkę lub odwrotnie). Liczbę
monet i liczbę monet odwracanych w jednym ruchu
ustawia się po prawej.

W tej wersji monety przedstawiają litery „H” (orzeł) i „T”
(reszka). Aby samodzielnie rozwiązać łamigłówkę,
kliknij każdą monetę, którą chcesz odwrócić w
bieżącym ruchu. Wybrane monety są czerwone. Gdy
wybierzesz właściwą liczbę, te monety odwrócą się
automatycznie.

Kliknij „Szukaj rozwiązań”, aby program poszukał
rozwiązań. Nie każde połączenie liczby monet i liczby
monet na ruch da się rozwiązać. Program sprawdza
do 100&#xa0;000 ruchów, zanim się podda.</translation>
    </message>
    <message numerus="yes">
        <source>Solution found in %n steps</source>
        <translation>
            <numerusform>Znaleziono rozwiązanie w %n ruchu</numerusform>
            <numerusform>Znaleziono rozwiązanie w %n ruchach</numerusform>
            <numerusform>Znaleziono rozwiązanie w %n ruchach</numerusform>
        </translation>
    </message>
    <message>
        <source>No solutions found in the first 100,000 arrangements</source>
        <translation>Brak rozwiązań w pierwszych 100&#xa0;000 układach</translation>
    </message>
    <message>
        <source>Fewest moves from here: %1</source>
        <translation>Najmniej ruchów stąd: %1</translation>
    </message>
</context>
</TS>
