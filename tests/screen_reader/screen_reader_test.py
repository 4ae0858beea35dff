#!/usr/bin/env python3
"""The main window with a real screen reader.

    screen_reader_test.py PROGRAM

Runs PROGRAM (build/quorvane) under Orca on a private X server: Xvfb, a D-Bus
session with the AT-SPI bus, the openbox window manager and Orca with a user
preferences directory of the test's own, whose speech server says nothing
(quorvane_silent_speech.py beside this file) but writes down every line Orca
speaks. The test drives the program with xdotool, as a blind welder would,
and checks what Orca spoke. It waits for each spoken line with a deadline and
never sleeps for a fixed time.

A run counts only once Orca has spoken the focused box. When the stack hangs
before that (the X server, the window manager, Orca or the program never gets
going), the whole stack is started again, once, and the test says so. A wrong
or missing result is never retried. Exit status 0 passed, 1 failed, 2 the
stack never got going.
"""

import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# Deadlines, in seconds: for the stack to get going, and for one spoken line.
START_DEADLINE = 40
SPEECH_DEADLINE = 20


class StackNotReady(Exception):
    """The stack hung before Orca spoke the focused box."""


class Failed(Exception):
    """A result that Orca did not speak, or spoke wrongly."""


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
    """What Orca spoke, as its speech server wrote it down."""

    def __init__(self, path):
        self.path = path
        self.mark = 0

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

    def find(self, text, kind="SPEAK"):
        for line in self.since_mark():
            if line.startswith(kind + " ") and text in line:
                return line
        return None

    def expect(self, text, error=Failed, deadline=SPEECH_DEADLINE):
        return wait_for('Orca to speak "%s"' % text, lambda: self.find(text), deadline, error)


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


def key(env, *keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "40", *keys], env=env,
                   check=True)


def type_text(env, text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], env=env, check=True)


def session(display, work, program):
    """Inside the D-Bus session: the rest of the stack, the drive, the checks."""
    env = dict(os.environ)
    env.update({
        "DISPLAY": display,
        "HOME": os.path.join(work, "home"),
        "XDG_RUNTIME_DIR": os.path.join(work, "runtime"),
        "XDG_CONFIG_HOME": os.path.join(work, "home", ".config"),
        "XDG_DATA_HOME": os.path.join(work, "home", ".local", "share"),
        "GSETTINGS_BACKEND": "memory",
        "NO_AT_BRIDGE": "0",
    })
    os.makedirs(env["HOME"], exist_ok=True)
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    log = open(os.path.join(work, "stack.log"), "a", encoding="utf-8")
    spoken = Spoken(os.path.join(work, "spoken.log"))
    processes = []
    try:
        ready = os.path.join(work, "openbox-ready")
        openbox = start(["openbox", "--sm-disable", "--startup", "touch " + ready], env, log)
        processes.append(openbox)
        wait_for("openbox", running_until(openbox, lambda: os.path.exists(ready)),
                 START_DEADLINE, StackNotReady)

        prefs = os.path.join(work, "orca-prefs")
        orca_preferences(prefs)
        orca_env = dict(env, PYTHONPATH=HERE, QUORVANE_SPOKEN_LOG=spoken.path)
        orca = start(["orca", "--replace", "-u", prefs, "--debug-file",
                      os.path.join(work, "orca-debug.log")], orca_env, log)
        processes.append(orca)
        wait_for("Orca's speech",
                 running_until(orca, lambda: spoken.find("silent speech server", "READY")),
                 START_DEADLINE, StackNotReady)
        spoken.expect("Screen reader on", StackNotReady, START_DEADLINE)

        spoken.set_mark()
        program_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                           QT_ACCESSIBILITY="1")
        processes.append(start([program], program_env, log))
        # The run counts from here: Orca has spoken the focused box.
        spoken.expect("Please Specify", StackNotReady, START_DEADLINE)
        print("screen reader: Orca spoke the focused box: %s" % spoken.find("Please Specify"))
        check(env, spoken)
        return 0
    finally:
        for process in reversed(processes):
            stop(process)
        log.close()


def check(env, spoken):
    def step(what):
        print("screen reader: " + what)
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

    # F10 and the arrows in the menus: titles and items, never a box.
    step("F10, Right and Down in the menus")
    key(env, "F10")
    spoken.expect("File")
    key(env, "Down")
    spoken.expect("Print")
    key(env, "Right")
    spoken.expect("Wire Type")
    key(env, "Down")
    spoken.expect("Deposition Rate")
    in_menus = spoken.since_mark()
    for line in in_menus:
        if "combo box" in line or "Electrode size" in line or "Volts," in line or "Amps," in line:
            raise Failed("a control outside the menus was spoken in the menus: %s" % line)

    # Escape twice: out of the menu, out of the menu bar, back to the results.
    step("Escape twice")
    key(env, "Escape")
    key(env, "Escape")
    spoken.expect("short circuit, 40 to 55")

    step("Ctrl+W")
    key(env, "ctrl+w")


def attempt(program, work):
    """One start of the whole stack; returns the session's exit status."""
    os.makedirs(work, exist_ok=True)
    with open(os.path.join(work, "xvfb.log"), "w", encoding="utf-8") as log:
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 "1280x1024x24", "-nolisten", "tcp"], pass_fds=[write_end],
                                stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                start_new_session=True)
        os.close(write_end)
        try:
            number = wait_for("Xvfb", lambda: os.read(read_end, 16).strip(), START_DEADLINE,
                              StackNotReady).decode()
            wait_for("Xvfb's clients", running_until(xvfb, lambda: accepts_clients(number)),
                     START_DEADLINE, StackNotReady)
        except StackNotReady as error:
            print("screen reader: the stack hung: %s" % error)
            stop(xvfb)
            return 2
        finally:
            os.close(read_end)
        try:
            inner = subprocess.run(["dbus-run-session", "--", sys.executable, __file__,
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


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--session":
        try:
            return session(sys.argv[2], sys.argv[3], sys.argv[4])
        except StackNotReady as error:
            print("screen reader: the stack hung: %s" % error)
            return 2
        except Failed as error:
            print("screen reader: FAILED: %s" % error)
            return 1
    if len(sys.argv) != 2:
        print("usage: screen_reader_test.py PROGRAM", file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    keep = os.environ.get("QUORVANE_SCREEN_READER_KEEP")
    root = tempfile.mkdtemp(prefix="quorvane-screen-reader-")
    status = 2
    try:
        for number in (1, 2):
            work = os.path.join(root, "run%d" % number)
            status = attempt(program, work)
            if status != 2:
                break
            show_logs(work)
            if number == 1:
                print("screen reader: the stack hung before Orca spoke the focused box; "
                      "starting it all again, once")
        if status != 0:
            show_logs(work)
        print("screen reader: %s" % {0: "passed", 1: "FAILED", 2: "the stack never got going"}
              .get(status, "FAILED"))
        return status
    finally:
        if keep:
            print("screen reader: logs kept in %s" % root)
        else:
            shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
