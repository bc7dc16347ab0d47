<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CoinLetterRow</name>
    <message>
        <source>Coin %1, %2, %3</source>
        <translation>Pièce %1, %2, %3</translation>
    </message>
    <message>
        <source>tails</source>
        <translation>pile</translation>
    </message>
    <message>
        <source>heads</source>
        <translation>face</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>sélectionnée</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>non sélectionnée</translation>
    </message>
    <message>
        <source>No move made yet.</source>
        <translation>Aucun coup joué pour l’instant.</translation>
    </message>
    <message>
        <source>Move %1: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>Coup %1&#xa0;: pièces %2 retournées, %3 sur %4 montrent pile.</translation>
    </message>
    <message>
        <source>Move %1 taken back: coins %2 turned back, %3 of %4 show tails.</source>
        <translation>Coup %1 annulé&#xa0;: pièces %2 remises en place, %3 sur %4 montrent pile.</translation>
    </message>
    <message>
        <source>Move %1 made again: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>Coup %1 rejoué&#xa0;: pièces %2 retournées, %3 sur %4 montrent pile.</translation>
    </message>
    <message>
        <source>Selection of coins %1 withdrawn.</source>
        <translation>Sélection des pièces %1 annulée.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR is not set</source>
        <translation>impossible d’ouvrir l’affichage Wayland «&#xa0;%1&#xa0;»&#xa0;: XDG_RUNTIME_DIR n’est pas défini</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR &quot;%2&quot; is not a full path</source>
        <translation>impossible d’ouvrir l’affichage Wayland «&#xa0;%1&#xa0;»&#xa0;: XDG_RUNTIME_DIR «&#xa0;%2&#xa0;» n’est pas un chemin absolu</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: no Wayland compositor there accepts the connection</source>
        <translation>impossible d’ouvrir l’affichage Wayland «&#xa0;%1&#xa0;»&#xa0;: aucun compositeur Wayland n’y accepte la connexion</translation>
    </message>
    <message>
        <source>cannot open an X display: DISPLAY is not set</source>
        <translation>impossible d’ouvrir un affichage X&#xa0;: DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: that is not an X display&apos;s name</source>
        <translation>impossible d’ouvrir l’affichage X «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un nom d’affichage X</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: the X server there has no such screen</source>
        <translation>impossible d’ouvrir l’affichage X «&#xa0;%1&#xa0;»&#xa0;: le serveur X n’y a pas cet écran</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: there is not enough memory</source>
        <translation>impossible d’ouvrir l’affichage X «&#xa0;%1&#xa0;»&#xa0;: mémoire insuffisante</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: no X server there accepts the connection</source>
        <translation>impossible d’ouvrir l’affichage X «&#xa0;%1&#xa0;»&#xa0;: aucun serveur X n’y accepte la connexion</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>aucun affichage&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n’est défini</translation>
    </message>
</context>
<context>
    <name>Flipsy</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Flipsy could not start. %1</source>
        <translation>Flipsy n’a pas pu démarrer. %1</translation>
    </message>
</context>
<context>
    <name>FlipsyApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>PlayMenu</name>
    <message>
        <source>Undo move</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation>Rétablir le coup</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>Réinitialiser</translation>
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
        <translation>Appuyez sur F6 pour jouer au clavier&#xa0;: Gauche et Droite changent de pièce, Espace ou Entrée la sélectionne, Tab ou Échap quitte les pièces.</translation>
    </message>
    <message>
        <source>Flipsy V2.0</source>
        <translation>Flipsy V2.0</translation>
    </message>
    <message>
        <source>Number of coins(3 to 10)</source>
        <translation>Nombre de pièces (3 à 10)</translation>
    </message>
    <message>
        <source>Number to reverse for each turn (2 to # of coins)</source>
        <translation>Pièces par coup (de 2 au nombre de pièces)</translation>
    </message>
    <message>
        <source>Click letters to select coins to flip</source>
        <translation>Cliquez sur les lettres pour choisir les pièces</translation>
    </message>
    <message>
        <source>Flip will occur when 5 have been selected  </source>
        <translation>Retournement dès que 5 sont sélectionnées</translation>
    </message>
    <message>
        <source>Reclick a selected letter to unselect it.  </source>
        <translation>Recliquez sur une lettre pour la désélectionner.</translation>
    </message>
    <message>
        <source>Change all Heads to Tails</source>
        <translation>Mettre toutes les pièces sur pile</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Search for solutions</source>
        <translation>Chercher des solutions</translation>
    </message>
    <message>
        <source>Open the Flipsy web page, %1, in the browser</source>
        <translation>Ouvrir la page web de Flipsy, %1, dans le navigateur</translation>
    </message>
    <message>
        <source>Template letter, not a coin</source>
        <translation>Lettre modèle, pas une pièce</translation>
    </message>
    <message>
        <source>Help and search results</source>
        <translation>Aide et résultats de recherche</translation>
    </message>
    <message>
        <source>Program search</source>
        <translation>Recherche automatique</translation>
    </message>
    <message>
        <source>Solutions to show</source>
        <translation>Solutions à afficher</translation>
    </message>
    <message>
        <source>Shortest  solution</source>
        <translation>La plus courte</translation>
    </message>
    <message>
        <source>First 10 solutions</source>
        <translation>Les 10 premières</translation>
    </message>
    <message>
        <source>First 100 solutions</source>
        <translation>Les 100 premières</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you solved it in %n moves!</source>
        <translation>
            <numerusform>Bravo, vous l’avez résolu en %n coup&#xa0;!</numerusform>
            <numerusform>Bravo, vous l’avez résolu en %n coups&#xa0;!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coins will flip when %n have been selected</source>
        <translation>
            <numerusform>Retournement dès que %n sont sélectionnées</numerusform>
            <numerusform>Retournement dès que %n sont sélectionnées</numerusform>
        </translation>
    </message>
    <message>
        <source>Coins to flip: %1</source>
        <translation>Pièces à retourner&#xa0;: %1</translation>
    </message>
    <message>
        <source>© 2026 the Flipsy authors · %1</source>
        <translation>© 2026 les auteurs de Flipsy · %1</translation>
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
        <translation>Le but de ce casse-tête est de retourner une rangée
de pièces qui montrent toutes face pour qu’elles
montrent toutes pile. À chaque coup, il faut retourner
deux pièces ou plus (de face à pile ou l’inverse). Le
nombre de pièces et le nombre à retourner par coup
se règlent à droite.

Dans cette version, les pièces sont représentées par
les lettres «&#xa0;H&#xa0;» (face) et «&#xa0;T&#xa0;» (pile). Pour résoudre le
casse-tête vous-même, cliquez sur chaque pièce à
retourner pendant ce coup. Les pièces sélectionnées
s’affichent en rouge. Dès que le bon nombre est
sélectionné, elles se retournent automatiquement.

Cliquez sur «&#xa0;Chercher des solutions&#xa0;» pour lancer
une recherche automatique. Certaines combinaisons
du nombre de pièces et du nombre par coup n’ont pas
de solution. Le programme essaie jusqu’à 100&#xa0;000
coups avant d’abandonner.</translation>
    </message>
    <message numerus="yes">
        <source>Solution found in %n steps</source>
        <translation>
            <numerusform>Solution trouvée en %n coup</numerusform>
            <numerusform>Solution trouvée en %n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>No solutions found in the first 100,000 arrangements</source>
        <translation>Aucune solution dans les 100&#xa0;000 premières positions</translation>
    </message>
    <message>
        <source>Fewest moves from here: %1</source>
        <translation>Coups restants au minimum&#xa0;: %1</translation>
    </message>
</context>
</TS>
