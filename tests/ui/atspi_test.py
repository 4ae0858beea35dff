#!/usr/bin/python3
"""The windows as assistive technology reads them over AT-SPI.

    atspi_test.py PROGRAM

Runs PROGRAM (build/quorvane) on a private X server (Xvfb, with the openbox
window manager) in a D-Bus session of its own, whose AT-SPI bus the session
starts, and reads the program through that bus with pyatspi, as a screen
reader does: what Qt's bridge answers, not what the program's interfaces say
in process. Nothing of the user's session is touched: the X server, the
session bus, the AT-SPI bus, the home and runtime directories are the test's
own. Every wait is for a condition with a deadline; there is no fixed sleep.

Checked: the Deposition Rate window's description, its sheet's headers
(Table.getColumnHeader and getRowHeader for every column and row) and the
focus landing on its current cell and moving one cell at a time; the
Settings Chart's headers, its short cells, its current choice, and the focus
landing on its current cell and moving one cell at a time with the keys.

Exit status 0 passed, 1 failed, 2 the stack never got going.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

START_DEADLINE = 40
DEADLINE = 20


class StackNotReady(Exception):
    """A part of the private stack did not start."""


class Failed(Exception):
    """The program answered wrongly."""


def start(command, env, log, **kwargs):
    return subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT,
                            stdin=subprocess.DEVNULL, start_new_session=True, **kwargs)


def stop(process):
    if process is None or process.poll() is not None:
        return
    os.killpg(process.pid, signal.SIGTERM)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()


def read_line(stream, what, deadline):
    """One line that a starting process writes on a pipe, within the deadline."""
    import select
    end = time.monotonic() + deadline
    data = b""
    while not data.endswith(b"\n"):
        left = end - time.monotonic()
        if left <= 0 or not select.select([stream], [], [], left)[0]:
            raise StackNotReady("%s: nothing within %d s" % (what, deadline))
        chunk = os.read(stream.fileno(), 256)
        if not chunk:
            raise StackNotReady("%s ended before it was ready" % what)
        data += chunk
    return data.decode().strip()


class Reader:
    """The program as pyatspi sees it, with the focus events it raises."""

    def __init__(self, pyatspi, glib):
        self.pyatspi = pyatspi
        self.context = glib.MainContext.default()
        self.focused = []
        pyatspi.Registry.registerEventListener(self._focus, "object:state-changed:focused")

    def _focus(self, event):
        if event.detail1:
            try:
                self.focused.append((event.source.getRoleName(), event.source.name))
            except Exception:  # an object already gone
                pass

    def pump(self):
        while self.context.iteration(False):
            pass

    def wait(self, what, condition, deadline=DEADLINE, error=Failed):
        end = time.monotonic() + deadline
        while True:
            self.pump()
            try:
                value = condition()
            except Exception:  # the tree is still being built
                value = None
            if value:
                return value
            if time.monotonic() > end:
                raise error("%s: not within %d s" % (what, deadline))
            self.context.iteration(False) or time.sleep(0.02)

    def application(self, name):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        return None

    def find(self, root, predicate):
        found = self.find_all(root, predicate)
        return found[0] if found else None

    def find_all(self, root, predicate):
        """The objects under root that match, in tree order, cells left out."""
        found = []
        for child in root:
            if child is None:
                continue
            if predicate(child):
                found.append(child)
            if child.getRole() != self.pyatspi.ROLE_TABLE:
                found += self.find_all(child, predicate)
        return found

    def outline(self, root, depth=0, limit=6):
        """The tree under root, one object a line, for a failure's message."""
        if root is None or depth > limit:
            return []
        lines = ["%s%s %r" % ("  " * depth, root.getRoleName(), root.name)]
        for child in root:
            lines += self.outline(child, depth + 1, limit)
        return lines

    def window(self, app, title):
        for window in app:
            if window is not None and window.name == title and \
                    window.getState().contains(self.pyatspi.STATE_SHOWING):
                return window
        return None


