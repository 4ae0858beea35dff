#!/usr/bin/env python3
"""The main window with a real screen reader.

    screen_reader_test.py PROGRAM           the whole test
    screen_reader_test.py --once PROGRAM    one run alone

Runs PROGRAM (build/quorvane) under Orca on a private X server: Xvfb, a D-Bus
session with the AT-SPI bus, the openbox window manager and Orca with a user
preferences directory of the test's own, whose speech server says nothing
(quorvane_silent_speech.py beside this file) but writes down every line Orca
speaks. The test drives the program with xdotool, as a blind welder would,
and checks what Orca spoke. It waits for each spoken line with a deadline and
never sleeps for a fixed time.

Each run's stack but the X server (the D-Bus session, openbox, Orca, the
program and xdotool) runs in a PID namespace of its own: `unshare --pid
--fork --mount-proc`, and for a user without root `unshare --map-root-user`
as well, in a user namespace of its own (Debian 12 allows them). Orca looks
for other Orcas of its user among the processes it sees (and would kill them
with --replace, or refuse to start beside them): in the namespace it sees
none but its own, so a developer's own screen reader and a second run on the
same machine are left alone. Ending the run ends the namespace, and every
process in it. Without namespaces the test does not run.

The X server stays outside: display numbers belong to the whole machine.
Xvfb takes the first free one (-displayfd) unless QUORVANE_X_DISPLAYS names
the numbers the test may use, "FIRST-LAST" or one number ("200-299"): it then
takes the first of them that is free.

The whole test runs two runs at once beside a screen reader of the machine
(an Orca already running as this user, or else one the test starts on a
display and D-Bus session of its own) and passes when both runs pass and
that Orca is still running at the end. The second run starts once the
first's stack has got going: two stacks started in the same instant trip
over each other at start-up. --once makes one run alone.

Each X server takes only the clients that hold its cookie (-auth, and
XAUTHORITY for the stack): another program of the machine that finds the
display cannot write to it.

A run counts only once Orca has spoken the focused box. When the stack hangs
before that (the X server, the window manager, Orca or the program never gets
going), or stops answering in the middle (an expected line missing, with
QSpiApplication::keyEventError ... NoReply lines from the program in the log
since the step began: its calls to the AT-SPI bus went unanswered, and under
load a key may then be lost), the whole stack is started again, once, and the
test says so. A wrong result, and a missing one from a stack that answered,
is never retried; the same line missing after both starts is a wrong result
too (a stack that stops answering does not miss the same line twice; the
program logs a few such lines in many steps of a healthy run). Exit status 0
passed, 1 failed, 2 the stack never got going.
"""

import json
import os
import re
import select
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# Deadlines, in seconds: for the stack to get going, and for one spoken line.
START_DEADLINE = 40
SPEECH_DEADLINE = 20

DISPLAYS_VARIABLE = "QUORVANE_X_DISPLAYS"
# The file where a run that stopped answering notes the line it missed.
MISSING_LINE = "missing-line"
# The line of a run whose stack has got going.
FOCUSED_BOX = "screen reader: Orca spoke the focused box"


class StackNotReady(Exception):
    """The stack hung before Orca spoke the focused box, or stopped answering."""


class Failed(Exception):
    """A result that Orca did not speak, or spoke wrongly."""


class Missing(Failed):
    """A line that Orca did not speak within its deadline."""


def wait_for(what, condition, deadline, error):
    end = time.monotonic() + deadline
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise error("%s: not within %d s" % (what, deadline))
        time.sleep(0.05)


class Spoken:
    """What Orca spoke, as its speech server wrote it down, and the lines of
    the stack's log that say the program's calls went unanswered."""

    def __init__(self, path, stack_log=None):
        self.path = path
        self.stack_log = stack_log
        self.mark = 0
        self.unanswered_mark = 0

    def lines(self):
        try:
            with open(self.path, encoding="utf-8") as spoken:
                return [line.rstrip("\n") for line in spoken]
        except FileNotFoundError:
            return []

    def since_mark(self):
        return self.lines()[self.mark:]

    def set_mark(self):
        self.mark = len(self.lines())
        self.unanswered_mark = len(self.unanswered())

    def unanswered(self):
        return stopped_answering(self.stack_log) if self.stack_log else []

    def unanswered_since_mark(self):
        return self.unanswered()[self.unanswered_mark:]

    def find(self, text, kind="SPEAK"):
        for line in self.since_mark():
            if line.startswith(kind + " ") and text in line:
                return line
        return None

    def expect(self, text, error=Missing, deadline=SPEECH_DEADLINE):
        return wait_for('Orca to speak "%s"' % text, lambda: self.find(text), deadline, error)

    def expect_in_order(self, texts, error=Missing, deadline=SPEECH_DEADLINE):
        """Each text in a spoken line of its own, in this order, since the mark."""
        def found():
            at = 0
            for line in self.since_mark():
                if at < len(texts) and line.startswith("SPEAK ") and texts[at] in line:
                    at += 1
            return at == len(texts)
        wait_for('Orca to speak "%s"' % '", then "'.join(texts), found, deadline, error)


