#!/usr/bin/env python3
"""Reads the window through AT-SPI, as a screen reader does, and checks the
names, roles, states and values it finds.

    atspi_tree.py PATH-TO-kestrano [--lang cs|en]

With --lang the program runs in that language (kestrano --lang), and the
names are checked in it; without, in Czech.
Starts its own X display (Xvfb), a private D-Bus session, the AT-SPI bus
launcher and registry and then the program, each by process id, and ends them
all the same way. Exits 77 (skipped) with a message when any of them cannot
start here; 1 with the list of faults when a check fails.
"""

import os
import subprocess
import sys
import tempfile
import time
import warnings

from atspi_session import Processes, Skip, SKIPPED, find_application, focus_window, import_atspi, start_desktop, \
    wait_for, walk

# libatspi 2.46 marks get_action_name deprecated before its successor exists.
warnings.filterwarnings("ignore", category=DeprecationWarning)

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
# With a screen reader the results are read-only stops after the inputs.
INPUT = ({"enabled", "sensitive", "editable", "focusable"}, set())
OUTPUT = ({"enabled", "sensitive", "focusable"}, {"editable"})
FIGURE = ({"enabled", "focusable"}, {"editable"})
# The words the window speaks, in each of its languages.
WORDS = {
    "cs": {"frequency": "Kmitočet", "dish": "Parabola Dmin", "antenna": "anténa",
           "obstacle": "Vzdálenost k překážce", "path loss": "Útlum trasy",
           "beamwidth": "Poloviční šířka svazku/-3dB", "deviation": "Odchylka pro -3dB", "rest": "od překážky",
           "grid": "Fresnelova zóna", "zone": "Zóna", "radius": "Poloměr"},
    "en": {"frequency": "Frequency", "dish": "Dish diam.", "antenna": "antenna",
           "obstacle": "Distance to obstacle", "path loss": "Path loss",
           "beamwidth": "Half beamwidth/-3dB", "deviation": "Deviation for -3dB", "rest": "from obst.",
           "grid": "Fresnel zone", "zone": "Zone", "radius": "Radius"},
}


def fields(w):
    return [
        ("combo box", f"{w['frequency']}, MHz", "10500", INPUT),
        ("combo box", f"{w['dish']}, {w['antenna']} 1, cm", "90.95", INPUT),
        ("combo box", f"{w['dish']}, {w['antenna']} 2, cm", "90.95", INPUT),
        ("combo box", f"{w['obstacle']}, m", "1000", INPUT),
        ("text", f"{w['path loss']}, dB", "126.8", OUTPUT),
        ("text", f"EIRP, {w['antenna']} 1, W", "7.9433", OUTPUT),
        ("text", f"EIRP, {w['antenna']} 2, W", "7.9433", OUTPUT),
        ("text", "Rx Level, dBm", "-50.84", OUTPUT),
        ("text", f"{w['beamwidth']}, {w['antenna']} 1", "1.1°", FIGURE),
        ("text", w["deviation"], "3.84cm", FIGURE),
        ("text", w["rest"], "4000m", FIGURE),
        ("text", "Rx Level, dBµV", "56.14", FIGURE),
    ]


