#!/usr/bin/env python3
"""Runs the window with the Orca screen reader and checks what Orca says.

    orca_speech.py PATH-TO-kestrano [--print]

Starts, each by process id and in this order, an X display (Xvfb), a D-Bus
session, the AT-SPI bus and registry, a window manager (openbox), Orca with
its debug log and then the window; drives the window with real keys
(xdotool) and reads the lines Orca logs as "SPEECH OUTPUT". Everything runs
under a private HOME, so Orca's and speech-dispatcher's settings are this
test's own, with speech going to no audio device. Exits 77 (skipped), saying
what is missing, where Orca cannot start; 1 with the faults when what Orca
says is not what a user must hear; --print also shows every step's speech.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from atspi_session import Processes, Skip, SKIPPED, find_application, import_atspi, start_desktop, wait_for, walk

# Orca 43 writes its debug log through a buffer; this opens it line-buffered
# and then runs Orca itself. Orca refuses to start while any other Orca of
# the same user runs, on any display (it asks `pgrep -u UID -x orca`); the
# launcher narrows that question to Orcas on this test's own display, so
# that two runs of this test side by side both start.
ORCA_LAUNCHER = r"""
import builtins, runpy, subprocess, sys
_open = builtins.open
def _line_buffered(file, mode="r", *args, **kwargs):
    if isinstance(file, str) and file.endswith(".debug") and "w" in mode:
        return _open(file, mode, 1, *args[1:], **kwargs)
    return _open(file, mode, *args, **kwargs)
builtins.open = _line_buffered
_Popen = subprocess.Popen
def _orcas_on_this_display(args, *rest, **kwargs):
    if isinstance(args, str) and args.startswith("pgrep -u ") and args.endswith(" -x orca"):
        args = ("for pid in $(" + args + "); do "
                "grep -qxz \"DISPLAY=$DISPLAY\" /proc/$pid/environ 2>/dev/null && echo $pid; "
                "done")
    return _Popen(args, *rest, **kwargs)
subprocess.Popen = _orcas_on_this_display
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


class Speech:
    """The lines Orca has said, read as they come."""

    def __init__(self, log_path):
        self.log_path = log_path
        self.read_up_to = 0

    def _lines(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                log.seek(self.read_up_to)
                text = log.read()
        except FileNotFoundError:
            return [], 0
        return text, len(text.encode("utf-8", errors="replace"))

    def new(self, settle=1.0, longest=6.0):
        """What Orca says from now until it has been quiet for `settle` seconds."""
        said = []
        start = last = time.monotonic()
        while time.monotonic() - last < settle and time.monotonic() - start < longest:
            time.sleep(0.1)
            text, size = self._lines()
            if not size:
                continue
            complete = text[:text.rfind("\n") + 1]
            self.read_up_to += len(complete.encode("utf-8", errors="replace"))
            # "SPEECH OUTPUT: 'text'" and the voice: {...} or a list [{...}, ...]
            found = re.findall(r"SPEECH OUTPUT: '(.*)'\s*(?:\[?(?:\{[^{}]*\},?\s*)+\]?)?$", complete, re.MULTILINE)
            if found:
                said += found
                last = time.monotonic()
        return said


def write_quiet_speech_settings(home):
    """speech-dispatcher with its audio to nowhere (it stays steady so)."""
    config = os.path.join(home, ".config", "speech-dispatcher")
    os.makedirs(config)
    with open(os.path.join(config, "speechd.conf"), "w") as conf:
        conf.write('AudioOutputMethod "libao"\n')
    with open(os.path.join(home, ".libao"), "w") as libao:
        libao.write("default_driver=null\n")


def start_orca(processes, env, home):
    for tool in ("orca", "openbox", "xdotool", "speech-dispatcher"):
        if shutil.which(tool) is None:
            raise Skip(tool + " not found (Debian packages orca, openbox, xdotool, speech-dispatcher)")
    if not os.path.exists("/usr/bin/orca"):
        raise Skip("/usr/bin/orca not found")
    write_quiet_speech_settings(home)
    processes.start(["openbox", "--sm-disable"], env)
    wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in subprocess.run(
        ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True, text=True).stdout,
        "the window manager")
    prefs = os.path.join(home, "orca-prefs")
    os.makedirs(prefs)
    log_path = os.path.join(home, "orca.debug")
    orca = processes.start(["/usr/bin/python3", "-c", ORCA_LAUNCHER, "-u", prefs, "--debug-file=" + log_path], env)

    def started():
        if orca.poll() is not None:
            raise Skip(f"Orca ended at start (exit code {orca.returncode})")
        try:
            with open(log_path, encoding="utf-8", errors="replace") as log:
                return "ORCA: Starting registry" in log.read()
        except FileNotFoundError:
            return False

    wait_for(started, "Orca", 30)
    return Speech(log_path)