def accepts_clients(number):
    """Whether the X server of that display number takes connections."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as client:
        try:
            client.connect("/tmp/.X11-unix/X%s" % number)
            return True
        except OSError:
            return False


def running_until(process, condition):
    """The condition, or a StackNotReady at once when the process has ended."""
    def check():
        if process.poll() is not None:
            raise StackNotReady("%s ended with status %d" % (process.args[0], process.returncode))
        return condition()
    return check


def start(command, env, log):
    return subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT,
                            stdin=subprocess.DEVNULL, start_new_session=True)


def stop(process):
    if process is None or process.poll() is not None:
        return
    os.killpg(process.pid, signal.SIGTERM)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()


def display_numbers():
    """The display numbers that QUORVANE_X_DISPLAYS names; None when it is unset."""
    text = os.environ.get(DISPLAYS_VARIABLE, "").strip()
    if not text:
        return None
    first, _, last = text.partition("-")
    try:
        numbers = range(int(first), int(last if last else first) + 1)
    except ValueError:
        numbers = range(0)
    if not numbers or numbers.start < 0:
        raise SystemExit('screen reader: %s="%s" is no display range: give "FIRST-LAST", '
                         'such as "200-299", or one number' % (DISPLAYS_VARIABLE, text))
    return numbers


def read_display(read_end, xvfb):
    """The display number Xvfb writes once it is ready; empty when it ended first."""
    got = b""
    end = time.monotonic() + START_DEADLINE
    while not got.endswith(b"\n"):
        left = end - time.monotonic()
        if left <= 0:
            stop(xvfb)
            raise StackNotReady("Xvfb: no display within %d s" % START_DEADLINE)
        ready, _, _ = select.select([read_end], [], [], left)
        if ready:
            chunk = os.read(read_end, 16)
            if not chunk:
                return ""
            got += chunk
    return got.decode().strip()


def write_x_authority(path):
    """A cookie for the X server, good for any display number: the server
    takes the clients that hold it and no other (another program of the
    machine that finds the display and writes to it, as an AT-SPI bus
    launcher of another desktop writes where its bus is, would break the
    stack)."""
    def field(data):
        return struct.pack(">H", len(data)) + data
    cookie = os.urandom(16)
    # Family "wild", no address and no display number: it matches any.
    entry = struct.pack(">H", 0xFFFF) + field(b"") + field(b"") + field(b"MIT-MAGIC-COOKIE-1")
    entry += field(cookie)
    descriptor = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    with os.fdopen(descriptor, "wb") as authority:
        authority.write(entry)


def start_x_server(log_path, authority):
    """Xvfb on a free display, taking only the clients with the cookie in
    `authority`: (process, display number)."""
    write_x_authority(authority)
    numbers = display_numbers()
    for number in ([None] if numbers is None else numbers):
        if number is not None and (os.path.exists("/tmp/.X11-unix/X%d" % number)
                                   or os.path.exists("/tmp/.X%d-lock" % number)):
            continue
        read_end, write_end = os.pipe()
        command = ["Xvfb"] + ([] if number is None else [":%d" % number])
        command += ["-displayfd", str(write_end), "-auth", authority, "-screen", "0",
                    "1280x1024x24", "-nolisten", "tcp"]
        with open(log_path, "a", encoding="utf-8") as log:
            xvfb = subprocess.Popen(command, pass_fds=[write_end], stdout=log,
                                    stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                    start_new_session=True)
        os.close(write_end)
        try:
            chosen = read_display(read_end, xvfb)
        finally:
            os.close(read_end)
        if chosen:
            wait_for("Xvfb's clients", running_until(xvfb, lambda: accepts_clients(chosen)),
                     START_DEADLINE, StackNotReady)
            return xvfb, chosen
        # Taken meanwhile by another server: the next number.
        stop(xvfb)
        if number is None:
            break
    if numbers is None:
        raise StackNotReady("Xvfb ended without a display")
    raise StackNotReady("no free display among %s=%s" % (DISPLAYS_VARIABLE,
                                                         os.environ[DISPLAYS_VARIABLE]))


def namespace_command():
    """The prefix that runs a command in a PID namespace of its own, or None."""
    command = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    if os.geteuid() != 0:
        command[1:1] = ["--map-root-user"]
    try:
        probe = subprocess.run(command + ["true"], stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               check=False)
    except OSError:
        return None
    return command if probe.returncode == 0 else None


def orcas():
    """The Orca processes of this user that this process sees."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=False)
    return [int(pid) for pid in found.stdout.split()]


