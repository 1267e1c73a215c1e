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

    `options` are the program's own (`--seed`, `--fps`, `--profile`, ...), as a list of words. `services` is
    the text of a services.yaml to put into the data folder first: `"rewarded: {load: never}"`, say. `before_start`
    runs in the game's process before it starts, to set its limits.
    """

    def __init__(self, options=(), data_dir=None, services=None, binary=PLAYTEST, log=subprocess.DEVNULL,
                 before_start=None):
        self._temporary = None
        if data_dir is None:
            self._temporary = tempfile.TemporaryDirectory(prefix="orvell-")
            data_dir = self._temporary.name
        self.data_dir = Path(data_dir)
        self.data_dir.mkdir(parents=True, exist_ok=True)
        if services is not None:
            (self.data_dir / "services.yaml").write_text(services)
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


def jobs():
    """How many games to play side by side: one a core, leaving one free."""
    return max(1, (os.cpu_count() or 2) - 1)
