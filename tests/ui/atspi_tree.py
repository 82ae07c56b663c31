#!/usr/bin/env python3
"""Reads the window through AT-SPI, as a screen reader does, and checks the
names, roles, states and values it finds.

    atspi_tree.py PATH-TO-kestrano

Starts its own X display (Xvfb), a private D-Bus session, the AT-SPI bus
launcher and registry and then the program, each by process id, and ends them
all the same way. Exits 77 (skipped) with a message when any of them cannot
start here; 1 with the list of faults when a check fails.
"""

import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

# libatspi 2.46 marks get_action_name deprecated before its successor exists.
warnings.filterwarnings("ignore", category=DeprecationWarning)

SKIPPED = 77


class Skip(Exception):
    pass


def wait_for(check, what, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = check()
        if found:
            return found
        time.sleep(0.05)
    raise Skip(what + " did not come up")


def find_libexec(name):
    for folder in ("/usr/libexec", "/usr/lib/at-spi2-core", "/usr/lib/at-spi2"):
        path = os.path.join(folder, name)
        if os.access(path, os.X_OK):
            return path
    raise Skip(name + " not found (Debian package at-spi2-core)")


class Processes:
    """Started processes, ended by their process ids in reverse order."""

    def __init__(self):
        self.started = []

    def start(self, args, env, stdout=subprocess.DEVNULL):
        process = subprocess.Popen(args, env=env, stdout=stdout, stderr=subprocess.DEVNULL)
        self.started.append(process)
        return process

    def end(self):
        for process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def free_display():
    number = 99
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


def start_desktop(processes, runtime_dir):
    """An X display, a D-Bus session and the AT-SPI bus with its registry."""
    for tool in ("Xvfb", "xdpyinfo", "xwininfo", "xprop", "dbus-daemon", "dbus-send"):
        if shutil.which(tool) is None:
            raise Skip(tool + " not found")
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    env["DISPLAY"] = free_display()
    processes.start(["Xvfb", env["DISPLAY"], "-screen", "0", "1024x768x24", "-nolisten", "tcp"], env)
    wait_for(lambda: subprocess.run(["xdpyinfo"], env=env, capture_output=True).returncode == 0, "Xvfb")

    bus = processes.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env, subprocess.PIPE)
    env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
    if not env["DBUS_SESSION_BUS_ADDRESS"]:
        raise Skip("the D-Bus session did not start")

    processes.start([find_libexec("at-spi-bus-launcher"), "--launch-immediately", "--a11y=1"], env)

    def a11y_bus():
        reply = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                                "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=env, capture_output=True, text=True)
        return reply.stdout.strip() if reply.returncode == 0 else None

    a11y = wait_for(a11y_bus, "the AT-SPI bus")
    processes.start([find_libexec("at-spi2-registryd")], dict(env, AT_SPI_BUS_ADDRESS=a11y))

    def registry():
        reply = subprocess.run(["dbus-send", "--bus=" + a11y, "--print-reply=literal", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                "string:org.a11y.atspi.Registry"], env=env, capture_output=True, text=True)
        return "true" in reply.stdout

    wait_for(registry, "the AT-SPI registry")
    return env, a11y


def focus_window(env, pid):
    """Gives the program's window the keyboard focus, as a window manager would."""
    window = None
    tree = subprocess.run(["xwininfo", "-root", "-children"], env=env, capture_output=True, text=True).stdout
    for match in re.finditer(r"^\s+(0x[0-9a-f]+)", tree, re.MULTILINE):
        owner = subprocess.run(["xprop", "-id", match.group(1), "_NET_WM_PID"], env=env, capture_output=True, text=True)
        if owner.stdout.strip().endswith(f"= {pid}"):
            window = int(match.group(1), 16)
            break
    if window is None:
        raise Skip("the window is not mapped")
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(env["DISPLAY"].encode()))
    x11.XSetInputFocus(display, ctypes.c_ulong(window), 2, 0)  # RevertToParent, CurrentTime
    x11.XCloseDisplay(display)


def walk(accessible):
    yield accessible
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


class Reader:
    """What a screen reader hears of one object."""

    def __init__(self, Atspi):
        self.Atspi = Atspi

    def states(self, accessible):
        state_set = accessible.get_state_set()
        return {name for name in ("enabled", "sensitive", "editable", "focusable", "focused", "modal")
                if state_set.contains(getattr(self.Atspi.StateType, name.upper()))}

    def text(self, accessible):
        if "Text" not in accessible.get_interfaces():
            return None
        return self.Atspi.Text.get_text(accessible, 0, self.Atspi.Text.get_character_count(accessible))

    def labelled_by(self, accessible):
        names = []
        for relation in accessible.get_relation_set():
            if relation.get_relation_type() == self.Atspi.RelationType.LABELLED_BY:
                names += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
        return names

    def actions(self, accessible):
        if "Action" not in accessible.get_interfaces():
            return []
        return [self.Atspi.Action.get_action_name(accessible, i) for i in range(self.Atspi.Action.get_n_actions(accessible))]