def orca_preferences(directory):
    os.makedirs(directory, exist_ok=True)
    speech = {
        "speechServerFactory": "quorvane_silent_speech",
        "speechFactoryModules": ["quorvane_silent_speech"],
        "speechServerInfo": None,
        "enableSpeech": True,
        "enableTutorialMessages": False,
        "enableKeyEcho": False,
        "enableEchoByCharacter": False,
        "enableEchoByWord": False,
    }
    settings = {
        "general": dict(speech),
        "profiles": {"default": dict(speech, profile=["Default", "default"])},
        "pronunciations": {},
        "keybindings": {},
    }
    with open(os.path.join(directory, "user-settings.conf"), "w", encoding="utf-8") as conf:
        json.dump(settings, conf, indent=4)


def desktop_environment(display, work):
    """The environment of a stack: its display, and a home of its own."""
    env = dict(os.environ)
    # English, whatever the machine's locale: the test listens for the
    # program's English texts.
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC"):
        env.pop(name, None)
    env.update({
        "LANG": "C.UTF-8",
        "DISPLAY": display,
        "XAUTHORITY": os.path.join(work, "Xauthority"),
        "HOME": os.path.join(work, "home"),
        "XDG_RUNTIME_DIR": os.path.join(work, "runtime"),
        "XDG_CONFIG_HOME": os.path.join(work, "home", ".config"),
        "XDG_DATA_HOME": os.path.join(work, "home", ".local", "share"),
        "GSETTINGS_BACKEND": "memory",
        "NO_AT_BRIDGE": "0",
    })
    os.makedirs(env["HOME"], exist_ok=True)
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    return env


def start_orca(env, work, spoken, log):
    """Orca with the silent speech server, spoken up; without --replace: it
    stops no other Orca."""
    prefs = os.path.join(work, "orca-prefs")
    orca_preferences(prefs)
    orca_env = dict(env, PYTHONPATH=HERE, QUORVANE_SPOKEN_LOG=spoken.path)
    orca = start(["orca", "-u", prefs, "--debug-file", os.path.join(work, "orca-debug.log")],
                 orca_env, log)
    wait_for("Orca's speech",
             running_until(orca, lambda: spoken.find("silent speech server", "READY")),
             START_DEADLINE, StackNotReady)
    spoken.expect("Screen reader on", StackNotReady, START_DEADLINE)
    return orca


def run_tool(command, env):
    """xdotool: a tool that does not return in time is a stack that hangs."""
    try:
        subprocess.run(command, env=env, check=True, timeout=SPEECH_DEADLINE,
                       stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired as error:
        raise StackNotReady("%s: not done within %d s" % (command[0], SPEECH_DEADLINE)) from error


def key(env, *keys):
    run_tool(["xdotool", "key", "--clearmodifiers", "--delay", "40", *keys], env)


def type_text(env, text):
    run_tool(["xdotool", "type", "--delay", "40", text], env)


def stopped_answering(log_path):
    """The program's lines that say its calls to the AT-SPI bus went unanswered."""
    try:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            return [line.strip() for line in log
                    if "QSpiApplication::keyEventError" in line and "NoReply" in line]
    except FileNotFoundError:
        return []


def where_the_focus_is(env, program):
    """What the X server says of the program and the focus, for a start that hung."""
    if program.poll() is not None:
        return "the program ended with status %d" % program.returncode
    try:
        active = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                timeout=SPEECH_DEADLINE, check=False).stdout.strip()
    except subprocess.TimeoutExpired:
        active = "no answer from xdotool"
    return "the program runs; the active window: %s" % (active or "none")


