# SPDX-License-Identifier: MIT
"""Plays flipsy2 in another language through the accessibility bus: the coin row's names, the
three-move game for 7 coins and 5 per move ending in the box with its plural, the box's button
from Qt's own catalogue, and a search whose report the pane shows in that language, each text as
the language's catalogue has it.

    translated_e2e.py CATALOGUE.ts [SCREENSHOT_PREFIX]

Shares its helpers with accessibility_e2e.py."""

import os
import subprocess
import sys
import xml.etree.ElementTree as ET

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_e2e import (Failure, descendants, find_app, press, run,  # noqa: E402
                               showing, wait_for, wait_for_alert, wait_for_no_alert)

# The plural form for n, for the languages whose runs are played here: Qt's rules for them.
PLURAL = {"de": lambda n: 0 if n == 1 else 1, "he": lambda n: 0 if n == 1 else 1}


class Catalogue:
    def __init__(self, path):
        root = ET.parse(path).getroot()
        self.language = root.get("language").split("_")[0]
        self.texts = {}
        for message in root.iter("message"):
            translation = message.find("translation")
            forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
            self.texts[message.findtext("source")] = forms

    def tr(self, source, *args, n=None):
        forms = self.texts[source]
        text = forms[PLURAL[self.language](n) if n is not None and len(forms) > 1 else 0]
        if n is not None:
            text = text.replace("%n", str(n))
        for i, arg in enumerate(args, 1):
            text = text.replace(f"%{i}", str(arg))
        return text


def screenshot(prefix, name):
    if prefix:
        subprocess.run(["import", "-window", "root", f"{prefix}-{name}.png"], check=True)


def main():
    catalogue = Catalogue(sys.argv[1])
    prefix = sys.argv[2] if len(sys.argv) > 2 else ""
    tr = catalogue.tr

    def coin_name(number, face, selected):
        return tr("Coin %1, %2, %3", number, tr(face),
                  tr("selected") if selected else tr("not selected"))

    app = wait_for("flipsy2 on the accessibility bus", find_app)
    names = [coin_name(n, "heads", False) for n in range(1, 8)]
    coins = wait_for(f"the coin row {names}", lambda: [
        next(a for a in descendants(app) if a.name == name and showing(a)) for name in names]
        if all(any(a.name == name and showing(a) for a in descendants(app)) for name in names)
        else None)
    print("coins:", ", ".join(c.name for c in coins))
    for source in ("Number of coins(3 to 10)", "Change all Heads to Tails"):
        if not any(a.name == tr(source) and showing(a) for a in descendants(app)):
            raise Failure(f"no {tr(source)!r} in the window")
    screenshot(prefix, "window")

    for move in ([1, 2, 3, 4, 5], [1, 2, 3, 4, 6], [1, 2, 3, 4, 7]):
        for number in move:
            press(coins[number - 1])
    alert = wait_for_alert(app)
    won = tr("Congratulations, you solved it in %n moves!", n=3)
    texts = [a.name for a in descendants(alert)]
    if won not in texts:
        raise Failure(f"the box reads {texts}, not {won!r}")
    buttons = [a for a in descendants(alert) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if len(buttons) != 1 or not buttons[0].name:
        raise Failure(f"the box's buttons are {[b.name for b in buttons]}")
    print("box:", won, "- button:", buttons[0].name)
    screenshot(prefix, "box")
    press(buttons[0])
    wait_for_no_alert(app)

    search = next(a for a in descendants(app) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                  and a.name == tr("Search for solutions"))
    pane = next(a for a in descendants(app) if a.name == tr("Help and search results"))
    press(search)
    path = "(1,2,3,4,5),(1,2,3,4,6),(1,2,3,4,7),"
    if catalogue.texts["QT_LAYOUT_DIRECTION"] == ["RTL"]:
        path = "\u2066" + path + "\u2069"
    report = [tr("Solution found in %n steps", n=3), tr("Coins to flip: %1", path)]
    text = pane.queryText()
    wait_for(f"the report {report}, the pane reads {text.getText(0, -1)!r}",
             lambda: text.getText(0, -1).split("\n") == report)
    print("report:", " / ".join(report))
    screenshot(prefix, "search")


if __name__ == "__main__":
    run(main)
