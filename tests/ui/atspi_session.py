"""What the AT-SPI checks of the window share: a private desktop (an X
display, a D-Bus session, the AT-SPI bus and registry), processes ended by
their ids, the program found on the bus, and its accessible tree walked.
Every step that cannot start here raises Skip with what is missing.
"""

import ctypes
import os
import re
import select
import shutil
import subprocess
import time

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

    def start(self, args, env, stdout=subprocess.DEVNULL, pass_fds=()):
        process = subprocess.Popen(args, env=env, stdout=stdout, stderr=subprocess.DEVNULL, pass_fds=pass_fds)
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


def start_xvfb(processes, env):
    """Starts Xvfb on a display it finds free itself and returns ":N". Xvfb
    checks the abstract socket namespace too, which other X servers on the
    machine (even in another root directory) share with this one."""
    read_end, write_end = os.pipe()
    try:
        processes.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                        env, pass_fds=(write_end,))
        os.close(write_end)
        write_end = None
        number = b""
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], 15)
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                raise Skip("Xvfb did not come up")
            number += chunk
        return ":" + number.decode().strip()
    finally:
        os.close(read_end)
        if write_end is not None:
            os.close(write_end)


def start_desktop(processes, runtime_dir):
    """An X display, a D-Bus session and the AT-SPI bus with its registry."""
    for tool in ("Xvfb", "xdpyinfo", "xwininfo", "xprop", "dbus-daemon", "dbus-send"):
        if shutil.which(tool) is None:
            raise Skip(tool + " not found")
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    env["DISPLAY"] = start_xvfb(processes, env)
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


def import_atspi():
    """The AT-SPI client library, once the environment names the buses."""
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
    except (ImportError, ValueError) as error:
        raise Skip(f"no AT-SPI client library ({error}; Debian packages python3-gi, gir1.2-atspi-2.0)")
    Atspi.init()
    return Atspi


def find_application(Atspi, name, seconds=15):
    """The application of this name on the AT-SPI bus, once it shows its window."""
    desktop = Atspi.get_desktop(0)

    def application():
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        return None

    app = wait_for(application, "the program on the AT-SPI bus", seconds)
    wait_for(lambda: any(w.get_role_name() == "frame" for w in walk(app)), "the window", seconds)
    return app