def session(display, work, program):
    """Inside the D-Bus session: the rest of the stack, the drive, the checks."""
    env = desktop_environment(display, work)
    log_path = os.path.join(work, "stack.log")
    log = open(log_path, "a", encoding="utf-8")
    spoken = Spoken(os.path.join(work, "spoken.log"), log_path)
    processes = []
    try:
        others = orcas()
        if others:
            raise Failed("the stack sees other Orca processes (%s): it is not in a PID "
                         "namespace of its own" % others)
        ready = os.path.join(work, "openbox-ready")
        openbox = start(["openbox", "--sm-disable", "--startup", "touch " + ready], env, log)
        processes.append(openbox)
        wait_for("openbox", running_until(openbox, lambda: os.path.exists(ready)),
                 START_DEADLINE, StackNotReady)

        processes.append(start_orca(env, work, spoken, log))

        spoken.set_mark()
        program_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                           QT_ACCESSIBILITY="1")
        processes.append(start([program], program_env, log))
        # The run counts from here: Orca has spoken the focused box.
        try:
            spoken.expect("Please Specify", StackNotReady, START_DEADLINE)
        except StackNotReady as error:
            raise StackNotReady("%s (%s)" % (error, where_the_focus_is(env, processes[-1])))

        print("%s: %s" % (FOCUSED_BOX, spoken.find("Please Specify")), flush=True)
        try:
            check(env, spoken)
        except Missing as error:
            # Unanswered calls are common while text is typed fast and do no
            # harm; those of the step that missed its line mean a hang. The
            # line is noted: missed again after a new start, it is a wrong
            # result.
            unanswered = spoken.unanswered_since_mark()
            if unanswered:
                with open(os.path.join(work, MISSING_LINE), "w", encoding="utf-8") as noted:
                    noted.write(str(error))
                raise StackNotReady("the stack stopped answering (%d lines like \"%s\"): %s"
                                    % (len(unanswered), unanswered[0], error)) from error
            raise
        return 0
    finally:
        for process in reversed(processes):
            stop(process)
        log.close()


def press(env, spoken, key_name, text):
    """A key, then the line it makes Orca speak."""
    spoken.set_mark()
    key(env, key_name)
    spoken.expect(text)


def spoken_texts(lines):
    """The spoken texts among lines of the speech server's log."""
    return [line[len("SPEAK "):] for line in lines if line.startswith("SPEAK ")]


# A figure of the sheet, and a setting of the chart, in a spoken line.
SHEET_FIGURE = re.compile(r"\d (inches per pound|metres per kilogram)")
CHART_SETTING = re.compile(r"\d volts|no recommendation")


def cell_moves(env, spoken, landing, moves, after, figure):
    """Keys through a table, each once the line of the one before is spoken.

    `landing` is the (key, text) that brings the focus to the table, `moves`
    the (key, text) pairs that move by one cell, `after` the (key, text) that
    leaves the table or ends the walk. Orca speaks, for the landing, the
    table and its current cell; for each move, one line: the cell it reaches,
    holding the text given, and no other cell (`figure` finds a cell's value
    in a line). A line spoken late for a step counts with the next one.
    Returns the lines spoken from the landing to `after`."""
    def check_step(name, segment, one_line):
        figures = sum(len(figure.findall(line)) for line in segment)
        if figures != 1:
            raise Failed("%s spoke %d cells, not one: %s" % (name, figures, segment))
        if one_line and len(segment) != 1:
            raise Failed("%s spoke %d lines, not one: %s" % (name, len(segment), segment))

    begun = len(spoken.lines())
    steps = [landing] + moves + [after]
    for number, (key_name, text) in enumerate(steps):
        if number > 0:
            # The step before is complete: what it made Orca speak, the cells
            # it read.
            check_step(steps[number - 1][0], spoken_texts(spoken.since_mark()), number > 1)
        press(env, spoken, key_name, text)
        if number + 1 < len(steps):
            check_step(key_name, [spoken.find(text)[len("SPEAK "):]], True)
    return spoken_texts(spoken.lines()[begun:])