def check_tree(Atspi, app, w):
    reader = Reader(Atspi)
    faults = []
    objects = list(walk(app))
    by_name = {}
    for accessible in objects:
        by_name.setdefault((accessible.get_role_name(), accessible.get_name()), []).append(accessible)

    for role, name, value, (present, absent) in fields(w):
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
            # A review of the window reads the combo box as a whole.
            if reader.text(field) != value:
                faults.append(f"the combo box {name!r} reads {reader.text(field)!r}, shows {value!r}")
        if reader.text(holder) != value:
            faults.append(f"{name!r} reads {reader.text(holder)!r}, shows {value!r}")
        states = reader.states(holder)
        if not present <= states or states & absent:
            faults.append(f"{name!r} has states {sorted(states)}")
        # A figure beside a box shares the box's caption, which labels the box.
        if (present, absent) != FIGURE and not reader.labelled_by(field):
            faults.append(f"no caption labels {name!r}")

    link = by_name.get(("link", "Kestrano e-shop"), [])
    if len(link) != 1 or not reader.actions(link[0]):
        faults.append("the shop hyperlink is not a link with an action")

    grid = by_name.get(("table", w["grid"]), [])
    if len(grid) != 1:
        faults.append(f"no table named {w['grid']!r}")
    else:
        cells = [grid[0].get_child_at_index(i) for i in range(grid[0].get_child_count())]
        names = [cell.get_name() for cell in cells]
        expected = [w["zone"], "1", "2", "3", "4", w["radius"], "4.781", "6.761", "8.281", "9.562"]
        table = grid[0].get_table_iface() if "Table" in grid[0].get_interfaces() else None
        if names != expected:
            faults.append(f"the grid's cells read {names}")
        elif cells[0].get_role_name() != "table column header":
            faults.append(f"the corner cell is a {cells[0].get_role_name()}")
        elif table is None or (table.get_n_rows(), table.get_n_columns()) != (1, 4):
            faults.append("the grid is not a table of one row of four radii")
        else:
            # The radii with their headers, as a screen reader looks them up.
            found = [(table.get_accessible_at(0, c).get_name(), table.get_column_header(c).get_name(),
                      table.get_row_header(0).get_name()) for c in range(4)]
            wanted = [(radius, str(c + 1), w["radius"]) for c, radius in enumerate(expected[6:])]
            if found != wanted:
                faults.append(f"the radii and their headers read {found}")
            if "m" not in grid[0].get_description().split(", ")[-1:]:
                faults.append(f"the grid's description {grid[0].get_description()!r} gives no unit")

    names = [a.get_name() for a in objects if a.get_role_name() in ("combo box", "text") and a.get_name()]
    for role, name in {(a.get_role_name(), a.get_name()) for a in objects if a.get_role_name() == "combo box"}:
        if names.count(name) != 2:  # the combo box and its own text box
            faults.append(f"{names.count(name)} combo boxes or text boxes are named {name!r}")
    return faults


def check_focus(Atspi, app, w):
    reader = Reader(Atspi)

    def claims():
        return [(a.get_role_name(), a.get_name()) for a in walk(app) if "focused" in reader.states(a)]

    wanted = [("text", f"{w['frequency']}, MHz")]
    try:
        wait_for(lambda: claims() == wanted, "the focus", 5)
    except Skip:
        return [f"at start {claims()} claim the focus, not {wanted}"]
    return []


def check_table_bounds(Atspi, app, program):
    """The grid's table requests with rows, columns and child indexes outside
    the table are answered with nothing (or refused), never with a cell, and
    never end the program."""
    grid = [a for a in walk(app) if a.get_role_name() == "table"]
    if len(grid) != 1:
        return ["no table to ask"]
    table = grid[0]
    T = Atspi.Table
    outside = [(-1, 0), (0, -1), (1, 0), (0, 4), (1, 4), (1000, 1000), (-1000, 2)]
    indexes = [-1, 10, 11, 1000]
    requests = [(f"{name}{args}", getattr(T, name), args)
                for name in ("get_accessible_at", "get_index_at", "get_row_extent_at", "get_column_extent_at",
                             "is_selected")
                for args in outside]
    requests += [(f"{name}({i})", getattr(T, name), (i,))
                 for name in ("get_row_at_index", "get_column_at_index", "get_row_column_extents_at_index")
                 for i in indexes]
    requests += [(f"{name}({i})", getattr(T, name), (i,))
                 for name in ("get_row_header", "get_row_description", "is_row_selected")
                 for i in (-1, 1, 1000)]
    requests += [(f"{name}({i})", getattr(T, name), (i,))
                 for name in ("get_column_header", "get_column_description", "is_column_selected")
                 for i in (-1, 4, 1000)]
    faults = []
    for asked, request, args in requests:
        try:
            answer = request(table, *args)
        except Exception:  # refused: an error reply is a fair answer
            answer = None
        try:
            T.get_n_rows(table)
        except Exception as error:  # no answer: the program is gone or hangs
            try:
                program.wait(5)
            except subprocess.TimeoutExpired:
                pass
            return faults + [f"the program stopped answering at {asked} ({error}; status {program.poll()})"]
        if isinstance(answer, Atspi.Accessible):
            faults.append(f"{asked} gives the object {answer.get_role_name()} {answer.get_name()!r}")
        elif isinstance(answer, bool) and answer:
            faults.append(f"{asked} gives True")
        elif isinstance(answer, int) and not isinstance(answer, bool) and answer > 0:
            faults.append(f"{asked} gives {answer}")
        elif isinstance(answer, str) and answer:
            faults.append(f"{asked} gives {answer!r}")
    # Still answering, and still right, after all of them.
    if T.get_accessible_at(table, 0, 3).get_name() != "9.562":
        faults.append("after the requests outside the table, its last radius no longer reads 9.562")
    return faults


