#!/usr/bin/env python3
"""The run window read as a screen reader reads it (AT-SPI): the scene as a
grouping named after its description, its zones as buttons with their names
and rectangles, the texts drawn as labels, the focus, and a zone pressed as a
click. Runs inside its own X server and D-Bus session (run_window_tree.sh).

Usage: run_window_tree.py SELVARUNE-RUN SELVARUNE-ARB"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi

SCRIPT = """DefArbo(640,480,ACCUEIL,Lecteur,1)
[ACCUEIL]
Init:
Text(30,30,Suite,Arial,-16,12,16777215,0)
Surface:
DefSurface(20,20,120,60)
si ClicG Goto(FIN,)
Surface:
DefSurface(300,20,400,60)
si ClicG Routine(ShowMemo(0,0,10,10,absent.txt))
Surface:
DefSurface(300,300,400,340)
si ClicG Nop()
[FIN]
Surface:
DefSurface(20,20,120,60)
si ClicG End(0)
"""

NAMES = """[ACCUEIL]
description=La page d'accueil
zone2=Aide

[FIN]
description=Au revoir
zone1=Terminer
"""

PATIENCE = 60.0  # seconds before a thing that never comes fails the test


def wait_for(what, find):
    """Polls `find` until it gives something; the run answers as its events come."""
    deadline = time.monotonic() + PATIENCE
    while True:
        found = find()
        if found:
            return found
        if time.monotonic() > deadline:
            sys.exit("never came: " + what)
        time.sleep(0.1)


def descendants(root, role):
    try:
        root.clear_cache()
    except Exception:
        pass
    return [a for a in pyatspi.findAllDescendants(root, lambda a: a.getRole() == role)]


def app_named(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            return app
    return None


def scene(app, description):
    groups = [g for g in descendants(app, pyatspi.ROLE_PANEL) if g.name == description]
    return groups[0] if groups else None


def buttons(group):
    return [b for b in descendants(group, pyatspi.ROLE_PUSH_BUTTON)]


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def focused(button):
    return button.getState().contains(pyatspi.STATE_FOCUSED)


def check(condition, what):
    if not condition:
        sys.exit("wrong: " + what)


def main():
    run, arb = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="selvarune-reader") as folder:
        script = os.path.join(folder, "piece.txt")
        arbo = os.path.join(folder, "piece.arb")
        with open(script, "w", encoding="cp1252") as f:
            f.write(SCRIPT)
        with open(os.path.join(folder, "piece.access.ini"), "w", encoding="utf-8") as f:
            f.write(NAMES)
        subprocess.run([arb, "scramble", script, arbo], check=True)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy")
        player = subprocess.Popen([run, "--accessible", "--arbo", arbo], env=env, cwd=folder)
        try:
            app = wait_for("the player on the accessibility bus", lambda: app_named("LECTEUR"))
            home = wait_for("the first scene", lambda: scene(app, "La page d'accueil"))
            zones = wait_for("the zones", lambda: buttons(home) if len(buttons(home)) == 3 else None)
            check([z.name for z in zones] == ["Suite", "Aide", "Zone 3"], "zone names %r" % [z.name for z in zones])
            # On the screen, from the window's corner (Qt's window coordinates get the size wrong).
            window = home.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            extents = zones[1].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            where = (extents.x - window.x, extents.y - window.y, extents.width, extents.height)
            check(where == (300, 20, 101, 41), "zone rectangle %r" % (where,))
            texts = [t.name for t in descendants(home, pyatspi.ROLE_LABEL)]
            check(texts == ["Suite"], "texts %r" % texts)
            check(not any(focused(z) for z in zones), "a zone focused before any key")

            zones[1].queryComponent().grabFocus()
            wait_for("the focus on the second zone", lambda: focused(zones[1]) and not focused(zones[0]))
            zones[2].queryComponent().grabFocus()
            wait_for("the focus moved on", lambda: focused(zones[2]) and not focused(zones[1]))

            # The second zone's click shows a message box, which reads its text.
            press(zones[1])
            message = "Impossible de lire le fichier ABSENT.TXT"
            box = wait_for("the message box", lambda: [d for d in descendants(app, pyatspi.ROLE_ALERT)])[0]
            said = [box.name] + [label.name for label in descendants(box, pyatspi.ROLE_LABEL)]
            check(any(message in text for text in said), "the box says %r" % said)
            press([b for b in buttons(box)][0])
            wait_for("the box closed", lambda: not descendants(app, pyatspi.ROLE_ALERT))

            # The first zone's click goes to the next scene; its zone ends the run.
            press(zones[0])
            last = wait_for("the next scene", lambda: scene(app, "Au revoir"))
            ending = wait_for("its zone", lambda: buttons(last))
            check([z.name for z in ending] == ["Terminer"], "names %r" % [z.name for z in ending])
            press(ending[0])
            check(player.wait(timeout=PATIENCE) == 0, "the run's exit code")
        finally:
            if player.poll() is None:
                player.kill()
                player.wait()


if __name__ == "__main__":
    main()