def check(env, spoken):
    def step(what):
        print("screen reader: " + what, flush=True)
        spoken.set_mark()

    # A whole choice typed, box by box.
    step("typing Steel, 22 ga, CO2, .030")
    type_text(env, "Steel")
    key(env, "Tab")
    spoken.expect("Material Thickness")
    type_text(env, "22 ga")
    key(env, "Tab")
    type_text(env, "CO2")
    key(env, "Tab")
    type_text(env, ".030")
    short_circuit = ("Short circuit: 16 to 17 volts, 40 to 50 amps, wire feed 90 to 100 inches "
                     "per minute. Spray: not recommended. Travel speed 26 inches per minute. "
                     "Deposition rate: short circuit 1.09 to 1.21 pounds per hour.")
    spoken.expect(short_circuit)

    # A gas changed: back to the gas box, the whole text typed over.
    said = [line for line in spoken.lines() if short_circuit in line]
    if len(said) != 1:
        raise Failed("the results were spoken %d times: %s" % (len(said), said))
    step("the gas changed to AR 75% / CO2 25%")
    key(env, "shift+Tab")
    spoken.expect("Gas Type")
    type_text(env, "AR 75% / CO2 25%")
    spoken.expect("Short circuit: 15 to 16 volts, 40 to 55 amps, wire feed 120 to 135 inches per "
                  "minute.")
    said = [line for line in spoken.since_mark() if "Short circuit:" in line]
    if len(said) != 1:
        raise Failed("the new results were spoken %d times: %s" % (len(said), said))
    if any("16 to 17 volts" in line for line in spoken.since_mark()):
        raise Failed("the old results were spoken again")

    # Tab into the results, then the arrows.
    step("Tab into the results and Down")
    key(env, "Tab")
    spoken.expect("Electrode size")
    key(env, "Tab")
    spoken.expect("Volts, short circuit, 15 to 16")
    key(env, "Down")
    spoken.expect("Amps, short circuit, 40 to 55")

    # The key that speaks the results again, and Copy Settings confirmed.
    step("Ctrl+Shift+S")
    key(env, "ctrl+shift+s")
    spoken.expect("Short circuit: 15 to 16 volts")
    step("Ctrl+Shift+C")
    key(env, "ctrl+shift+c")
    spoken.expect("Settings copied")

    # F10 and the arrows in the menus: each title as Right and Left reach it,
    # an item with its shortcut key, the item that opens a submenu marked
    # so, and never a control outside the menus.
    step("F10, Down: the first item with its shortcut key")
    key(env, "F10")
    spoken.expect("File")
    key(env, "Down")
    spoken.expect("Print Ctrl+P")
    step("Right, Right, Left, Down: the titles, then the first item")
    key(env, "Right")
    spoken.expect("Options")
    key(env, "Right")
    spoken.expect("Help")
    key(env, "Left")
    spoken.expect_in_order(["Help", "Options"])
    key(env, "Down")
    spoken.expect_in_order(["Help", "Options", "Wire Type collapsed"])
    step("Right into the submenu, Escape back to its item")
    key(env, "Right")
    spoken.expect("Solid Wire")
    key(env, "Escape")
    spoken.expect("Wire Type")
    step("Down: the next item, the metric view's check item")
    key(env, "Down")
    spoken.expect("Metric Units")
    in_menus = spoken.since_mark()
    for line in in_menus:
        if "combo box" in line or "Electrode size" in line or "Volts," in line or "Amps," in line:
            raise Failed("a control outside the menus was spoken in the menus: %s" % line)

    # Escape twice: out of the menu, out of the menu bar, back to the results.
    step("Escape twice")
    key(env, "Escape")
    key(env, "Escape")
    spoken.expect("short circuit, 40 to 55")

    # Past the Close button to the unit buttons: their names spell the units
    # out; the caption's abbreviation is not their name.
    step("Tab, Tab to the unit buttons, then Right")
    key(env, "Tab")
    spoken.expect("Close")
    key(env, "Tab")
    spoken.expect("inches per minute")
    key(env, "Right")
    spoken.expect("centimetres per minute")
    for line in spoken.since_mark():
        if "I / M" in line or "CM / M" in line:
            raise Failed("a unit button was spoken by its caption: %s" % line)

    # Back to the boxes for a choice of the chart's.
    step("Shift+Tab back to the boxes: Steel, 1/8, CO2, .045")
    press(env, spoken, "shift+Tab", "Close")
    press(env, spoken, "shift+Tab", "Amps, short circuit")
    press(env, spoken, "shift+Tab", "Electrode size")
    press(env, spoken, "shift+Tab", "Gas Type")
    press(env, spoken, "shift+Tab", "Material Thickness")
    type_text(env, "1/8")
    press(env, spoken, "Tab", "Gas Type")
    type_text(env, "CO2")
    press(env, spoken, "Tab", "Electrode size")
    type_text(env, ".045")
    spoken.expect("Short circuit: 21 to 22 volts, 160 to 170 amps, wire feed 140 to 150 inches "
                  "per minute.")

    # The chart: the current cell as the table is reached, then one cell for
    # each move, with the header that changed; the main window's choice is
    # said to be the current choice.
    step("Options > Settings Chart, Down, Right, Down to 1/8, Right to .045")
    press(env, spoken, "alt+o", "Wire Type")
    chart_moves = [
        ("Down", "Thickness 20 ga, short circuit 17 to 18 volts, wire feed 120 to 135 inches "
                 "per minute"),
        ("Right", "Electrode .035 column header short circuit 17 to 18 volts, wire feed 105 to "
                  "115 inches per minute"),
        ("Down", "Thickness 18 ga, short circuit"),
        ("Down", "Thickness 16 ga, short circuit"),
        ("Down", "Thickness 14 ga, short circuit"),
        ("Down", "Thickness 1/8, short circuit 21 to 22 volts, wire feed 280 to 300 inches per "
                 "minute"),
        ("Right", "Electrode .045 column header short circuit 21 to 22 volts, wire feed 140 to "
                  "150 inches per minute, current choice."),
    ]
    chart = cell_moves(env, spoken,
                       ("c", "Thickness 22 ga, Electrode .030, short circuit 16 to 17 volts, "
                             "wire feed 90 to 100 inches per minute"),
                       chart_moves, ("Escape", "Electrode size"), CHART_SETTING)
    marked = [line for line in chart if "current choice" in line]
    if len(marked) != 1:
        raise Failed("the current choice was said of %d cells: %s" % (len(marked), marked))

    # The Deposition Rate window: its explanation read once as it opens,
    # then its short description; on the sheet each figure with its row's
    # material and its column's diameter as they change, its unit spelt out.
    step("Options > Deposition Rate")
    press(env, spoken, "alt+o", "Wire Type")
    start = len(spoken.lines())
    spoken.set_mark()
    key(env, "d")
    explanation = "The deposition rate describes"
    description = ("How the deposition rate is worked out, and how many inches of wire make a "
                   "pound.")
    landing = "Mild Steel, .030 (.76 mm), 4956 inches per pound"
    spoken.expect_in_order([explanation, description, landing])
    press(env, spoken, "Tab", "Close")
    opened = spoken_texts(spoken.lines()[start:])
    explained = sum(line.count(explanation) for line in opened)
    if explained != 1:
        raise Failed("the explanation was read %d times: %s" % (explained, opened))
    twice = sorted({line for line in opened if opened.count(line) > 1})
    if twice:
        raise Failed("spoken twice as the window opened: %s" % twice)
    figures = sum(len(SHEET_FIGURE.findall(line)) for line in opened)
    if figures != 1:
        raise Failed("the window spoke %d figures of the sheet as it opened, not its current "
                     "one: %s" % (figures, opened))

    step("Shift+Tab onto the sheet, Down, Right, Down")
    cell_moves(env, spoken, ("shift+Tab", landing), [
        ("Down", "276.9 metres per kilogram"),
        ("Right", ".035 (.89 mm) column header 203.9 metres per kilogram"),
        ("Down", "Stainless (3xx Series), 3588 inches per pound"),
    ], ("Tab", "Close"), SHEET_FIGURE)

    # A mistyped electrode, and why the choice has no settings, said once
    # the typing has settled; then a mistyped material, where the results
    # read "n/a" already and only the reason changes.
    step("Escape, then \".45\" typed over the electrode")
    press(env, spoken, "Escape", "Electrode size")
    press(env, spoken, "shift+Tab", "Gas Type")
    press(env, spoken, "Tab", "Electrode size")
    spoken.set_mark()
    type_text(env, ".45")
    electrode_reason = 'Electrode size: ".45" is not in the list. Did you mean ".045"?'
    spoken.expect(electrode_reason)

    step("Shift+Tab to the material box, then \"steel\" typed")
    press(env, spoken, "shift+Tab", "Gas Type")
    press(env, spoken, "shift+Tab", "Material Thickness")
    press(env, spoken, "shift+Tab", "Material Type")
    spoken.set_mark()
    type_text(env, "steel")
    material_reason = 'Material Type: "steel" is not in the list. Did you mean "Steel"?'
    spoken.expect(material_reason)
    reasons = [line for line in spoken_texts(spoken.lines()) if "is not in the list" in line]
    if reasons != [electrode_reason, material_reason]:
        raise Failed("the reasons were not said once each: %s" % reasons)

    step("Ctrl+W")
    key(env, "ctrl+w")


