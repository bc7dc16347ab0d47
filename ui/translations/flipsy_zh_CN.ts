<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CoinLetterRow</name>
    <message>
        <source>Coin %1, %2, %3</source>
        <translation>硬币%1，%2，%3</translation>
    </message>
    <message>
        <source>tails</source>
        <translation>反面</translation>
    </message>
    <message>
        <source>heads</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>未选中</translation>
    </message>
    <message>
        <source>No move made yet.</source>
        <translation>还没有走任何一步。</translation>
    </message>
    <message>
        <source>Move %1: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>第%1步：翻转了硬币%2，%4枚中有%3枚为反面。</translation>
    </message>
    <message>
        <source>Move %1 taken back: coins %2 turned back, %3 of %4 show tails.</source>
        <translation>已撤销第%1步：硬币%2已翻回，%4枚中有%3枚为反面。</translation>
    </message>
    <message>
        <source>Move %1 made again: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>已重做第%1步：翻转了硬币%2，%4枚中有%3枚为反面。</translation>
    </message>
    <message>
        <source>Selection of coins %1 withdrawn.</source>
        <translation>已取消选择硬币%1。</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR is not set</source>
        <translation>无法打开 Wayland 显示“%1”：未设置 XDG_RUNTIME_DIR</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR &quot;%2&quot; is not a full path</source>
        <translation>无法打开 Wayland 显示“%1”：XDG_RUNTIME_DIR“%2”不是完整路径</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: no Wayland compositor there accepts the connection</source>
        <translation>无法打开 Wayland 显示“%1”：那里没有接受连接的 Wayland 合成器</translation>
    </message>
    <message>
        <source>cannot open an X display: DISPLAY is not set</source>
        <translation>无法打开 X 显示：未设置 DISPLAY</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: that is not an X display&apos;s name</source>
        <translation>无法打开 X 显示“%1”：这不是 X 显示的名称</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: the X server there has no such screen</source>
        <translation>无法打开 X 显示“%1”：那里的 X 服务器没有这个屏幕</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: there is not enough memory</source>
        <translation>无法打开 X 显示“%1”：内存不足</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: no X server there accepts the connection</source>
        <translation>无法打开 X 显示“%1”：那里没有接受连接的 X 服务器</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>没有显示：DISPLAY 和 WAYLAND_DISPLAY 均未设置</translation>
    </message>
</context>
<context>
    <name>Flipsy</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>Flipsy could not start. %1</source>
        <translation>Flipsy 无法启动。%1</translation>
    </message>
</context>
<context>
    <name>FlipsyApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>PlayMenu</name>
    <message>
        <source>Undo move</source>
        <translation>撤销一步</translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation>重做一步</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>重置</translation>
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
        <translation>按 F6 可用键盘玩：左右方向键在硬币间移动，空格键或回车键选中硬币，Tab 或 Esc 键离开硬币。</translation>
    </message>
    <message>
        <source>Flipsy V2.0</source>
        <translation>Flipsy V2.0</translation>
    </message>
    <message>
        <source>Number of coins(3 to 10)</source>
        <translation>硬币数（3～10）</translation>
    </message>
    <message>
        <source>Number to reverse for each turn (2 to # of coins)</source>
        <translation>每步翻转数（2～硬币数）</translation>
    </message>
    <message>
        <source>Click letters to select coins to flip</source>
        <translation>点击字母选择要翻转的硬币</translation>
    </message>
    <message>
        <source>Flip will occur when 5 have been selected  </source>
        <translation>选中5枚后翻转</translation>
    </message>
    <message>
        <source>Reclick a selected letter to unselect it.  </source>
        <translation>再次点击已选中的字母可取消选择。</translation>
    </message>
    <message>
        <source>Change all Heads to Tails</source>
        <translation>把所有正面翻成反面</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Search for solutions</source>
        <translation>搜索解法</translation>
    </message>
    <message>
        <source>Open the Flipsy web page, %1, in the browser</source>
        <translation>在浏览器中打开 Flipsy 网页（%1）</translation>
    </message>
    <message>
        <source>Template letter, not a coin</source>
        <translation>模板字母，不是硬币</translation>
    </message>
    <message>
        <source>Help and search results</source>
        <translation>帮助和搜索结果</translation>
    </message>
    <message>
        <source>Program search</source>
        <translation>自动搜索</translation>
    </message>
    <message>
        <source>Solutions to show</source>
        <translation>显示解法</translation>
    </message>
    <message>
        <source>Shortest  solution</source>
        <translation>最短解法</translation>
    </message>
    <message>
        <source>First 10 solutions</source>
        <translation>前10个解法</translation>
    </message>
    <message>
        <source>First 100 solutions</source>
        <translation>前100个解法</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you solved it in %n moves!</source>
        <translation>
            <numerusform>恭喜，你用%n步解开了谜题！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coins will flip when %n have been selected</source>
        <translation>
            <numerusform>选中%n枚后硬币将翻转</numerusform>
        </translation>
    </message>
    <message>
        <source>Coins to flip: %1</source>
        <translation>要翻转的硬币：%1</translation>
    </message>
    <message>
        <source>© 2026 the Flipsy authors · %1</source>
        <translation>© 2026 Flipsy 作者 · %1</translation>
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
        <translation>这个谜题的目标是把一排全部正面朝上的硬币，
翻成全部反面朝上。每一步必须翻转两枚或
更多硬币（从正面翻到反面，或从反面翻到
正面）。硬币的数量和每步要翻转的数量，
都在右侧设定。

在这个版本中，硬币用一排字母“H”（正面）
和“T”（反面）表示。要自己解题，请在当前
这一步中点击每一枚要翻转的硬币。选中的
硬币显示为红色。选中的数量正确时，这些
硬币会自动翻转。

点击“搜索解法”按钮，让程序搜索解法。
并非所有硬币数和每步翻转数的组合都有解。
程序最多尝试10万步，找不到就放弃。</translation>
    </message>
    <message numerus="yes">
        <source>Solution found in %n steps</source>
        <translation>
            <numerusform>找到解法，共%n步</numerusform>
        </translation>
    </message>
    <message>
        <source>No solutions found in the first 100,000 arrangements</source>
        <translation>在前10万种局面中没有找到解法</translation>
    </message>
    <message>
        <source>Fewest moves from here: %1</source>
        <translation>从此处起最少步数：%1</translation>
    </message>
</context>
</TS>
