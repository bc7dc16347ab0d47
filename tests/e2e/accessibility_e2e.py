"""Plays flipsy2 as a screen-reader user does, through the accessibility bus alone: finds the
coin letters, plays the three-move game for 7 coins and 5 per move with their press actions,
listening to what is announced, answers the congratulations box through its button, runs a
search and reads its report from the pane, and follows the credit link.

    accessibility_e2e.py XDG_OPEN_LOG

XDG_OPEN_LOG is where the stand-in for xdg-open writes the addresses that it is asked to open.
Runs under Debian's own python3, which has pyatspi."""

import os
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
    """Lets the program's events in until condition() gives something; returns that."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + TIMEOUT
    while True:
        while context.iteration(False):
            pass
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.02)


def descendants(accessible):
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from descendants(child)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{accessible.name!r} offers no press action, only {names}")
    action.doAction(names.index("Press"))


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "flipsy2":
            return app
    return None


def shown_coins(app):
    return [a for a in descendants(app)
            if a.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON)
            and a.name.startswith("Coin ") and showing(a)]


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


def main():
    xdg_open_log = sys.argv[1]
    pyatspi.Registry.registerEventListener(
        on_event, "object:property-change:accessible-name", "object:state-changed:checked")

    app = wait_for("flipsy2 on the accessibility bus", find_app)
    coins = wait_for("the coin row", lambda: shown_coins(app) if len(shown_coins(app)) >= 7 else None)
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

    alert = wait_for("the congratulations box", lambda: next(
        (a for a in descendants(app) if a.getRole() == pyatspi.ROLE_ALERT and showing(a)), None))
    texts = [a.name for a in descendants(alert)]
    if "Congratulations, you solved it in 3 moves!" not in texts:
        raise Failure(f"the box reads {texts}")
    ok = next((a for a in descendants(alert)
               if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "OK"), None)
    if ok is None:
        raise Failure(f"the box has no OK button among {texts}")
    print("box:", " / ".join(t for t in texts if t), "- answered through its", ok.name, "button")
    press(ok)
    wait_for("the box to close", lambda: not any(
        a.getRole() == pyatspi.ROLE_ALERT and showing(a) for a in descendants(app)))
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


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        sys.exit(1)