def attempt(program, work, namespace):
    """One start of the whole stack; returns the session's exit status."""
    os.makedirs(work, exist_ok=True)
    try:
        xvfb, number = start_x_server(os.path.join(work, "xvfb.log"),
                                      os.path.join(work, "Xauthority"))
    except StackNotReady as error:
        print("screen reader: the stack hung: %s" % error, flush=True)
        return 2
    print("screen reader: on display :%s" % number, flush=True)
    try:
        inner = subprocess.run(namespace + ["dbus-run-session", "--", sys.executable, __file__,
                                            "--session", ":" + number, work, program],
                               stdin=subprocess.DEVNULL, check=False)
        return inner.returncode
    finally:
        stop(xvfb)


def show_logs(work):
    for name in ("spoken.log", "stack.log"):
        path = os.path.join(work, name)
        if os.path.exists(path):
            with open(path, encoding="utf-8", errors="replace") as log:
                lines = log.readlines()
            print("screen reader: last lines of %s:" % path)
            sys.stdout.writelines("    " + line for line in lines[-40:])
    sys.stdout.flush()


def once(program, root):
    """One run, started again once if its stack hangs; returns its exit status."""
    namespace = namespace_command()
    if namespace is None:
        print("screen reader: cannot make a PID namespace (unshare --pid; without root, user "
              "namespaces must be allowed: sysctl kernel.unprivileged_userns_clone=1); the test "
              "does not run beside other Orcas without one", flush=True)
        return 2
    status = 2
    missed = []
    for number in (1, 2):
        work = os.path.join(root, "run%d" % number)
        status = attempt(program, work, namespace)
        if status != 2:
            break
        show_logs(work)
        try:
            with open(os.path.join(work, MISSING_LINE), encoding="utf-8") as noted:
                missed.append(noted.read())
        except FileNotFoundError:
            missed.append(None)
        if number == 1:
            print("screen reader: the stack hung; starting it all again, once", flush=True)
        elif missed[0] is not None and missed[0] == missed[1]:
            print("screen reader: FAILED: the same line missing after both starts, a wrong "
                  "result: %s" % missed[1], flush=True)
            status = 1
    if status != 0:
        show_logs(work)
    print("screen reader: %s" % {0: "passed", 1: "FAILED", 2: "the stack never got going"}
          .get(status, "FAILED"), flush=True)
    return status


