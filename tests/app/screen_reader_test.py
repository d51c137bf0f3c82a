#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a screen reader meets it, through the real AT-SPI stack.

A private X server (Xvfb), a private D-Bus session bus with the accessibility
bus (at-spi-bus-launcher, which starts the registry) and the program on them;
a client through libatspi (pyatspi) reads the tree and the events a screen
reader gets, while real keys (xdotool) play the program.

What is checked is what Orca speaks: the texts of focus events, state changes
of the focused control and notifications that show (Qt 6.4 sends name-change
events with an object where the new name belongs, which Orca will not speak).

Usage: screen_reader_test.py PROGRAM. The X display to start from is named by
SMODDER_TEST_X_DISPLAY (the next ones are tried when it is taken); without
it, or without the tools, the test is skipped (exit 77).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def skip(why):
    print("SKIP: " + why)
    sys.exit(SKIP)


def lock_holder(n):
    try:
        with open("/tmp/.X%d-lock" % n) as f:
            return int(f.read().strip() or 0)
    except (OSError, ValueError):
        return 0


def answers(display):
    return subprocess.run(["xdpyinfo", "-display", display], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0


class Stack:
    """The processes the test starts, stopped by their own ids at the end."""

    def __init__(self):
        self.children = []
        self.dir = tempfile.TemporaryDirectory(prefix="smodder-a11y-")
        self.env = dict(os.environ)

    def start(self, args, **kw):
        p = subprocess.Popen(args, env=self.env, **kw)
        self.children.append(p)
        return p

    def stop(self):
        for p in reversed(self.children):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(3)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait(3)
        self.dir.cleanup()

    def xserver(self, first):
        for n in range(first, first + 10):
            display = ":%d" % n
            if answers(display) or lock_holder(n):
                continue  # someone else's
            server = self.start(["Xvfb", display, "-screen", "0", "1366x768x24",
                                 "-nolisten", "tcp"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
            for _ in range(300):
                if server.poll() is not None:
                    break
                if lock_holder(n) == server.pid and answers(display):
                    return display
                if lock_holder(n) not in (0, server.pid):
                    break
                time.sleep(0.1)
            if server.poll() is None:
                server.kill()
                server.wait()
        return None

    def session(self, display):
        home = self.dir.name
        runtime = os.path.join(home, "run")
        os.mkdir(runtime, 0o700)
        for key, sub in (("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"),
                         ("XDG_DATA_HOME", "data")):
            os.mkdir(os.path.join(home, sub))
            self.env[key] = os.path.join(home, sub)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime, DISPLAY=display, LANG="C",
                        NO_AT_BRIDGE="0", GTK_A11Y="atspi")
        self.env.pop("AT_SPI_BUS", None)
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                          "--address=unix:path=" + os.path.join(runtime, "bus")],
                         stdout=subprocess.PIPE, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.start([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        # The client's library reads the bus from the environment.
        os.environ.update(self.env)


class Reader:
    """What a screen reader gets: the events, with the texts they carry."""

    def __init__(self):
        import gi
        gi.require_version("Atspi", "2.0")
        # The interface getters this libatspi calls deprecated are the ones
        # every version has.
        warnings.simplefilter("ignore", DeprecationWarning)
        from gi.repository import Atspi, GLib
        self.Atspi, self.GLib = Atspi, GLib
        self.events = []
        self.listener = Atspi.EventListener.new(self._heard)
        for kind in ("object:state-changed:focused", "object:state-changed:checked",
                     "object:state-changed:showing", "object:property-change:accessible-name"):
            self.listener.register(kind)

    def _heard(self, event):
        try:
            source = event.source
            name, role = source.get_name(), source.get_role_name()
        except Exception:  # gone meanwhile
            name, role = "", ""
        data = event.any_data
        self.events.append({"type": event.type, "name": name, "role": role,
                            "detail1": event.detail1,
                            "text": data if isinstance(data, str) else None})

    def pump(self, seconds):
        end = time.time() + seconds
        context = self.GLib.MainContext.default()
        while time.time() < end:
            while context.iteration(False):
                pass
            time.sleep(0.01)

    def wait_for(self, test, seconds=20):
        end = time.time() + seconds
        while time.time() < end:
            self.pump(0.05)
            found = [e for e in self.events if test(e)]
            if found:
                return found
        return []

    def application(self, seconds=60):
        end = time.time() + seconds
        while time.time() < end:
            desktop = self.Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app and app.get_name() == "smodder":
                    return app
            self.pump(0.2)
        return None

    def window(self, app, title, seconds=30):
        end = time.time() + seconds
        while time.time() < end:
            for i in range(app.get_child_count()):
                w = app.get_child_at_index(i)
                if w and w.get_name().startswith(title):
                    return w
            self.pump(0.2)
        return None

    def all(self, root):
        out, todo = [], [root]
        while todo:
            node = todo.pop()
            out.append(node)
            for i in range(node.get_child_count()):
                child = node.get_child_at_index(i)
                if child:
                    todo.append(child)
        return out

    def find(self, root, role, name=None):
        return [n for n in self.all(root)
                if n.get_role_name() == role and (name is None or n.get_name() == name)]

    def focus(self, node):
        node.get_component_iface().grab_focus()
        self.pump(0.3)


failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def key(stack, *keys):
    subprocess.run(["xdotool", "key", "--delay", "80"] + list(keys), env=stack.env, check=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = sys.argv[1]
    first = os.environ.get("SMODDER_TEST_X_DISPLAY", "")
    if not first.startswith(":"):
        skip("SMODDER_TEST_X_DISPLAY names no X display for this test")
    for tool in ("Xvfb", "xdotool", "xdpyinfo", "dbus-daemon"):
        if not shutil.which(tool):
            skip(tool + " is not installed")
    if not os.path.exists(LAUNCHER):
        skip("at-spi2-core is not installed")
    try:
        import gi  # noqa: F401
    except ImportError:
        skip("python3-gi (gir1.2-atspi-2.0) is not installed")

    stack = Stack()
    try:
        display = stack.xserver(int(first[1:]) + 5)
        if not display:
            skip("no free X display for the test's server")
        stack.session(display)
        reader = Reader()
        play(stack, reader, program)
    finally:
        stack.stop()
    print("%d failed" % len(failures))
    return 1 if failures else 0


def play(stack, reader, program):
    # The program from a scratch directory (its settings file lies beside it).
    copy = os.path.join(stack.dir.name, "smodder")
    shutil.copy(program, copy)
    env = dict(stack.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    asan = env.get("ASAN_OPTIONS")
    if asan:  # see the window manager test: the X keyboard library's strndup
        env["ASAN_OPTIONS"] = asan.replace("strict_string_checks=1", "strict_string_checks=0")
    stack.children.append(subprocess.Popen([copy], env=env, cwd=stack.dir.name))

    app = reader.application()
    check(app is not None, "the program is on the accessibility bus")
    if not app:
        return
    menu = reader.window(app, "Smodder !!!")
    check(menu is not None, "the main window is in the tree")
    if not menu:
        return
    reader.pump(1)

    # The main window is the program's frame, not a dialog.
    check(menu.get_role_name() == "frame", "the main window is a frame: " + menu.get_role_name())
    # Menu titles are their words, without the blanks that space the bar out.
    bar = reader.find(menu, "menu bar")
    titles = [bar[0].get_child_at_index(i).get_name()
              for i in range(bar[0].get_child_count())] if bar else []
    check(titles and all(t == t.strip() and t for t in titles), "menu titles %r" % titles)
    # Progress bars offer no actions (nothing raises or lowers them).
    bars = reader.find(menu, "progress bar")
    check(len(bars) == 8, "eight progress bars")
    acts = [b.get_action_iface().get_n_actions() if b.get_action_iface() else 0 for b in bars]
    check(all(n == 0 for n in acts), "progress bars have no actions: %r" % acts)

    # Without a window manager (a kiosk: nobody gives the window the focus)
    # the menu bar's keys work: Alt+H opens Help.
    reader.pump(0.5)
    key(stack, "alt+h")
    about = reader.wait_for(lambda e: e["type"] == "object:state-changed:focused" and
                            e["detail1"] == 1 and e["role"] == "menu item", 5)
    check(bool(about), "Alt+H opens the Help menu without a window manager: " +
          repr([(e["type"], e["role"], e["name"]) for e in reader.events][-5:]))
    key(stack, "Escape")
    reader.pump(0.5)

    # The level buttons are radio buttons, hints and music check boxes; a
    # key press on one fires the state change a screen reader speaks.
    levels = reader.find(menu, "radio button")
    toggles = reader.find(menu, "check box")
    check(len(levels) == 3 and len(toggles) == 2,
          "3 level radio buttons, 2 check boxes: %d, %d" % (len(levels), len(toggles)))
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Smodder !!!$", "windowfocus",
                    "--sync"], env=stack.env, stdout=subprocess.DEVNULL)
    if toggles:
        hint = toggles[0]
        reader.focus(hint)
        before = len(reader.events)
        key(stack, "space")
        heard = reader.wait_for(lambda e: e["type"] == "object:state-changed:checked" and
                                e["name"] == hint.get_name(), 5)
        check(bool(heard), "Space on %r fires a checked state change" % hint.get_name())
        key(stack, "space")
        reader.pump(0.5)
        del before

    # The language: the switch says which language is on, and a change is
    # said by a notification (a name change alone is not spoken).
    # (the switch with its two arrows; the flag beside it bears the name too)
    switch = [n for n in reader.all(menu) if n.get_role_name() == "push button" and
              "Nederlands" in (n.get_name() or "") and n.get_child_count() == 2]
    check(bool(switch), "the language switch names the language on")
    if switch:
        reader.focus(switch[0])
        reader.events.clear()
        key(stack, "Down")
        heard = reader.wait_for(lambda e: e["type"] == "object:state-changed:showing" and
                                e["role"] == "notification" and e["detail1"] == 1 and
                                e["name"] == "Deutsch", 5)
        check(bool(heard), "a language change is announced: " +
              repr([(e["type"], e["name"]) for e in reader.events][:8]))
        names = [e for e in reader.events if e["type"].endswith("accessible-name")]
        print("     (name changes carried a text in %d of %d events)" %
              (sum(1 for e in names if e["text"]), len(names)))
        key(stack, "Up")
        reader.wait_for(lambda e: e["name"] == "Nederlands" and e["role"] == "notification", 5)

    # Activity 8, the pairs: a turned card is said with its colours.
    buttons = [n for n in reader.find(menu, "push button") if n.get_name().startswith("Zoek")]
    if not buttons:
        buttons = [n for n in reader.find(menu, "push button")
                   if "paar" in n.get_name().lower() or "kaart" in n.get_name().lower()]
    check(bool(buttons), "the pairs game's button is in the tree")
    if not buttons:
        return
    reader.focus(buttons[0])
    key(stack, "space")
    pairs = None
    end = time.time() + 20
    while time.time() < end and not pairs:
        for i in range(app.get_child_count()):
            w = app.get_child_at_index(i)
            if w and w.get_role_name() == "dialog" and reader.find(w, "push button", "Kaart 1"):
                pairs = w
        reader.pump(0.2)
    check(pairs is not None, "the pairs window opens")
    if not pairs:
        return
    card = reader.find(pairs, "push button", "Kaart 1")[0]
    reader.focus(card)
    reader.events.clear()
    key(stack, "space")
    heard = reader.wait_for(lambda e: e["role"] == "notification" and e["detail1"] == 1 and
                            e["name"].startswith("Kaart 1: "), 5)
    check(bool(heard), "a turned card is announced: " +
          repr([(e["type"], e["role"], e["name"]) for e in reader.events][:8]))
    check(card.get_name().startswith("Kaart 1: "), "the card face up is named: " + card.get_name())
    # Its frame is no label spoken before every card.
    parent = card.get_parent()
    check(not (parent.get_role_name() == "label" and parent.get_name()),
          "the card's frame says nothing: %s %r" % (parent.get_role_name(), parent.get_name()))
    key(stack, "Escape")
    reader.pump(1)

    # The drawing board: a chosen colour is said, the chosen tool is checked.
    reader.focus([n for n in reader.find(menu, "push button")
                  if n.get_name().startswith("Teken")][0])
    key(stack, "space")
    board = None
    end = time.time() + 20
    while time.time() < end and not board:
        for i in range(app.get_child_count()):
            w = app.get_child_at_index(i)
            if w and w.get_name().startswith("Tekenen"):
                board = w
        reader.pump(0.2)
    check(board is not None, "the drawing board opens")
    if not board:
        return
    tools = reader.find(board, "radio button")
    check(len(tools) == 7, "seven tools are radio buttons: %d" % len(tools))
    chosen = [t for t in tools if t.get_state_set().contains(reader.Atspi.StateType.CHECKED)]
    check(len(chosen) == 1, "one tool is chosen")
    blue = reader.find(board, "push button", "blauw")
    check(bool(blue), "the blue paint is named")
    if blue:
        reader.focus(blue[0])
        reader.events.clear()
        key(stack, "space")
        heard = reader.wait_for(lambda e: e["role"] == "notification" and e["detail1"] == 1 and
                                e["name"] == "blauw", 5)
        check(bool(heard), "a chosen colour is announced")
    if tools:
        reader.focus(tools[0])
        reader.events.clear()
        key(stack, "space")
        heard = reader.wait_for(lambda e: e["type"] == "object:state-changed:checked" and
                                e["detail1"] == 1 and e["role"] == "radio button", 5)
        check(bool(heard), "a chosen tool fires its checked state change")
    key(stack, "Escape")
    reader.pump(0.5)


if __name__ == "__main__":
    sys.exit(main())