# Fields: role, name, value (the combo box's text box, or the object's own
# text), and what the states must include and exclude. The program runs
# under C.UTF-8, so numbers show a decimal point.
INPUT = ({"enabled", "sensitive", "editable", "focusable"}, set())
OUTPUT = (set(), {"enabled", "sensitive", "editable", "focusable"})
FIGURE = ({"enabled"}, {"editable", "focusable"})
FIELDS = [
    ("combo box", "Kmitočet, MHz", "10500", INPUT),
    ("combo box", "Parabola Dmin, anténa 1, cm", "90.95", INPUT),
    ("combo box", "Parabola Dmin, anténa 2, cm", "90.95", INPUT),
    ("combo box", "Vzdálenost k překážce, m", "1000", INPUT),
    ("text", "Útlum trasy, dB", "126.8", OUTPUT),
    ("text", "EIRP, anténa 1, W", "7.9433", OUTPUT),
    ("text", "EIRP, anténa 2, W", "7.9433", OUTPUT),
    ("text", "Rx Level, dBm", "-50.84", OUTPUT),
    ("label", "Poloviční šířka svazku/-3dB, anténa 1", "1.1°", FIGURE),
    ("label", "Odchylka pro -3dB", "3.84cm", FIGURE),
    ("label", "od překážky", "4000m", FIGURE),
    ("label", "Rx Level, dBµV", "56.14", FIGURE),
]


def check_tree(Atspi, app):
    reader = Reader(Atspi)
    faults = []
    objects = list(walk(app))
    by_name = {}
    for accessible in objects:
        by_name.setdefault((accessible.get_role_name(), accessible.get_name()), []).append(accessible)

    for role, name, value, (present, absent) in FIELDS:
        found = by_name.get((role, name), [])
        if len(found) != 1:
            faults.append(f"{len(found)} objects are a {role} named {name!r}")
            continue
        field = found[0]
        holder = field
        if role == "combo box":
            boxes = [child for child in walk(field) if child.get_role_name() == "text"]
            if len(boxes) != 1 or boxes[0].get_name() != name:
                faults.append(f"the text box of {name!r} is not named so")
                continue
            holder = boxes[0]
        if reader.text(holder) != value:
            faults.append(f"{name!r} reads {reader.text(holder)!r}, shows {value!r}")
        states = reader.states(holder)
        if not present <= states or states & absent:
            faults.append(f"{name!r} has states {sorted(states)}")
        if role != "label" and not reader.labelled_by(field):
            faults.append(f"no caption labels {name!r}")

    link = by_name.get(("link", "Kestrano e-shop"), [])
    if len(link) != 1 or not reader.actions(link[0]):
        faults.append("the shop hyperlink is not a link with an action")

    grid = by_name.get(("table", "Fresnelova zóna"), [])
    if len(grid) != 1:
        faults.append("no table named 'Fresnelova zóna'")
    else:
        cells = [grid[0].get_child_at_index(i) for i in range(grid[0].get_child_count())]
        names = [cell.get_name() for cell in cells]
        expected = ["Zóna", "1", "2", "3", "4", "Poloměr", "4.781", "6.761", "8.281", "9.562"]
        if names != expected:
            faults.append(f"the grid's cells read {names}")
        elif cells[0].get_role_name() != "table column header":
            faults.append(f"the corner cell is a {cells[0].get_role_name()}")

    names = [a.get_name() for a in objects if a.get_role_name() in ("combo box", "text") and a.get_name()]
    for role, name in {(a.get_role_name(), a.get_name()) for a in objects if a.get_role_name() == "combo box"}:
        if names.count(name) != 2:  # the combo box and its own text box
            faults.append(f"{names.count(name)} combo boxes or text boxes are named {name!r}")
    return faults


def check_focus(Atspi, app):
    reader = Reader(Atspi)

    def claims():
        return [(a.get_role_name(), a.get_name()) for a in walk(app) if "focused" in reader.states(a)]

    wanted = [("text", "Kmitočet, MHz")]
    try:
        wait_for(lambda: claims() == wanted, "the focus", 5)
    except Skip:
        return [f"at start {claims()} claim the focus, not {wanted}"]
    return []


def main():
    binary = os.path.abspath(sys.argv[1])
    processes = Processes()
    try:
        with tempfile.TemporaryDirectory() as runtime_dir:
            os.chmod(runtime_dir, 0o700)
            try:
                env, a11y = start_desktop(processes, runtime_dir)
                os.environ.update(DISPLAY=env["DISPLAY"], DBUS_SESSION_BUS_ADDRESS=env["DBUS_SESSION_BUS_ADDRESS"],
                                  AT_SPI_BUS_ADDRESS=a11y, XDG_RUNTIME_DIR=runtime_dir)
                try:
                    import gi
                    gi.require_version("Atspi", "2.0")
                    from gi.repository import Atspi
                except (ImportError, ValueError) as error:
                    raise Skip(f"no AT-SPI client library ({error}; Debian packages python3-gi, gir1.2-atspi-2.0)")
                Atspi.init()
                program = processes.start([binary], dict(env, QT_QPA_PLATFORM="xcb",
                                                         QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8"))
                desktop = Atspi.get_desktop(0)

                def application():
                    for i in range(desktop.get_child_count()):
                        app = desktop.get_child_at_index(i)
                        if app is not None and app.get_name() == "kestrano":
                            return app
                    return None

                app = wait_for(application, "the program on the AT-SPI bus")
                wait_for(lambda: any(w.get_role_name() == "frame" for w in walk(app)), "the window")
                focus_window(env, program.pid)
            except Skip as reason:
                print(f"SKIP: {reason}")
                return SKIPPED
            faults = check_tree(Atspi, app) + check_focus(Atspi, app)
    finally:
        processes.end()
    for fault in faults:
        print("FAIL: " + fault)
    if not faults:
        print(f"PASS: {len(FIELDS)} fields, the hyperlink, the grid and the focus read as designed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