class Bystander:
    """A screen reader of the machine that the runs must leave running: the
    user's own Orca where one runs, else one started outside the runs'
    namespaces, on a display and D-Bus session of its own."""

    def __init__(self, work):
        self.xvfb = None
        self.session = None
        self.pids = orcas()
        if self.pids:
            print("screen reader: beside the Orca already running (%s)" % self.pids, flush=True)
            return
        os.makedirs(work, exist_ok=True)
        self.xvfb, number = start_x_server(os.path.join(work, "xvfb.log"),
                                           os.path.join(work, "Xauthority"))
        pid_file = os.path.join(work, "orca.pid")
        with open(os.path.join(work, "session.log"), "a", encoding="utf-8") as log:
            self.session = subprocess.Popen(
                ["dbus-run-session", "--", sys.executable, __file__, "--bystander",
                 ":" + number, work], stdin=subprocess.DEVNULL, stdout=log,
                stderr=subprocess.STDOUT, start_new_session=True)
        try:
            wait_for("the other Orca", running_until(self.session,
                                                     lambda: os.path.exists(pid_file)),
                     2 * START_DEADLINE, StackNotReady)
        except StackNotReady:
            self.stop()
            raise
        with open(pid_file, encoding="utf-8") as written:
            self.pids = [int(written.read())]
        print("screen reader: beside another Orca (%s) on display :%s" % (self.pids, number),
              flush=True)

    def still_running(self):
        for pid in self.pids:
            try:
                with open("/proc/%d/comm" % pid, encoding="utf-8") as comm:
                    if comm.read().strip() != "orca":
                        return False
            except OSError:
                return False
        return True

    def stop(self):
        if self.session is not None:
            stop(self.session)
        if self.xvfb is not None:
            stop(self.xvfb)


