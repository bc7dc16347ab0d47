# SPDX-License-Identifier: MIT
"""Plays flipsy2's coin row menu as a player does, with clicks and keys through the X server,
reading the window back through the accessibility bus: 7 coins, 5 a move; a flip, the hint from
there, undo and redo by their keys, the hint's moves played by clicks to the win, the box's count,
the menu opened with the Menu key and read as a menu, and the pane's own Ctrl+Z.

    play_menu_e2e.py XDG_OPEN_LOG   (the log is not read here)

Runs under Debian's own python3, which has pyatspi."""

import subprocess
import sys

import pyatspi

from accessibility_e2e import (Failure, coin_name, descendants, find_app, keys, showing,
                               shown_coins, wait_for, wait_for_alert, wait_for_no_alert)


def click(accessible, button=1):
    """A click of the mouse at the middle of accessible, through the X server."""
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", str(button)],
                   check=True)


def faces(coins):
    return "".join("T" if ", tails," in c.name else "H" for c in coins)


def wait_for_faces(coins, expected):
    wait_for(f"the row {expected}, it shows {faces(coins)}",
             lambda: faces(coins) == expected
             and all("not selected" in c.name for c in coins))


def pane_lines(pane):
    return pane.queryText().getText(0, -1).split("\n")


sources = []  # what the program's events came from, the latest last


def on_event(event):
    sources.append(event.source)


def shown_menu(app):
    """The menu: a popup is no child of the application on the bus, so it is found as a screen
    reader finds it, from the events that its showing sends."""
    for source in reversed(sources):
        try:
            for a in (source, source.parent):
                if a is not None and a.getRole() == pyatspi.ROLE_POPUP_MENU and showing(a):
                    return a
        except Exception:  # the source went away
            continue
    return None


def heard(app, start):
    """The move announcement, once it starts so."""
    return next((a.name for a in descendants(app)
                 if a.getRole() == pyatspi.ROLE_NOTIFICATION and a.name.startswith(start)), None)


def main():
    pyatspi.Registry.registerEventListener(on_event, "object", "window", "focus")
    app = wait_for("flipsy2 on the accessibility bus", find_app)
    coins = wait_for("the coin row",
                     lambda: shown_coins(app) if len(shown_coins(app)) >= 7 else None)
    pane = next(a for a in descendants(app) if a.name == "Help and search results")

    for number in (1, 2, 3, 4, 5):
        click(coins[number - 1])
    wait_for_faces(coins, "TTTTTHH")

    # The menu from a right-click on a coin, read as a menu; its Hint entry pressed.
    click(coins[0], button=3)
    menu = wait_for("the menu", lambda: shown_menu(app))
    items = [(a.name, a.getRole() == pyatspi.ROLE_MENU_ITEM,
              a.getState().contains(pyatspi.STATE_ENABLED)) for a in menu]
    expected = [("Undo move", True, True), ("Redo move", True, False), ("Hint", True, True),
                ("Reset coins", True, True)]
    if items != expected:
        raise Failure(f"the menu holds {items}")
    print("menu:", ", ".join(name for name, _, _ in items))
    click(next(a for a in menu if a.name == "Hint"))
    wait_for("the menu to close", lambda: shown_menu(app) is None)
    hint = wait_for(f"the hint in the pane, which reads {pane_lines(pane)}",
                    lambda: pane_lines(pane) if pane_lines(pane)[0].startswith("Fewest") else None)
    if len(hint) != 2 or hint[0] != "Fewest moves from here: 2" \
            or not hint[1].startswith("Coins to flip: "):
        raise Failure(f"the hint reads {hint}")
    print("hint:", " / ".join(hint))
    wait_for_faces(coins, "TTTTTHH")

    # Undo and redo by their keys, with a coin holding the focus.
    keys("F6")
    wait_for("the focus on a coin", lambda: any(
        c.getState().contains(pyatspi.STATE_FOCUSED) for c in coins))
    keys("ctrl+z")
    wait_for_faces(coins, "HHHHHHH")
    announced = wait_for("the taking back heard", lambda: heard(app, "Move 1 taken back"))
    print("undo:", faces(coins), "-", announced)
    keys("ctrl+shift+z")
    wait_for_faces(coins, "TTTTTHH")
    announced = wait_for("the making again heard", lambda: heard(app, "Move 1 made again"))
    print("redo:", faces(coins), "-", announced)

    # The Menu key opens it on the coin that has the focus.
    keys("Menu")
    wait_for("the menu from the Menu key", lambda: shown_menu(app))
    keys("Escape")
    wait_for("the menu to close", lambda: shown_menu(app) is None)
    print("menu: opened with the Menu key and closed with Escape")

    # The hint's moves, clicked, win; the box counts the flips that stand: 1 + 2.
    moves = hint[1][len("Coins to flip: "):].rstrip(",").split("),(")
    for move in moves:
        for number in move.strip("()").split(","):
            click(coins[int(number) - 1])
    alert = wait_for_alert(app)
    texts = [a.name for a in descendants(alert)]
    if "Congratulations, you solved it in 3 moves!" not in texts:
        raise Failure(f"the box reads {texts}")
    print("box:", next(t for t in texts if t.startswith("Congratulations")))
    keys("Return")
    wait_for_no_alert(app)
    wait_for_faces(coins, "TTTTTTT")

    # The pane's own Ctrl+Z undoes typing there and leaves the row alone.
    click(pane)
    keys("ctrl+End")
    before = pane.queryText().getText(0, -1)
    subprocess.run(["xdotool", "type", "--delay", "50", "xyz"], check=True)
    wait_for("the typing in the pane", lambda: pane.queryText().getText(0, -1) == before + "xyz")
    keys("ctrl+z")
    wait_for(f"the pane's undo, which reads {pane_lines(pane)[-1]!r}",
             lambda: pane.queryText().getText(0, -1) == before)
    if faces(coins) != "TTTTTTT" or coins[0].name != coin_name(1, "tails", False):
        raise Failure(f"the pane's Ctrl+Z changed the row to {faces(coins)}")
    print("pane: Ctrl+Z took back the typing, the row stayed", faces(coins))


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        sys.exit(1)
