<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CoinLetterRow</name>
    <message>
        <source>Coin %1, %2, %3</source>
        <translation>Монета %1, %2, %3</translation>
    </message>
    <message>
        <source>tails</source>
        <translation>решка</translation>
    </message>
    <message>
        <source>heads</source>
        <translation>орёл</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>выбрана</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>не выбрана</translation>
    </message>
    <message>
        <source>No move made yet.</source>
        <translation>Ходов ещё не было.</translation>
    </message>
    <message>
        <source>Move %1: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>Ход %1: перевёрнуты монеты %2, решкой вверх %3 из %4.</translation>
    </message>
    <message>
        <source>Move %1 taken back: coins %2 turned back, %3 of %4 show tails.</source>
        <translation>Ход %1 отменён: монеты %2 перевёрнуты обратно, решкой вверх %3 из %4.</translation>
    </message>
    <message>
        <source>Move %1 made again: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>Ход %1 повторён: перевёрнуты монеты %2, решкой вверх %3 из %4.</translation>
    </message>
    <message>
        <source>Selection of coins %1 withdrawn.</source>
        <translation>Выбор монет %1 отменён.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR is not set</source>
        <translation>не удалось открыть дисплей Wayland «%1»: переменная XDG_RUNTIME_DIR не задана</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR &quot;%2&quot; is not a full path</source>
        <translation>не удалось открыть дисплей Wayland «%1»: XDG_RUNTIME_DIR «%2» не является полным путём</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: no Wayland compositor there accepts the connection</source>
        <translation>не удалось открыть дисплей Wayland «%1»: ни один композитор Wayland там не принимает соединение</translation>
    </message>
    <message>
        <source>cannot open an X display: DISPLAY is not set</source>
        <translation>не удалось открыть дисплей X: переменная DISPLAY не задана</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: that is not an X display&apos;s name</source>
        <translation>не удалось открыть дисплей X «%1»: это не имя дисплея X</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: the X server there has no such screen</source>
        <translation>не удалось открыть дисплей X «%1»: у X-сервера там нет такого экрана</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: there is not enough memory</source>
        <translation>не удалось открыть дисплей X «%1»: недостаточно памяти</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: no X server there accepts the connection</source>
        <translation>не удалось открыть дисплей X «%1»: ни один X-сервер там не принимает соединение</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>нет дисплея: не задана ни DISPLAY, ни WAYLAND_DISPLAY</translation>
    </message>
</context>
<context>
    <name>Flipsy</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>Flipsy could not start. %1</source>
        <translation>Не удалось запустить Flipsy. %1</translation>
    </message>
</context>
<context>
    <name>FlipsyApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>PlayMenu</name>
    <message>
        <source>Undo move</source>
        <translation>Отменить ход</translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation>Повторить ход</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>Сбросить</translation>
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
        <translation>Нажмите F6, чтобы играть с клавиатуры: стрелки влево и вправо переходят между монетами, пробел или Enter выбирают монету, Tab или Escape выводят из ряда монет.</translation>
    </message>
    <message>
        <source>Flipsy V2.0</source>
        <translation>Flipsy V2.0</translation>
    </message>
    <message>
        <source>Number of coins(3 to 10)</source>
        <translation>Число монет (от 3 до 10)</translation>
    </message>
    <message>
        <source>Number to reverse for each turn (2 to # of coins)</source>
        <translation>Переворачивать за ход (от 2 до числа монет)</translation>
    </message>
    <message>
        <source>Click letters to select coins to flip</source>
        <translation>Выбирайте монеты щелчком по буквам</translation>
    </message>
    <message>
        <source>Flip will occur when 5 have been selected  </source>
        <translation>Переворот, когда выбрано 5</translation>
    </message>
    <message>
        <source>Reclick a selected letter to unselect it.  </source>
        <translation>Повторный щелчок снимает выбор.</translation>
    </message>
    <message>
        <source>Change all Heads to Tails</source>
        <translation>Все монеты — решкой вверх</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Search for solutions</source>
        <translation>Искать решения</translation>
    </message>
    <message>
        <source>Open the Flipsy web page, %1, in the browser</source>
        <translation>Открыть сайт Flipsy, %1, в браузере</translation>
    </message>
    <message>
        <source>Template letter, not a coin</source>
        <translation>Буква-образец, не монета</translation>
    </message>
    <message>
        <source>Help and search results</source>
        <translation>Справка и результаты поиска</translation>
    </message>
    <message>
        <source>Program search</source>
        <translation>Автоматический поиск</translation>
    </message>
    <message>
        <source>Solutions to show</source>
        <translation>Показать решения</translation>
    </message>
    <message>
        <source>Shortest  solution</source>
        <translation>Кратчайшее</translation>
    </message>
    <message>
        <source>First 10 solutions</source>
        <translation>Первые 10</translation>
    </message>
    <message>
        <source>First 100 solutions</source>
        <translation>Первые 100</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you solved it in %n moves!</source>
        <translation>
            <numerusform>Поздравляем, вы решили головоломку за %n ход!</numerusform>
            <numerusform>Поздравляем, вы решили головоломку за %n хода!</numerusform>
            <numerusform>Поздравляем, вы решили головоломку за %n ходов!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coins will flip when %n have been selected</source>
        <translation>
            <numerusform>Переворот, когда выбрано %n</numerusform>
            <numerusform>Переворот, когда выбрано %n</numerusform>
            <numerusform>Переворот, когда выбрано %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Coins to flip: %1</source>
        <translation>Перевернуть монеты: %1</translation>
    </message>
    <message>
        <source>© 2026 the Flipsy authors · %1</source>
        <translation>© 2026 авторы Flipsy · %1</translation>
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
        <translation>Цель головоломки — перевернуть ряд монет,
лежащих орлом вверх, так, чтобы все легли
решкой вверх. За каждый ход нужно перевернуть
две монеты или больше (с орла на решку или
наоборот). Число монет и число
переворачиваемых за ход задаются справа.

В этой версии монеты показаны буквами «H»
(орёл) и «T» (решка). Чтобы решить головоломку
сами, щёлкайте по каждой монете, которую нужно
перевернуть в этом ходе. Выбранные монеты
становятся красными. Когда выбрано нужное
число, они переворачиваются автоматически.

Нажмите «Искать решения», чтобы программа
начала поиск решений. Не все сочетания числа
монет и числа монет за ход имеют решение.
Программа пробует до 100&#xa0;000 ходов, потом
сдаётся.</translation>
    </message>
    <message numerus="yes">
        <source>Solution found in %n steps</source>
        <translation>
            <numerusform>Решение найдено за %n ход</numerusform>
            <numerusform>Решение найдено за %n хода</numerusform>
            <numerusform>Решение найдено за %n ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>No solutions found in the first 100,000 arrangements</source>
        <translation>В первых 100&#xa0;000 позициях решений нет</translation>
    </message>
    <message>
        <source>Fewest moves from here: %1</source>
        <translation>Минимум ходов отсюда: %1</translation>
    </message>
</context>
</TS>
