"""The test's own X session manager (SessionManager.c), driven line by line as a desktop would at log-off."""

import os
import subprocess
import threading

from xsession import Failure, _die_with_parent, check, poll

SESSION_MANAGER_ENV = "FROBBI_E2E_SESSION_MANAGER"


class SessionManager:
    """One session manager on a local ICE socket; the clients it sees, as the lines it prints."""

    def __init__(self, session):
        program = os.environ.get(SESSION_MANAGER_ENV, "")
        check(program and os.access(program, os.X_OK),
              f"no session manager built (${SESSION_MANAGER_ENV}={program!r}): install libsm-dev and libice-dev")
        self.session = session
        self.lines = []
        self.process = subprocess.Popen([program], env=session.environment(), stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                        preexec_fn=_die_with_parent)
        session.processes.append(("session-manager", self.process))  # the session ends it too
        threading.Thread(target=self._read, daemon=True).start()
        self.address = self.wait_for("listening", 5).split(" ", 1)[1]

    def _read(self):
        for line in self.process.stdout:
            self.lines.append(line.strip())

    def environment(self):
        """What a desktop gives the programs it starts, so that they register with it."""
        return {"SESSION_MANAGER": self.address,
                "ICEAUTHORITY": os.path.join(self.session.workdir, "ICEauthority")}

    def wait_for(self, word, timeout, after=0):
        """The first line from index after on that starts with word."""
        def seen():
            return next((line for line in self.lines[after:] if line.split(" ", 1)[0] == word), None)
        try:
            return poll(seen, timeout, f'the session manager reports "{word}"')
        except Failure as failure:
            raise Failure(f"{failure}; it said: {self.lines}") from None

    def send(self, command):
        """Sends a command; returns the index of the first line that can answer it."""
        mark = len(self.lines)
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return mark

    def close(self):
        self.send("quit")
        self.process.wait(timeout=3)
