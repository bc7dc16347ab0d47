<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CoinLetterRow</name>
    <message>
        <source>Coin %1, %2, %3</source>
        <translation>Muntstuk %1, %2, %3</translation>
    </message>
    <message>
        <source>tails</source>
        <translation>munt</translation>
    </message>
    <message>
        <source>heads</source>
        <translation>kop</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>geselecteerd</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>niet geselecteerd</translation>
    </message>
    <message>
        <source>No move made yet.</source>
        <translation>Nog geen zet gedaan.</translation>
    </message>
    <message>
        <source>Move %1: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>Zet %1: muntstukken %2 omgedraaid, %3 van %4 tonen munt.</translation>
    </message>
    <message>
        <source>Move %1 taken back: coins %2 turned back, %3 of %4 show tails.</source>
        <translation>Zet %1 teruggenomen: muntstukken %2 teruggedraaid, %3 van %4 tonen munt.</translation>
    </message>
    <message>
        <source>Move %1 made again: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>Zet %1 opnieuw gedaan: muntstukken %2 omgedraaid, %3 van %4 tonen munt.</translation>
    </message>
    <message>
        <source>Selection of coins %1 withdrawn.</source>
        <translation>Selectie van muntstukken %1 opgeheven.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR is not set</source>
        <translation>kan Wayland-display ‘%1’ niet openen: XDG_RUNTIME_DIR is niet ingesteld</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR &quot;%2&quot; is not a full path</source>
        <translation>kan Wayland-display ‘%1’ niet openen: XDG_RUNTIME_DIR ‘%2’ is geen volledig pad</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: no Wayland compositor there accepts the connection</source>
        <translation>kan Wayland-display ‘%1’ niet openen: daar accepteert geen Wayland-compositor de verbinding</translation>
    </message>
    <message>
        <source>cannot open an X display: DISPLAY is not set</source>
        <translation>kan geen X-display openen: DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: that is not an X display&apos;s name</source>
        <translation>kan X-display ‘%1’ niet openen: dat is geen naam van een X-display</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: the X server there has no such screen</source>
        <translation>kan X-display ‘%1’ niet openen: de X-server daar heeft zo’n scherm niet</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: there is not enough memory</source>
        <translation>kan X-display ‘%1’ niet openen: er is niet genoeg geheugen</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: no X server there accepts the connection</source>
        <translation>kan X-display ‘%1’ niet openen: daar accepteert geen X-server de verbinding</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>geen display: DISPLAY noch WAYLAND_DISPLAY is ingesteld</translation>
    </message>
</context>
<context>
    <name>Flipsy</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>Er is niet genoeg geheugen.</translation>
    </message>
    <message>
        <source>Flipsy could not start. %1</source>
        <translation>Flipsy kon niet starten. %1</translation>
    </message>
</context>
<context>
    <name>FlipsyApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>PlayMenu</name>
    <message>
        <source>Undo move</source>
        <translation>Zet ongedaan maken</translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation>Zet opnieuw doen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>Opnieuw</translation>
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
        <translation>Druk op F6 om met de toetsen te spelen: Links en Rechts kiezen een muntstuk, Spatie of Enter selecteert het, Tab of Escape verlaat de muntstukken.</translation>
    </message>
    <message>
        <source>Flipsy V2.0</source>
        <translation>Flipsy V2.0</translation>
    </message>
    <message>
        <source>Number of coins(3 to 10)</source>
        <translation>Aantal muntstukken (3 tot 10)</translation>
    </message>
    <message>
        <source>Number to reverse for each turn (2 to # of coins)</source>
        <translation>Om te draaien per zet (2 tot het totaal)</translation>
    </message>
    <message>
        <source>Click letters to select coins to flip</source>
        <translation>Klik op letters om muntstukken te kiezen</translation>
    </message>
    <message>
        <source>Flip will occur when 5 have been selected  </source>
        <translation>Omdraaien zodra er 5 geselecteerd zijn</translation>
    </message>
    <message>
        <source>Reclick a selected letter to unselect it.  </source>
        <translation>Nogmaals klikken heft de selectie op.</translation>
    </message>
    <message>
        <source>Change all Heads to Tails</source>
        <translation>Draai alles van kop naar munt</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Search for solutions</source>
        <translation>Oplossingen zoeken</translation>
    </message>
    <message>
        <source>Open the Flipsy web page, %1, in the browser</source>
        <translation>De Flipsy-website, %1, openen in de browser</translation>
    </message>
    <message>
        <source>Template letter, not a coin</source>
        <translation>Sjabloonletter, geen muntstuk</translation>
    </message>
    <message>
        <source>Help and search results</source>
        <translation>Hulp en zoekresultaten</translation>
    </message>
    <message>
        <source>Program search</source>
        <translation>Automatisch zoeken</translation>
    </message>
    <message>
        <source>Solutions to show</source>
        <translation>Te tonen oplossingen</translation>
    </message>
    <message>
        <source>Shortest  solution</source>
        <translation>Kortste</translation>
    </message>
    <message>
        <source>First 10 solutions</source>
        <translation>Eerste 10</translation>
    </message>
    <message>
        <source>First 100 solutions</source>
        <translation>Eerste 100</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you solved it in %n moves!</source>
        <translation>
            <numerusform>Gefeliciteerd, je hebt het opgelost in %n zet!</numerusform>
            <numerusform>Gefeliciteerd, je hebt het opgelost in %n zetten!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coins will flip when %n have been selected</source>
        <translation>
            <numerusform>Omdraaien zodra er %n geselecteerd zijn</numerusform>
            <numerusform>Omdraaien zodra er %n geselecteerd zijn</numerusform>
        </translation>
    </message>
    <message>
        <source>Coins to flip: %1</source>
        <translation>Om te draaien: %1</translation>
    </message>
    <message>
        <source>© 2026 the Flipsy authors · %1</source>
        <translation>© 2026 de makers van Flipsy · %1</translation>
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
        <translation>Het doel van deze puzzel is een rij muntstukken die
allemaal kop tonen zo om te draaien dat ze allemaal
munt tonen. Bij elke zet moeten twee of meer
muntstukken worden omgedraaid (van kop naar munt
of andersom). Het aantal muntstukken en hoeveel er
per zet om moeten, stel je rechts in.

In deze versie staan de letters ‘H’ (kop) en ‘T’ (munt)
voor de muntstukken. Wil je de puzzel zelf oplossen,
klik dan op elk muntstuk dat je in deze zet wilt
omdraaien. Geselecteerde muntstukken worden rood.
Zodra het juiste aantal geselecteerd is, draaien ze
automatisch om.

Klik op ‘Oplossingen zoeken’ om het programma
oplossingen te laten zoeken. Niet elke combinatie van
aantal muntstukken en aantal per zet is oplosbaar. Het
programma probeert tot 100.000 zetten voordat het
opgeeft.</translation>
    </message>
    <message numerus="yes">
        <source>Solution found in %n steps</source>
        <translation>
            <numerusform>Oplossing gevonden in %n zet</numerusform>
            <numerusform>Oplossing gevonden in %n zetten</numerusform>
        </translation>
    </message>
    <message>
        <source>No solutions found in the first 100,000 arrangements</source>
        <translation>Geen oplossingen gevonden in de eerste 100.000 standen</translation>
    </message>
    <message>
        <source>Fewest moves from here: %1</source>
        <translation>Minste zetten vanaf hier: %1</translation>
    </message>
</context>
</TS>
