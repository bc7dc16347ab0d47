<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Flipsy</name>
    <message>
        <source>There is not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipsy could not start. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlipsyApplication</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Press F6 to play with the keys: Left and Right choose a coin, Space or Return selects it, Tab or Escape leaves the coins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coin %1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipsy V2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of coins(3 to 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number to reverse for each turn (2 to # of coins)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click letters to select coins to flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip will occur when 5 have been selected  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reclick a selected letter to unselect it.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change all Heads to Tails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Flipsy web page, %1, in the browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template letter, not a coin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help and search results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest  solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First 10 solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First 100 solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No move made yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you solved it in %n moves!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coins will flip when %n have been selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Move %1: coins %2 turned over, %3 of %4 show tails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solutions found in the first %1 arrangements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coins to flip: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 the Flipsy authors · %1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Solution found in %n steps</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
