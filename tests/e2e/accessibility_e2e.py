# SPDX-License-Identifier: MIT
"""Plays flipsy2 as a screen-reader user does, through the accessibility bus alone: checks that
nothing inside the window passes for a window of its own, finds the coin letters, plays the
three-move game for 7 coins and 5 per move with their actions, listening to what is announced,
answers the congratulations box through its button, runs a search and reads its report from the
pane, plays the game again by keys alone, listening to where the focus goes, and follows the
credit link.

    accessibility_e2e.py XDG_OPEN_LOG

XDG_OPEN_LOG is where the stand-in for xdg-open writes the addresses that it is asked to open.
The keys go through xdotool to the window that has the X focus. Runs under Debian's own python3,
which has pyatspi."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 10  # seconds for anything to happen

announced = []  # (event type, name of the source when the event came in, detail)


class Failure(Exception):
    pass


def on_event(event):
    try:
        name = event.source.name
    except Exception:  # the source went away
        name = None
    announced.append((event.type, name, event.detail1))


def wait_for(what, condition):
    """Lets the program's events in until condition() gives something; returns that. An object
    that goes while condition() walks the tree (a closing box's) only means: not yet."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + TIMEOUT
    last_error = None
    while True:
        while context.iteration(False):
            pass
        try:
            value = condition()
        except GLib.GError as error:
            value, last_error = None, error
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what
                          + (f" (last error: {last_error})" if last_error else ""))
        time.sleep(0.02)


def descendants(accessible):
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from descendants(child)