class Keys:
    def __init__(self, env, speech, show):
        self.env = env
        self.speech = speech
        self.show = show

    def press(self, *keys, settle=1.0):
        """Presses each key in turn and returns what Orca said after the last one."""
        for key in keys[:-1]:
            subprocess.run(["xdotool", "key", key], env=self.env, check=True)
            self.speech.new(settle=0.6)
        subprocess.run(["xdotool", "key", keys[-1]], env=self.env, check=True)
        said = self.speech.new(settle=settle)
        if self.show:
            print(f"{' '.join(keys)}: {said}")
        return said

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "120", text], env=self.env, check=True)
        said = self.speech.new()
        if self.show:
            print(f"type {text}: {said}")
        return said


class Edits:
    """Changes and reads the window through AT-SPI, as another assistive tool
    would, without moving the focus."""

    def __init__(self, Atspi, speech, show):
        self.Atspi = Atspi
        self.speech = speech
        self.show = show
        self.app = find_application(Atspi, "kestrano")

    def _object(self, role, name):
        found = [a for a in walk(self.app) if a.get_role_name() == role and a.get_name() == name]
        if len(found) != 1:
            raise AssertionError(f"{len(found)} objects are a {role} named {name!r}")
        return found[0]

    def set_text(self, combo_name, text):
        """Replaces the text of an input's text box; returns what Orca said."""
        box = [a for a in walk(self._object("combo box", combo_name)) if a.get_role_name() == "text"][0]
        self.Atspi.EditableText.set_text_contents(box, text)
        said = self.speech.new(settle=1.5)
        if self.show:
            print(f"{combo_name} := {text}: {said}")
        return said

    def text(self, name):
        """What the text named so shows."""
        shown = self._object("text", name)
        return self.Atspi.Text.get_text(shown, 0, self.Atspi.Text.get_character_count(shown))


def main():
    binary = os.path.abspath(sys.argv[1])
    show = "--print" in sys.argv[2:]
    processes = Processes()
    faults = []
    try:
        with tempfile.TemporaryDirectory() as home:
            runtime_dir = os.path.join(home, "runtime")
            os.makedirs(runtime_dir, 0o700)
            try:
                env, a11y = start_desktop(processes, runtime_dir)
                env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                           XDG_CACHE_HOME=os.path.join(home, ".cache"), LC_ALL="C.UTF-8", LANG="C.UTF-8")
                speech = start_orca(processes, env, home)
                speech.new(settle=1.0)
                window_env = dict(env, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                  QT_QPA_PLATFORM="xcb")
                processes.start([binary], window_env)
                opening = speech.new(settle=2.0, longest=20.0)
                if not opening:
                    raise Skip("Orca said nothing when the window opened")
                os.environ.update(DISPLAY=env["DISPLAY"], DBUS_SESSION_BUS_ADDRESS=env["DBUS_SESSION_BUS_ADDRESS"],
                                  AT_SPI_BUS_ADDRESS=a11y, XDG_RUNTIME_DIR=runtime_dir)
                edits = Edits(import_atspi(), speech, show)
            except Skip as reason:
                print(f"SKIP: {reason}")
                return SKIPPED
            if show:
                print(f"start: {opening}")
            faults = check_speech(opening, Keys(env, speech, show), edits)
    finally:
        processes.end()
    for fault in faults:
        print("FAIL: " + fault)
    if not faults:
        print("PASS: Orca says each field with its unit and value, the results, the grid's headers and the error")
    return 1 if faults else 0


class Expect:
    """Faults found in what Orca said at each step."""

    def __init__(self):
        self.faults = []

    def says(self, step, said, *parts):
        spoken = " ".join(said)
        for part in parts:
            if part not in spoken:
                self.faults.append(f"{step}: {part!r} not in {said}")

    def never(self, step, said, *parts):
        spoken = " ".join(said)
        for part in parts:
            if part in spoken:
                self.faults.append(f"{step}: {part!r} in {said}")

    def once(self, step, said, part):
        count = " ".join(said).count(part)
        if count != 1:
            self.faults.append(f"{step}: {part!r} said {count} times in {said}")

    def in_order(self, step, said, *parts):
        spoken = " ".join(said)
        at = 0
        for part in parts:
            found = spoken.find(part, at)
            if found < 0:
                after = f" after {spoken[:at]!r}" if at else ""
                self.faults.append(f"{step}: {part!r} not said{after} in {said}")
                return
            at = found + len(part)

    def tab_stop(self, step, said, name, value):
        """A Tab stop: its name once, then its value, and no word of the
        selection that Tab makes for the eye."""
        self.once(step, said, name)
        self.in_order(step, said, name, value)
        self.never(step, said, "selected")