def check(program, env, log):
    sys.path.insert(0, "/usr/lib/python3/dist-packages")
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi

    reader = Reader(pyatspi, GLib)
    processes = [start([program], dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                       QT_QPA_PLATFORM="xcb"), log)]
    try:
        app = reader.wait(
            "the program on the AT-SPI bus", lambda: reader.application("Quorvane"),
            START_DEADLINE, lambda message: StackNotReady("%s (there: %r, the program %s)" % (
                message, [a.name for a in reader.pyatspi.Registry.getDesktop(0) if a],
                "running" if processes[0].poll() is None else "ended")))
        main = reader.wait("the main window", lambda: reader.window(app, "Quorvane"),
                           START_DEADLINE, StackNotReady)
        reader.wait("the first box focused", lambda: any(
            role == "combo box" or name == "Please Specify" for role, name in reader.focused),
            START_DEADLINE, StackNotReady)
        check_deposition_rate(reader, app, main, env)
        check_chart(reader, app, main, env)
        return 0
    finally:
        for process in processes:
            stop(process)


def pick_option(reader, main, item):
    """Options > item, picked through the item's action, as a screen reader's
    command to activate it does."""
    pyatspi = reader.pyatspi
    entry = reader.wait('the menu item "%s"' % item, lambda: reader.find(
        main, lambda o: o.getRole() == pyatspi.ROLE_MENU_ITEM and o.name == item))
    action = entry.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def keys(env, *names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "40", *names], env=env,
                   check=True)


def header_name(accessible):
    return accessible.name if accessible is not None else None


def check_deposition_rate(reader, app, main, env):
    pyatspi = reader.pyatspi
    print("atspi: Options > Deposition Rate")
    pick_option(reader, main, "Deposition Rate")
    window = reader.wait("the Deposition Rate window", lambda: reader.window(app, "Deposition Rate"))
    if window.getRole() != pyatspi.ROLE_DIALOG:
        raise Failed("the Deposition Rate window is a %s" % window.getRoleName())
    description = window.description
    expected = "How the deposition rate is worked out, and how many inches of wire make a pound."
    if description != expected:
        raise Failed("the window's description: %r" % description)
    texts = [o.name for o in reader.find_all(
        window, lambda o: o.getRole() == pyatspi.ROLE_LABEL)]
    if any(description in text or (text and text in description) for text in texts):
        raise Failed("the description repeats a text of the window: %r" % texts)

    sheet = reader.wait("the sheet", lambda: reader.find(
        window, lambda o: o is not None and o.getRole() == pyatspi.ROLE_TABLE),
        error=lambda message: Failed(message + "\n" + "\n".join(reader.outline(window, 0, 5))))
    table = sheet.queryTable()
    if (table.nRows, table.nColumns) != (12, 7):
        raise Failed("the sheet has %d rows and %d columns" % (table.nRows, table.nColumns))
    diameters = [None, ".030 (.76 mm)", ".035 (.89 mm)", ".045 (1.14 mm)", "3/64 (1.18 mm)",
                 "1/16 (1.58 mm)", "3/32 (2.38 mm)"]
    columns = [header_name(table.getColumnHeader(c)) for c in range(table.nColumns)]
    if columns != diameters:
        raise Failed("the sheet's column headers: %r" % columns)
    materials = [None, None] + [m for m in ["Mild Steel", "Stainless (3xx Series)", "Aluminum",
                                            "Copper", "Sillicon Bronze"] for _ in range(2)]
    rows = [header_name(table.getRowHeader(r)) for r in range(table.nRows)]
    if rows != materials:
        raise Failed("the sheet's row headers: %r" % rows)
    cell = table.getAccessibleAt(2, 2)
    if cell.name != "3648 inches per pound" or cell.getRole() != pyatspi.ROLE_TABLE_CELL:
        raise Failed("cell C3: %s %r" % (cell.getRoleName(), cell.name))
    # Where a screen reader finds the cell's row and column: its index in
    # its parent, read back through the table.
    index = cell.getIndexInParent()
    if (table.getRowAtIndex(index), table.getColumnAtIndex(index)) != (2, 2):
        raise Failed("cell C3 is at index %d: row %d, column %d" % (
            index, table.getRowAtIndex(index), table.getColumnAtIndex(index)))
    print("atspi: the sheet's headers: %s; %s" % (columns[1:], sorted(set(rows[2:]))))

    # The window opens with the focus on the sheet: its current cell, the
    # first figure, with both headers; then one cell a move.
    def focused_cell(what):
        return reader.wait(what, lambda: [f for f in reader.focused if f[0] == "table cell"])[-1][1]

    landed = focused_cell("the sheet's current cell focused")
    if landed != "Mild Steel, .030 (.76 mm), 4956 inches per pound":
        raise Failed("landing on the sheet: %r" % landed)
    moves = []
    for expected in ("276.9 metres per kilogram", "Stainless (3xx Series), 4872 inches per pound"):
        reader.focused.clear()
        keys(env, "Down")
        said = focused_cell("the cell below focused")
        if said != expected:
            raise Failed("Down in the sheet: %r, not %r" % (said, expected))
        moves.append(said)
    showing = [table.getAccessibleAt(4, c).name for c in range(table.nColumns)
               if table.getAccessibleAt(4, c).getState().contains(pyatspi.STATE_SHOWING)]
    if showing != ["Stainless (3xx Series), 4872 inches per pound"]:
        raise Failed("the showing cells of the sheet's current row: %r" % showing)
    print("atspi: the sheet: landing %r; Down %r" % (landed, moves))
    keys(env, "Escape")
    reader.wait("the Deposition Rate window closed", lambda: reader.window(
        app, "Deposition Rate") is None)