def bystander_session(display, work):
    """Inside the other Orca's D-Bus session: Orca alone, until it is ended."""
    env = desktop_environment(display, work)
    # Ended by SIGTERM: Orca, in a process group of its own, is ended too.
    signal.signal(signal.SIGTERM, lambda _signal, _frame: sys.exit(0))
    with open(os.path.join(work, "stack.log"), "a", encoding="utf-8") as log:
        spoken = Spoken(os.path.join(work, "spoken.log"))
        try:
            orca = start_orca(env, work, spoken, log)
        except StackNotReady as error:
            print(error, flush=True)
            return 2
        written = os.path.join(work, "orca.pid.new")
        with open(written, "w", encoding="utf-8") as pid_file:
            pid_file.write("%d\n" % orca.pid)
        os.rename(written, os.path.join(work, "orca.pid"))
        try:
            orca.wait()
        finally:
            stop(orca)
    return 0


def prefixed(process, label, going):
    """The run's lines, marked with its label; `going` is set once its stack
    has got going, or once it has ended."""
    for line in process.stdout:
        sys.stdout.write("[%s] %s" % (label, line))
        sys.stdout.flush()
        if line.startswith(FOCUSED_BOX):
            going.set()
    going.set()


def whole(program, root):
    """Two runs at once beside another Orca; returns the exit status."""
    try:
        bystander = Bystander(os.path.join(root, "bystander"))
    except StackNotReady as error:
        print("screen reader: the stack hung: %s" % error, flush=True)
        return 2
    try:
        # The second run starts once the first's stack has got going, and
        # the two run their checks at once. Two stacks started in the same
        # instant trip over each other: one of them never gets going (its
        # Orca never hears the program), every time.
        runs = []
        for number in (1, 2):
            process = subprocess.Popen(
                [sys.executable, __file__, "--once", program, os.path.join(root, "at-once%d"
                                                                           % number)],
                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                text=True)
            going = threading.Event()
            reader = threading.Thread(target=prefixed, args=(process, "run %d" % number, going))
            reader.start()
            runs.append((process, reader))
            going.wait()
        statuses = []
        for process, reader in runs:
            statuses.append(process.wait())
            reader.join()
        survived = bystander.still_running()
    finally:
        bystander.stop()
    print("screen reader: two runs at once: %s" % ", ".join(
        {0: "passed", 1: "FAILED", 2: "never got going"}.get(status, "FAILED")
        for status in statuses))
    if not survived:
        print("screen reader: FAILED: the other Orca (%s) did not outlive the runs"
              % bystander.pids)
        return 1
    print("screen reader: the other Orca outlived the runs")
    if 1 in statuses or any(status not in (0, 2) for status in statuses):
        return 1
    return max(statuses)


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--session":
        try:
            return session(sys.argv[2], sys.argv[3], sys.argv[4])
        except StackNotReady as error:
            print("screen reader: the stack hung: %s" % error, flush=True)
            return 2
        except Failed as error:
            print("screen reader: FAILED: %s" % error, flush=True)
            return 1
    if len(sys.argv) == 4 and sys.argv[1] == "--bystander":
        return bystander_session(sys.argv[2], sys.argv[3])
    if len(sys.argv) == 4 and sys.argv[1] == "--once":
        # One of the runs of the whole test, in the directory given.
        return once(os.path.abspath(sys.argv[2]), sys.argv[3])
    alone = len(sys.argv) == 3 and sys.argv[1] == "--once"
    if len(sys.argv) != 2 and not alone:
        print("usage: screen_reader_test.py [--once] PROGRAM", file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[-1])
    display_numbers()
    keep = os.environ.get("QUORVANE_SCREEN_READER_KEEP")
    root = tempfile.mkdtemp(prefix="quorvane-screen-reader-")
    try:
        return once(program, root) if alone else whole(program, root)
    finally:
        if keep:
            print("screen reader: logs kept in %s" % root)
        else:
            shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
