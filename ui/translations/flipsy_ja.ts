<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CoinLetterRow</name>
    <message>
        <source>Coin %1, %2, %3</source>
        <translation>コイン%1、%2、%3</translation>
    </message>
    <message>
        <source>tails</source>
        <translation>裏</translation>
    </message>
    <message>
        <source>heads</source>
        <translation>表</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>No move made yet.</source>
        <translation>まだコインを裏返していません。</translation>
    </message>
    <message>
        <source>Move %1: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>%1手目：コイン%2を裏返しました。%4枚中%3枚が裏です。</translation>
    </message>
    <message>
        <source>Move %1 taken back: coins %2 turned back, %3 of %4 show tails.</source>
        <translation>%1手目を戻しました：コイン%2を元に戻しました。%4枚中%3枚が裏です。</translation>
    </message>
    <message>
        <source>Move %1 made again: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>%1手目をやり直しました：コイン%2を裏返しました。%4枚中%3枚が裏です。</translation>
    </message>
    <message>
        <source>Selection of coins %1 withdrawn.</source>
        <translation>コイン%1の選択を解除しました。</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR is not set</source>
        <translation>Waylandディスプレイ「%1」を開けません：XDG_RUNTIME_DIRが設定されていません</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR &quot;%2&quot; is not a full path</source>
        <translation>Waylandディスプレイ「%1」を開けません：XDG_RUNTIME_DIR「%2」は完全なパスではありません</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: no Wayland compositor there accepts the connection</source>
        <translation>Waylandディスプレイ「%1」を開けません：接続を受け付けるWaylandコンポジターがありません</translation>
    </message>
    <message>
        <source>cannot open an X display: DISPLAY is not set</source>
        <translation>Xディスプレイを開けません：DISPLAYが設定されていません</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: that is not an X display&apos;s name</source>
        <translation>Xディスプレイ「%1」を開けません：Xディスプレイの名前ではありません</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: the X server there has no such screen</source>
        <translation>Xディスプレイ「%1」を開けません：そのXサーバーにはそのようなスクリーンがありません</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: there is not enough memory</source>
        <translation>Xディスプレイ「%1」を開けません：メモリが不足しています</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: no X server there accepts the connection</source>
        <translation>Xディスプレイ「%1」を開けません：接続を受け付けるXサーバーがありません</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ディスプレイがありません：DISPLAYもWAYLAND_DISPLAYも設定されていません</translation>
    </message>
</context>
<context>
    <name>Flipsy</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>Flipsy could not start. %1</source>
        <translation>Flipsyを起動できませんでした。%1</translation>
    </message>
</context>
<context>
    <name>FlipsyApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>PlayMenu</name>
    <message>
        <source>Undo move</source>
        <translation>一手戻す</translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation>一手やり直す</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>リセット</translation>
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
        <translation>F6キーでキーボード操作ができます。左右キーでコインを切り替え、スペースかEnterキーで選択、TabかEscキーでコインの列から抜けます。</translation>
    </message>
    <message>
        <source>Flipsy V2.0</source>
        <translation>Flipsy V2.0</translation>
    </message>
    <message>
        <source>Number of coins(3 to 10)</source>
        <translation>コインの数（3～10）</translation>
    </message>
    <message>
        <source>Number to reverse for each turn (2 to # of coins)</source>
        <translation>1手で裏返す数（2～コインの数）</translation>
    </message>
    <message>
        <source>Click letters to select coins to flip</source>
        <translation>文字をクリックして裏返すコインを選択</translation>
    </message>
    <message>
        <source>Flip will occur when 5 have been selected  </source>
        <translation>5枚選択すると裏返ります</translation>
    </message>
    <message>
        <source>Reclick a selected letter to unselect it.  </source>
        <translation>選択した文字をもう一度クリックで解除</translation>
    </message>
    <message>
        <source>Change all Heads to Tails</source>
        <translation>すべてのコインを裏にしよう</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Search for solutions</source>
        <translation>解を探す</translation>
    </message>
    <message>
        <source>Open the Flipsy web page, %1, in the browser</source>
        <translation>ブラウザーでFlipsyのウェブページ（%1）を開く</translation>
    </message>
    <message>
        <source>Template letter, not a coin</source>
        <translation>見本の文字（コインではありません）</translation>
    </message>
    <message>
        <source>Help and search results</source>
        <translation>ヘルプと探索結果</translation>
    </message>
    <message>
        <source>Program search</source>
        <translation>自動探索</translation>
    </message>
    <message>
        <source>Solutions to show</source>
        <translation>表示する解</translation>
    </message>
    <message>
        <source>Shortest  solution</source>
        <translation>最短の解</translation>
    </message>
    <message>
        <source>First 10 solutions</source>
        <translation>最初の10個</translation>
    </message>
    <message>
        <source>First 100 solutions</source>
        <translation>最初の100個</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you solved it in %n moves!</source>
        <translation>
            <numerusform>おめでとうございます！%n手で解けました！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coins will flip when %n have been selected</source>
        <translation>
            <numerusform>%n枚選択すると裏返ります</numerusform>
        </translation>
    </message>
    <message>
        <source>Coins to flip: %1</source>
        <translation>裏返すコイン：%1</translation>
    </message>
    <message>
        <source>© 2026 the Flipsy authors · %1</source>
        <translation>© 2026 Flipsy 作者一同 · %1</translation>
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
        <translation>このパズルの目的は、すべて表を向いている
一列のコインを裏返して、すべて裏にすることです。
1手ごとに2枚以上のコインを裏返す必要が
あります（表から裏へ、または裏から表へ）。
コインの数と、1手で裏返す枚数は
右側で指定します。

このバージョンでは、コインは「H」（表）と
「T」（裏）の文字の列で表されます。自分で
解くには、この手で裏返すコインをそれぞれ
クリックします。選択したコインは赤く表示
されます。正しい枚数を選択すると、それらの
コインが自動的に裏返ります。

「解を探す」ボタンをクリックすると、プログラムが
解を探索します。コインの数と1手で裏返す枚数の
組み合わせによっては、解けないこともあります。
10万手試しても見つからなければ、あきらめます。</translation>
    </message>
    <message numerus="yes">
        <source>Solution found in %n steps</source>
        <translation>
            <numerusform>%n手の解が見つかりました</numerusform>
        </translation>
    </message>
    <message>
        <source>No solutions found in the first 100,000 arrangements</source>
        <translation>最初の10万通りの配置では解が見つかりませんでした</translation>
    </message>
    <message>
        <source>Fewest moves from here: %1</source>
        <translation>ここからの最少手数：%1</translation>
    </message>
</context>
</TS>