def check_text_requests(Atspi, app):
    """Every text box answers every boundary request at every offset, and
    offsets outside its text, at once and consistently with its text."""
    Atspi.set_timeout(2000, -1)  # milliseconds a request may take
    B = Atspi.TextBoundaryType
    boundaries = [B.CHAR, B.WORD_START, B.WORD_END, B.SENTENCE_START, B.SENTENCE_END, B.LINE_START, B.LINE_END]
    requests = [("at", Atspi.Text.get_text_at_offset), ("before", Atspi.Text.get_text_before_offset),
                ("after", Atspi.Text.get_text_after_offset)]
    boxes = [a for a in walk(app) if a.get_role_name() in ("text", "combo box")]
    if len(boxes) < 28:  # eleven inputs and their text boxes, six outputs
        return [f"only {len(boxes)} text boxes to ask"]
    faults = []
    started = time.monotonic()
    for box in boxes:
        name = box.get_name()
        count = Atspi.Text.get_character_count(box)
        whole = Atspi.Text.get_text(box, 0, count)
        for offset in [-5, -1] + list(range(count + 1)) + [count + 1, count + 1000]:
            for boundary in boundaries:
                for side, request in requests:
                    asked = f"{name!r} {side} {offset} {boundary.value_nick}"
                    try:
                        piece = request(box, offset, boundary)
                    except Exception as error:  # a timeout or a dropped connection
                        return faults + [f"{asked}: no answer ({error})"]
                    text, start, end = piece.content, piece.start_offset, piece.end_offset
                    if not 0 <= offset <= count:
                        if text:
                            faults.append(f"{asked} outside the text gives {text!r}")
                        continue
                    if not (0 <= start <= end <= count and whole[start:end] == text):
                        faults.append(f"{asked} gives {text!r} at {start}..{end} of {whole!r}")
                    elif side == "at" and boundary != B.CHAR and count > 0 and not start <= offset <= end:
                        faults.append(f"{asked} gives {text!r} at {start}..{end}, away from the offset")
                    elif side == "at" and boundary == B.CHAR and text != whole[offset:offset + 1]:
                        faults.append(f"{asked} gives {text!r}, not the character there")
                    elif side == "at" and boundary in (B.LINE_START, B.LINE_END) and text != whole:
                        faults.append(f"{asked} gives {text!r}, not the whole one-line text")
    seconds = time.monotonic() - started
    if seconds > 60:
        faults.append(f"the text requests took {seconds:.0f} s")
    return faults


def main():
    binary = os.path.abspath(sys.argv[1])
    language = sys.argv[3] if sys.argv[2:3] == ["--lang"] and len(sys.argv) > 3 else None
    if language is not None and language not in WORDS:
        print(f"atspi_tree: no words for the language {language!r}")
        return 2
    words = WORDS[language or "cs"]
    command = [binary] + (["--lang", language] if language else [])
    processes = Processes()
    try:
        with tempfile.TemporaryDirectory() as runtime_dir:
            os.chmod(runtime_dir, 0o700)
            try:
                env, a11y = start_desktop(processes, runtime_dir)
                os.environ.update(DISPLAY=env["DISPLAY"], DBUS_SESSION_BUS_ADDRESS=env["DBUS_SESSION_BUS_ADDRESS"],
                                  AT_SPI_BUS_ADDRESS=a11y, XDG_RUNTIME_DIR=runtime_dir)
                Atspi = import_atspi()
                program = processes.start(command, dict(env, QT_QPA_PLATFORM="xcb",
                                                         QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8"))
                app = find_application(Atspi, "kestrano")
                focus_window(env, program.pid)
            except Skip as reason:
                print(f"SKIP: {reason}")
                return SKIPPED
            faults = check_tree(Atspi, app, words) + check_focus(Atspi, app, words) \
                + check_table_bounds(Atspi, app, program)
            # Last, as a program that hangs in a text request answers nothing more.
            if program.poll() is None:
                faults += check_text_requests(Atspi, app)
    finally:
        processes.end()
    for fault in faults:
        print("FAIL: " + fault)
    if not faults:
        print(f"PASS: {len(fields(words))} fields, the hyperlink, the grid (asked inside and outside), the focus and "
              "every text request read as designed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