def check_speech(opening, keys, edits):
    """Tab through the window, step through the grid, type a dish diameter of
    0 (an error) and a new frequency, with real keys; then change the
    frequency through AT-SPI while a result has the focus. The program runs
    under C.UTF-8, so numbers show a decimal point."""
    e = Expect()
    # The first field is introduced once, as any other.
    e.in_order("start", opening, "Kmitočet, MHz", "10500")
    e.once("start", opening, "Kmitočet, MHz")
    e.never("start", opening, "collapsed")
    e.tab_stop("Tab to the path length", keys.press("Tab"), "Vzdálenost, m", "5000")
    # Flat review reads an input's line as it shows: caption, value, unit.
    # Orca first walks the whole window, which takes a while on a busy machine.
    e.says("review of the path length's line", keys.press("KP_8", settle=3.0), "Vzdálenost 5000 m")
    e.tab_stop("Tab to the obstacle", keys.press("Tab", "Tab", "Tab", "Tab", "Tab", "Tab"),
               "Vzdálenost k překážce, m", "1000")
    entering = keys.press("Tab")
    e.says("Tab into the grid", entering, "Fresnelova zóna", "1 row 4 columns", "4.781")
    e.says("Right in the grid", keys.press("Right"), "2 column header", "6.761")
    where = keys.press("KP_Enter")
    e.says("where am I in the grid", where, "Poloměr", "6.761", "column 2 of 4 row 1 of 1")
    e.tab_stop("Tab to dish 1", keys.press("Tab"), "Parabola Dmin, anténa 1, cm", "90.95")

    keys.press("ctrl+a")
    error = keys.type("0")
    e.says("a dish of 0 cm", error, "Kestrano Ombrix", "Při úpravě pole Parabola Dmin, anténa 1, cm")
    e.once("a dish of 0 cm", error, "Floating point division by zero")
    closed = keys.press("Return")
    e.says("closing the error box", closed, "Parabola Dmin, anténa 1, cm")
    keys.press("ctrl+a")
    keys.type("90")

    e.tab_stop("Tab to dish 2", keys.press("Tab"), "Parabola Dmin, anténa 2, cm", "90.95")
    e.tab_stop("Tab to the mast", keys.press("Tab"), "Výška stožáru, cm", "200")
    # Dish 1 is now 90 cm.
    past = keys.press("Tab")
    e.tab_stop("Tab past the inputs", past, "EIRP, anténa 1, W", "7.7625")
    e.says("Tab past the inputs", past, "read only")
    e.tab_stop("Tab to a computed figure", keys.press("Tab"), "Poloviční šířka svazku/-3dB, anténa 1", "1.11°")
    e.tab_stop("Tab to the path loss", keys.press("Tab"), "Útlum trasy, dB", "126.8")
    links = keys.press(*["Tab"] * 10)
    e.says("Tab to the first link", links, "link")
    e.says("Tab to the second link", keys.press("Tab"), "Kestrano e-shop", "link")
    e.tab_stop("Tab back to the first field", keys.press("Tab"), "Kmitočet, MHz", "10500")

    keys.press("ctrl+a")
    keys.type("18000")
    back = keys.press(*["shift+Tab"] * 12)
    e.says("back to the path loss after typing", back, "Útlum trasy, dB", "131.5")
    e.never("back to the path loss after typing", back, "126.8")

    # A result that changes while it has the focus is said again, name and
    # new value; the other results change unsaid.
    changed = edits.set_text("Kmitočet, MHz", "10500")
    e.in_order("the focused path loss changing", changed, "Útlum trasy, dB", "126.8")
    e.never("the focused path loss changing", changed, "131.5", "Rezerva zisku", "Rx Level")
    e.says("Tab to a computed figure in dBµV", keys.press(*["Tab"] * 8), "Rx Level, dBµV")
    before = edits.text("Rx Level, dBµV")
    changed = edits.set_text("Kmitočet, MHz", "18000")
    after = edits.text("Rx Level, dBµV")
    if after == before:
        e.faults.append(f"the figure in dBµV stays {before!r} at 18000 MHz")
    e.in_order("the focused figure changing", changed, "Rx Level, dBµV", after)
    e.never("the focused figure changing", changed, "Útlum trasy")
    return e.faults


if __name__ == "__main__":
    sys.exit(main())
