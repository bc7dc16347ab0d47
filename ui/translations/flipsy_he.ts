<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>CoinLetterRow</name>
    <message>
        <source>Coin %1, %2, %3</source>
        <translation>מטבע %1, %2, %3</translation>
    </message>
    <message>
        <source>tails</source>
        <translation>פלי</translation>
    </message>
    <message>
        <source>heads</source>
        <translation>עץ</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>נבחר</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>לא נבחר</translation>
    </message>
    <message>
        <source>No move made yet.</source>
        <translation>עדיין לא בוצע מהלך.</translation>
    </message>
    <message>
        <source>Move %1: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>מהלך %1: המטבעות %2 התהפכו, %3 מתוך %4 על פלי.</translation>
    </message>
    <message>
        <source>Move %1 taken back: coins %2 turned back, %3 of %4 show tails.</source>
        <translation>מהלך %1 בוטל: המטבעות %2 הוחזרו, %3 מתוך %4 על פלי.</translation>
    </message>
    <message>
        <source>Move %1 made again: coins %2 turned over, %3 of %4 show tails.</source>
        <translation>מהלך %1 בוצע שוב: המטבעות %2 התהפכו, %3 מתוך %4 על פלי.</translation>
    </message>
    <message>
        <source>Selection of coins %1 withdrawn.</source>
        <translation>בחירת המטבעות %1 בוטלה.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR is not set</source>
        <translation>לא ניתן לפתוח את תצוגת ה-Wayland &quot;%1&quot;: המשתנה XDG_RUNTIME_DIR אינו מוגדר</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: XDG_RUNTIME_DIR &quot;%2&quot; is not a full path</source>
        <translation>לא ניתן לפתוח את תצוגת ה-Wayland &quot;%1&quot;: XDG_RUNTIME_DIR &quot;%2&quot; אינו נתיב מלא</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;: no Wayland compositor there accepts the connection</source>
        <translation>לא ניתן לפתוח את תצוגת ה-Wayland &quot;%1&quot;: אף קומפוזיטור Wayland שם אינו מקבל את החיבור</translation>
    </message>
    <message>
        <source>cannot open an X display: DISPLAY is not set</source>
        <translation>לא ניתן לפתוח תצוגת X: המשתנה DISPLAY אינו מוגדר</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: that is not an X display&apos;s name</source>
        <translation>לא ניתן לפתוח את תצוגת ה-X &quot;%1&quot;: זה אינו שם של תצוגת X</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: the X server there has no such screen</source>
        <translation>לא ניתן לפתוח את תצוגת ה-X &quot;%1&quot;: לשרת ה-X שם אין מסך כזה</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: there is not enough memory</source>
        <translation>לא ניתן לפתוח את תצוגת ה-X &quot;%1&quot;: אין מספיק זיכרון</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;: no X server there accepts the connection</source>
        <translation>לא ניתן לפתוח את תצוגת ה-X &quot;%1&quot;: אף שרת X שם אינו מקבל את החיבור</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>אין תצוגה: לא DISPLAY ולא WAYLAND_DISPLAY מוגדרים</translation>
    </message>
</context>
<context>
    <name>Flipsy</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>אין מספיק זיכרון.</translation>
    </message>
    <message>
        <source>Flipsy could not start. %1</source>
        <translation>לא ניתן להפעיל את Flipsy. %1</translation>
    </message>
</context>
<context>
    <name>FlipsyApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