def keys(*names):
    """Presses keys as a user does, through the X server, each after the last one's effects."""
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.05)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def press(accessible):
    """A button's press or a check box's toggle, whichever it offers."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for name in ("Press", "Toggle"):
        if name in names:
            action.doAction(names.index(name))
            return
    raise Failure(f"{accessible.name!r} offers neither press nor toggle, only {names}")


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "flipsy2":
            return app
    return None


def shown_coins(app):
    return [a for a in descendants(app)
            if a.getRole() == pyatspi.ROLE_CHECK_BOX and a.name.startswith("Coin ")
            and showing(a)]


def coin_name(number, face, selected):
    return f"Coin {number}, {face}, {'selected' if selected else 'not selected'}"


def play(app, coins):
    """The three moves that solve the row, pressing coins only; checks every name and what is
    announced on the way."""
    faces = ["heads"] * 7
    moves = [[1, 2, 3, 4, 5], [1, 2, 3, 4, 6], [1, 2, 3, 4, 7]]
    for move in moves:
        for position, number in enumerate(move):
            coin = coins[number - 1]
            announced.clear()
            press(coin)
            if position < len(move) - 1:
                expected = {number: coin_name(number, faces[number - 1], True)}
                checked = [(number, 1)]
            else:
                for flipped in move:
                    faces[flipped - 1] = "tails" if faces[flipped - 1] == "heads" else "heads"
                expected = {n: coin_name(n, faces[n - 1], False) for n in move}
                checked = [(n, 0) for n in move]
            wait_for(f"names {sorted(expected.values())}",
                     lambda: all(coins[n - 1].name == name for n, name in expected.items()))
            # What a screen reader hears: the new name of each coin that changed, and the
            # change of its selection.
            wait_for(f"announcements of {sorted(expected.values())}, heard {announced}",
                     lambda: all(("object:property-change:accessible-name", name, 0) in announced
                                 for name in expected.values())
                     and all(any(t == "object:state-changed:checked" and s is not None
                                 and s.startswith(f"Coin {n},") and d == value
                                 for t, s, d in announced)
                             for n, value in checked))
        print("after the move:", ", ".join(c.name for c in coins))


# Roles that a screen reader takes for a window of its own, which it ignores until it is active.
WINDOW_ROLES = (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG)


def check_roles(app):
    frames = [a for a in app if a is not None and a.getRole() == pyatspi.ROLE_FRAME]
    if len(frames) != 1 or frames[0].name != "Flipsy V2.0":
        raise Failure(f"the application's windows are {[(a.name, a.getRoleName()) for a in frames]}")
    inner = [(a.name, a.getRoleName()) for a in descendants(frames[0])
             if a != frames[0] and a.getRole() in WINDOW_ROLES]
    if inner:
        raise Failure(f"inside the window, these pass for windows: {inner}")
    print("roles: one frame, no window inside it")


def focused_name():
    """The name of the last object that took the focus, as a screen reader hears it."""
    for event_type, name, detail in reversed(announced):
        if event_type == "object:state-changed:focused" and detail == 1:
            return name
    return None


def play_by_keys(coins):
    """Into the row with F6, along it and out of it, then the three-move game by keys alone."""
    def focus_on(key, expected):
        announced.clear()
        keys(key)
        wait_for(f"{key} to focus {expected!r}, heard {announced}",
                 lambda: focused_name() == expected)

    focus_on("F6", coin_name(1, "heads", False))
    focus_on("Right", coin_name(2, "heads", False))
    focus_on("End", coin_name(7, "heads", False))
    focus_on("Escape", "Help and search results")
    focus_on("F6", coin_name(7, "heads", False))
    focus_on("Tab", "Reset coins")
    focus_on("F6", coin_name(7, "heads", False))
    announced.clear()
    keys("space")
    wait_for("coin 7 checked", lambda: any(
        t == "object:state-changed:checked" and s == coin_name(7, "heads", True) and d == 1
        for t, s, d in announced))
    keys("space")
    wait_for("coin 7 withdrawn", lambda: coins[6].name == coin_name(7, "heads", False))
    print("keys: F6 into the row, Right, End, Escape, Tab and Space heard as they should be")

    for move in ([1, 2, 3, 4, 5], [1, 2, 3, 4, 6], [1, 2, 3, 4, 7]):
        for number in move:
            keys("Home", *["Right"] * (number - 1), "space")
        wait_for(f"the move {move}", lambda: all(
            coins[n - 1].name.startswith(f"Coin {n}, ") and "not selected" in coins[n - 1].name
            for n in move))
    print("keys: the three moves, then", ", ".join(c.name for c in coins))


def wait_for_alert(app):
    return wait_for("the congratulations box", lambda: next(
        (a for a in descendants(app) if a.getRole() == pyatspi.ROLE_ALERT and showing(a)), None))


def wait_for_no_alert(app):
    wait_for("the box to close", lambda: not any(
        a.getRole() == pyatspi.ROLE_ALERT and showing(a) for a in descendants(app)))


def main():
    xdg_open_log = sys.argv[1]
    pyatspi.Registry.registerEventListener(
        on_event, "object:property-change:accessible-name", "object:state-changed:checked",
        "object:state-changed:focused")

    app = wait_for("flipsy2 on the accessibility bus", find_app)
    coins = wait_for("the coin row", lambda: shown_coins(app) if len(shown_coins(app)) >= 7 else None)
    check_roles(app)
    names = [c.name for c in coins]
    if names != [coin_name(n, "heads", False) for n in range(1, 8)]:
        raise Failure(f"the shown coins are {names}")
    # Neither the template under coin 1 nor the hidden coins 8 to 10 are there to be found.
    for accessible in descendants(app):
        if showing(accessible) and (accessible.name.startswith("Template")
                                    or accessible.name.startswith("Coin 8")):
            raise Failure(f"{accessible.name!r} shows to screen readers")
    print("coins:", ", ".join(names))

    play(app, coins)

    alert = wait_for_alert(app)
    texts = [a.name for a in descendants(alert)]
    if "Congratulations, you solved it in 3 moves!" not in texts:
        raise Failure(f"the box reads {texts}")
    ok = next((a for a in descendants(alert)
               if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "OK"), None)
    if ok is None:
        raise Failure(f"the box has no OK button among {texts}")
    print("box:", " / ".join(t for t in texts if t), "- answered through its", ok.name, "button")
    press(ok)
    wait_for_no_alert(app)
    if [c.name for c in coins] != [coin_name(n, "tails", False) for n in range(1, 8)]:
        raise Failure(f"closing the box changed the row: {[c.name for c in coins]}")

    search = next(a for a in descendants(app)
                  if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "Search for solutions")
    pane = next(a for a in descendants(app) if a.name == "Help and search results")
    press(search)
    report = ["Solution found in 3 steps",
              "Coins to flip: (1,2,3,4,5),(1,2,3,4,6),(1,2,3,4,7),"]
    text = pane.queryText()
    wait_for(f"the report {report}, the pane reads {text.getText(0, -1)!r}",
             lambda: text.getText(0, -1).split("\n") == report)
    print("report:", " / ".join(report))
    wait_for("the row reset by the search",
             lambda: [c.name for c in coins] == [coin_name(n, "heads", False) for n in range(1, 8)])

    # The window had the focus before the box took it.
    subprocess.run(["xdotool", "windowfocus", "--sync", os.environ["FLIPSY_WINDOW"]], check=True)
    play_by_keys(coins)
    wait_for_alert(app)
    keys("Return")
    wait_for_no_alert(app)
    if [c.name for c in coins] != [coin_name(n, "tails", False) for n in range(1, 8)]:
        raise Failure(f"the game by keys left {[c.name for c in coins]}")
    print("keys: the box answered with Return")

    links = [a for a in descendants(app) if a.getRole() == pyatspi.ROLE_LINK and showing(a)]
    if len(links) != 1:
        raise Failure(f"expected one link, found {[a.name for a in links]}")
    press(links[0])

    def opened():
        if not os.path.exists(xdg_open_log):
            return None
        with open(xdg_open_log) as log:
            return log.read().splitlines() or None
    addresses = wait_for("xdg-open to be run", opened)
    if addresses != ["https://flipsy.example.org/"]:
        raise Failure(f"xdg-open was given {addresses}")
    print("link:", links[0].name, "opened", addresses[0])


def run(play):
    """Runs play, ending the process with 1 and the failure's text on stderr if it fails."""
    try:
        play()
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    run(main)