def check_chart(reader, app, main, env):
    pyatspi = reader.pyatspi
    print("atspi: a choice typed, then Options > Settings Chart")
    reader.wait("the main window active", lambda: main.getState().contains(
        pyatspi.STATE_ACTIVE))
    first = reader.find_all(main, lambda o: o.getRole() == pyatspi.ROLE_COMBO_BOX)[0]
    reader.wait("the material box focused", lambda: any(
        o.getState().contains(pyatspi.STATE_FOCUSED) for o in [first] + list(first)))
    # Each box's whole text typed over.
    for text in ("Steel", "Tab", "1/8", "Tab", "CO2", "Tab", ".045"):
        if text == "Tab":
            keys(env, "Tab")
        else:
            keys(env, "ctrl+a")
            subprocess.run(["xdotool", "type", "--delay", "40", text], env=env, check=True)
    reader.wait("the settings of the choice", lambda: reader.find(
        main, lambda o: o.getRole() == pyatspi.ROLE_LABEL and o.name == "21 - 22"),
        error=lambda message: Failed(message + "\n" + "\n".join(reader.outline(main, 0, 5))))
    pick_option(reader, main, "Settings Chart")
    window = reader.wait("the Settings Chart window", lambda: reader.window(app, "Settings Chart"))
    chart = reader.wait("the chart", lambda: reader.find(
        window, lambda o: o is not None and o.getRole() == pyatspi.ROLE_TABLE))
    table = chart.queryTable()
    columns = [header_name(table.getColumnHeader(c)) for c in range(table.nColumns)]
    rows = [header_name(table.getRowHeader(r)) for r in range(table.nRows)]
    if not all(c and c.startswith("Electrode ") for c in columns) or \
            not all(r and r.startswith("Thickness ") for r in rows):
        raise Failed("the chart's headers: %r %r" % (columns, rows))
    row, column = rows.index("Thickness 1/8"), columns.index("Electrode .045")
    choice = table.getAccessibleAt(row, column)
    if not choice.name.endswith(", current choice") or \
            not choice.getState().contains(pyatspi.STATE_SELECTED):
        raise Failed("the current choice's cell: %r" % choice.name)
    # Every cell reads its settings alone, but for the focused one, which
    # says its headers too (the window opens with the focus on the chart).
    for r in range(table.nRows):
        for c in range(table.nColumns):
            cell = table.getAccessibleAt(r, c)
            name = cell.name
            if cell.getState().contains(pyatspi.STATE_FOCUSED):
                continue
            if "Thickness" in name or "lectrode" in name or \
                    ((r, c) != (row, column) and "current choice" in name):
                raise Failed("cell %d, %d reads %r" % (r, c, name))

    print("atspi: Tab onto the chart, Down, Right")
    reader.focused.clear()
    # The window opens with the focus on the chart: away to Print and back.
    keys(env, "Tab")
    reader.wait("Print focused", lambda: ("push button", "Print") in reader.focused)
    reader.focused.clear()
    keys(env, "shift+Tab")
    landed = reader.wait("a cell focused", lambda: [
        f for f in reader.focused if f[0] == "table cell"])
    said = landed[-1][1]
    if not said.startswith("Thickness 22 ga, Electrode .030, ") or \
            not ("volts" in said or "no recommendation" in said):
        raise Failed("landing on the chart: %r" % landed)
    reader.focused.clear()
    keys(env, "Down")
    moved = reader.wait("the cell below focused", lambda: [
        f for f in reader.focused if f[0] == "table cell"])
    below = moved[-1][1]
    if not below.startswith("Thickness 20 ga, ") or "Electrode" in below:
        raise Failed("Down: %r" % moved)
    row_cells = [table.getAccessibleAt(1, c) for c in range(table.nColumns)]
    showing = [c for c in row_cells if c.getState().contains(pyatspi.STATE_SHOWING)]
    if len(showing) != 1 or showing[0].name != below:
        raise Failed("Down: the showing cells of the row: %r" % [c.name for c in showing])
    reader.focused.clear()
    keys(env, "Right")
    moved = reader.wait("the cell to the right focused", lambda: [
        f for f in reader.focused if f[0] == "table cell"])
    if "Thickness" in moved[-1][1] or "Electrode" in moved[-1][1]:
        raise Failed("Right: %r" % moved)
    print("atspi: landing %r; Down %r; Right %r" % (said, below, moved[-1][1]))


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="quorvane-atspi-")
    log_path = os.path.join(work, "stack.log")
    log = open(log_path, "a", encoding="utf-8")
    processes = []
    status = 1
    try:
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.path.join(work, "home"),
            "XDG_RUNTIME_DIR": os.path.join(work, "runtime"),
            "XDG_CONFIG_HOME": os.path.join(work, "home", ".config"),
            "XDG_DATA_HOME": os.path.join(work, "home", ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(work, "home", ".cache"),
            "GSETTINGS_BACKEND": "memory",
            "LANG": "C.UTF-8",
            "NO_AT_BRIDGE": "0",
        }
        os.makedirs(env["HOME"])
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)

        read_end, write_end = os.pipe()
        xvfb = start(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0",
                      "1280x1024x24"], env, log, pass_fds=(write_end,))
        processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as displayfd:
            env["DISPLAY"] = ":" + read_line(displayfd, "Xvfb", START_DEADLINE)

        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                                "--address=unix:path=" + os.path.join(work, "session-bus")],
                               env=env, stdout=subprocess.PIPE, stderr=log,
                               stdin=subprocess.DEVNULL, start_new_session=True)
        processes.append(bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout, "the session bus",
                                                    START_DEADLINE)

        ready = os.path.join(work, "openbox-ready")
        openbox = start(["openbox", "--sm-disable", "--startup", "touch " + ready], env, log)
        processes.append(openbox)
        end = time.monotonic() + START_DEADLINE
        while not os.path.exists(ready):
            if openbox.poll() is not None or time.monotonic() > end:
                raise StackNotReady("openbox did not start")
            time.sleep(0.02)

        # This process reads the bus as a screen reader: its own session.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "HOME"):
            os.environ[name] = env[name]
        status = check(program, env, log)
        print("atspi: passed")
    except StackNotReady as error:
        print("atspi: the stack did not get going: %s" % error, file=sys.stderr)
        status = 2
    except Failed as error:
        print("atspi: FAILED: %s" % error, file=sys.stderr)
        status = 1
    finally:
        for process in reversed(processes):
            stop(process)
        log.close()
        if status != 0:
            with open(log_path, encoding="utf-8", errors="replace") as stack:
                sys.stderr.write(stack.read()[-4000:])
        shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