</context>
<context>
    <name>PlayMenu</name>
    <message>
        <source>Undo move</source>
        <translation>ביטול מהלך</translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation>חזרה על מהלך</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>רמז</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>איפוס</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Press F6 to play with the keys: Left and Right choose a coin, Space or Return selects it, Tab or Escape leaves the coins.</source>
        <translation>הקישו F6 כדי לשחק במקלדת: מקשי החצים עוברים בין המטבעות, רווח או Enter בוחרים מטבע, Tab או Escape יוצאים מהמטבעות.</translation>
    </message>
    <message>
        <source>Flipsy V2.0</source>
        <translation>Flipsy V2.0</translation>
    </message>
    <message>
        <source>Number of coins(3 to 10)</source>
        <translation>מספר המטבעות (3 עד 10)</translation>
    </message>
    <message>
        <source>Number to reverse for each turn (2 to # of coins)</source>
        <translation>מטבעות להפיכה בכל מהלך (2 עד מספר המטבעות)</translation>
    </message>
    <message>
        <source>Click letters to select coins to flip</source>
        <translation>לחצו על אותיות כדי לבחור מטבעות</translation>
    </message>
    <message>
        <source>Flip will occur when 5 have been selected  </source>
        <translation>ההיפוך יתבצע כשייבחרו 5</translation>
    </message>
    <message>
        <source>Reclick a selected letter to unselect it.  </source>
        <translation>לחיצה חוזרת על אות מבטלת את הבחירה.</translation>
    </message>
    <message>
        <source>Change all Heads to Tails</source>
        <translation>הפכו את כל המטבעות לפלי</translation>
    </message>
    <message>
        <source>Reset coins</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Search for solutions</source>
        <translation>חיפוש פתרונות</translation>
    </message>
    <message>
        <source>Open the Flipsy web page, %1, in the browser</source>
        <translation>פתיחת אתר האינטרנט של Flipsy, %1, בדפדפן</translation>
    </message>
    <message>
        <source>Template letter, not a coin</source>
        <translation>אות תבנית, לא מטבע</translation>
    </message>
    <message>
        <source>Help and search results</source>
        <translation>עזרה ותוצאות חיפוש</translation>
    </message>
    <message>
        <source>Program search</source>
        <translation>חיפוש אוטומטי</translation>
    </message>
    <message>
        <source>Solutions to show</source>
        <translation>פתרונות להצגה</translation>
    </message>
    <message>
        <source>Shortest  solution</source>
        <translation>הקצר ביותר</translation>
    </message>
    <message>
        <source>First 10 solutions</source>
        <translation>10 הראשונים</translation>
    </message>
    <message>
        <source>First 100 solutions</source>
        <translation>100 הראשונים</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you solved it in %n moves!</source>
        <translation>
            <numerusform>כל הכבוד, פתרתם את החידה ב-%n מהלך!</numerusform>
            <numerusform>כל הכבוד, פתרתם את החידה ב-%n מהלכים!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coins will flip when %n have been selected</source>
        <translation>
            <numerusform>המטבעות יתהפכו כשייבחרו %n</numerusform>
            <numerusform>המטבעות יתהפכו כשייבחרו %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Coins to flip: %1</source>
        <translation>מטבעות להפיכה: %1</translation>
    </message>
    <message>
        <source>© 2026 the Flipsy authors · %1</source>
        <translation>© 2026 מחברי Flipsy · %1</translation>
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
        <translation>מטרת החידה היא להפוך שורת מטבעות שכולם מראים עץ
כך שכולם יראו פלי. בכל מהלך יש להפוך שני מטבעות או
יותר (מעץ לפלי או מפלי לעץ). את מספר המטבעות ואת
מספר המטבעות שיש להפוך בכל מהלך קובעים משמאל.

בגרסה זו המטבעות מוצגים כשורה של האותיות &quot;H&quot; (עץ)
ו-&quot;T&quot; (פלי), והם ממוספרים מימין לשמאל. כדי לפתור את
החידה בעצמכם, לחצו על כל מטבע שיש להפוך במהלך
הנוכחי. המטבעות שנבחרו מוצגים באדום. כשנבחר
המספר הנכון של מטבעות, הם מתהפכים אוטומטית.

לחצו על &quot;חיפוש פתרונות&quot; כדי שהתוכנית תחפש פתרונות.
לא כל שילוב של מספר מטבעות ומספר מטבעות להפיכה
בכל מהלך ניתן לפתרון. התוכנית מנסה עד 100,000
מהלכים לפני שהיא מוותרת.</translation>
    </message>
    <message numerus="yes">
        <source>Solution found in %n steps</source>
        <translation>
            <numerusform>נמצא פתרון ב-%n מהלך</numerusform>
            <numerusform>נמצא פתרון ב-%n מהלכים</numerusform>
        </translation>
    </message>
    <message>
        <source>No solutions found in the first 100,000 arrangements</source>
        <translation>לא נמצאו פתרונות ב-100,000 המצבים הראשונים</translation>
    </message>
    <message>
        <source>Fewest moves from here: %1</source>
        <translation>מינימום מהלכים מכאן: %1</translation>
    </message>
</context>
</TS>
