"""Plays the game through orvell-playtest, one line of input and one JSON answer at a time."""

import json
import os
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PLAYTEST = ROOT / "build" / "release" / "orvell-playtest"


class PlaytestError(RuntimeError):
    """An answer with "ok": false, or a game that stopped answering."""


class Playtest:
    """One game without a window, in a data folder of its own unless one is given.

    `options` are the program's own (`--seed`, `--fps`, `--size`, ...), as a list of words. `services` is
    the text of a services.yaml to put into the data folder first: `"rewarded: {load: never}"`, say, and `remote`
    that of its remote_config.json. `profile` and `equipment` are saved texts (or objects, written as JSON) that the
    store holds at the start. `before_start` runs in the game's process before it starts, to set its limits.
    """

    def __init__(self, options=(), data_dir=None, services=None, binary=PLAYTEST, log=subprocess.DEVNULL,
                 profile=None, equipment=None, remote=None, before_start=None):
        self._temporary = None
        if data_dir is None:
            self._temporary = tempfile.TemporaryDirectory(prefix="orvell-")
            data_dir = self._temporary.name
        self.data_dir = Path(data_dir)
        self.data_dir.mkdir(parents=True, exist_ok=True)
        if services is not None:
            (self.data_dir / "services.yaml").write_text(services)
        if remote is not None:
            (self.data_dir / "remote_config.json").write_text(_text(remote))
        options = list(options)
        for option, text in (("--profile", profile), ("--equipment", equipment)):
            if text is not None:
                path = self.data_dir / f"start{option[1:]}.json"
                path.write_text(_text(text))
                options += [option, str(path)]
        self._process = subprocess.Popen(
            [str(binary), "--data-dir", str(self.data_dir), *options],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1,
            preexec_fn=before_start)

    def send(self, line):
        """The answer to one line; raises PlaytestError when it is not ok."""
        answer = self.ask(line)
        if not answer.get("ok"):
            raise PlaytestError(f"{line!r}: {answer.get('error', answer)}")
        return answer

    def ask(self, line):
        """The answer to one line, ok or not."""
        self._process.stdin.write(line + "\n")
        self._process.stdin.flush()
        reply = self._process.stdout.readline()
        if not reply:
            raise PlaytestError(f"{line!r}: the game stopped (exit {self._process.wait()})")
        return json.loads(reply)

    def state(self):
        return self.send("state")

    def screens(self):
        """The open screens, bottom to top."""
        return self.state()["screens"]

    def button(self, name):
        """The button of that name that would take a tap now, or None."""
        return next((button for button in self.state()["buttons"] if button["name"] == name), None)

    def until(self, screen, seconds):
        return self.send(f"until {screen} {seconds}")

    def tap_when_shown(self, name, seconds=3.0):
        """Taps the button as soon as nothing covers it; raises PlaytestError when it never can be."""
        waited = 0.0
        while waited <= seconds:
            if self.button(name) is not None:
                return self.send(f"tap {name}")
            self.send("wait 0.1")
            waited += 0.1
        shown = [button["name"] for button in self.state()["buttons"]]
        raise PlaytestError(f"{name} could not be tapped in {seconds} s; these could: {shown}")

    def wait_for(self, test, seconds, step=0.25):
        """Waits until `test(state)` holds and returns that state; raises PlaytestError after `seconds`."""
        waited = 0.0
        while waited <= seconds:
            state = self.state()
            if test(state):
                return state
            self.send(f"wait {step}")
            waited += step
        raise PlaytestError(f"what was awaited did not come in {seconds} s")

    def reach_home(self):
        """From the start of a player who has seen the tutorial, past the splash and the consent, to a home screen
        whose play button takes a tap."""
        self.until("UiHome", 5)
        self.send("wait 3")
        if self.button("Accept") is not None:
            self.send("tap Accept")
        self.send("wait 2.1")

    def shot(self, path):
        """A PNG of the frame at `path`."""
        Path(path).parent.mkdir(parents=True, exist_ok=True)
        return self.send(f"shot {Path(path).resolve()}")

    def close(self):
        """Ends the game and waits for it; returns its exit status."""
        if self._process.poll() is None:
            self._process.stdin.close()
            self._process.wait()
        self._process.stdout.close()
        if self._temporary is not None:
            self._temporary.cleanup()
        return self._process.returncode

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


def _text(value):
    return value if isinstance(value, str) else json.dumps(value)


def jobs():
    """How many games to play side by side: one a core, leaving one free."""
    return max(1, (os.cpu_count() or 2) - 1)
