"""A private desktop with the Orca screen reader, for tests that listen to what it says.

Xvfb, a private D-Bus session bus, the accessibility bus, openbox and Orca, each
started here and ended here by the process id it was given. Orca writes every
utterance to its debug file as a "SPEECH OUTPUT: '...'" line; `Speech` reads them.
Keys go to the focused window through the X test extension (xdotool), as a
player's would.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import tty

# One utterance; its text may run over several lines (a message box's text does).
SPEECH_OUTPUT = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: ?voice=\S+)? *(?:\{.*\})?$", re.DOTALL)


class DesktopError(RuntimeError):
    pass


def wait_until(condition, timeout, step=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            return value
        time.sleep(step)


class Desktop:
    """Everything a blind player's session has, started in order and ended in reverse."""

    def __init__(self, language="en"):
        self.root = tempfile.mkdtemp(prefix="harrowtide-orca-")
        self.home = os.path.join(self.root, "home")
        self.runtime = os.path.join(self.root, "runtime")
        os.makedirs(self.home)
        os.makedirs(self.runtime, mode=0o700)
        self.debug_file = os.path.join(self.root, "orca-debug.txt")
        self.processes = []
        self.env = {
            key: value
            for key, value in os.environ.items()
            if not key.startswith(("QT_", "DBUS_", "AT_SPI", "XDG_", "WAYLAND", "DISPLAY", "ASAN", "LSAN", "UBSAN", "LC_"))
            and key != "LANGUAGE"
        }
        self.env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local/share"), NO_AT_BRIDGE="0", LANG="C.UTF-8",
                        LANGUAGE=language)

    def _log_path(self, program):
        return os.path.join(self.root, program + ".log")

    def _start(self, argv, **kwargs):
        log = open(self._log_path(os.path.basename(argv[0])), "ab")
        process = subprocess.Popen(argv, env=kwargs.pop("env", self.env), stdout=kwargs.pop("stdout", log),
                                   stderr=log, stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def start(self):
        try:
            return self._start_all()
        except BaseException:
            self.stop()
            raise

    def _start_all(self):
        self._start_x_server()

        bus = self._start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise DesktopError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self._start_silent_speech()
        self._start_window_manager()
        self._start_debug_reader()
        self._start(["orca", "--replace", f"--debug-file={self.debug_terminal}"])
        if not wait_until(self.utterances, 30, 0.2):
            raise DesktopError("Orca did not start speaking; see " + self.debug_file)
        # Orca says it is on before it listens to every application: a window shown
        # at once may pass unnoticed. Its start is over when it has been quiet a while.
        Speech(self).settle(quiet=2.0, timeout=10)
        return self

    def _start_x_server(self):
        # Xvfb picks a free display itself and writes its number once it accepts
        # clients: no race with another server choosing the same number.
        read_end, write_end = os.pipe()
        server = self._start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                             pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            display = numbers.readline().strip()
        if not display or server.poll() is not None:
            raise DesktopError("Xvfb did not start; see " + self._log_path("Xvfb"))
        self.env["DISPLAY"] = f":{display}"

    def _start_window_manager(self):
        # Without a window manager no window is ever activated, and Orca reads none.
        # Openbox is ready when it announces the active window; should it end while
        # starting, it is started again.
        for _ in range(3):
            manager = self._start(["openbox", "--sm-disable"])
            if wait_until(lambda: self.window_manager_ready() or manager.poll() is not None, 10) \
                    and manager.poll() is None:
                return
        raise DesktopError("openbox did not start; see " + self._log_path("openbox"))

    def window_manager_ready(self):
        query = subprocess.run(["xdotool", "getactivewindow"], env=self.env, capture_output=True, text=True)
        return "claims not to support" not in query.stderr

    def _start_silent_speech(self):
        # Orca speaks through Speech Dispatcher, which gives up without a sound
        # device: a module that says nothing keeps it up, and Orca logs each utterance.
        config = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"), exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write('AddModule "silent" "sd_generic" "silent.conf"\nDefaultModule silent\nAudioOutputMethod "libao"\n')
        with open(os.path.join(config, "modules", "silent.conf"), "w") as conf:
            conf.write('GenericExecuteSynth "true"\nAddVoice "en" "MALE1" "silent"\n')
        self._start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config])
        socket = os.path.join(self.runtime, "speech-dispatcher", "speechd.sock")
        if not wait_until(lambda: os.path.exists(socket), 10):
            raise DesktopError("Speech Dispatcher did not start")

    def _start_debug_reader(self):
        # Orca writes its debug file through a buffer, so a line may wait there for
        # the next event. Written to a terminal, it goes out line by line: Orca gets
        # one, and a thread here copies what it writes into memory and a file.
        self._utterances = []
        self._debug_lock = threading.Lock()
        master, slave = os.openpty()
        tty.setraw(slave)
        self.debug_terminal = os.ttyname(slave)
        self._debug_slave = slave

        def copy():
            partial = ""
            utterance = None
            with open(self.debug_file, "w", encoding="utf-8") as copy_file:
                while True:
                    try:
                        chunk = os.read(master, 65536)
                    except OSError:
                        break
                    if not chunk:
                        break
                    text = chunk.decode("utf-8", errors="replace").replace("\r", "")
                    copy_file.write(text)
                    copy_file.flush()
                    *lines, partial = (partial + text).split("\n")
                    said = []
                    for line in lines:
                        if utterance is not None:
                            utterance += "\n" + line
                        elif "SPEECH OUTPUT: '" in line:
                            utterance = line[line.index("SPEECH OUTPUT: '"):]
                        if utterance is not None:
                            match = SPEECH_OUTPUT.fullmatch(utterance)
                            if match:
                                said.append(match.group(1))
                            if match or utterance.count("\n") > 40:
                                utterance = None
                    with self._debug_lock:
                        self._utterances.extend(said)
            os.close(master)

        threading.Thread(target=copy, daemon=True).start()


    def utterances(self):
        with self._debug_lock:
            return list(self._utterances)

    def launch(self, argv, capture=False):
        """Starts a program on this desktop; with `capture`, its output can be read from `stdout`.
        A sanitized program gets the test's sanitizer options (their leak suppressions too)."""
        sanitizer = {key: value for key, value in os.environ.items()
                     if key in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")}
        env = dict(self.env, QT_QPA_PLATFORM="xcb", **sanitizer)
        # In the discovery test's private network, the program reaches its system bus and daemon.
        if os.environ.get("HARROWTIDE_PRIVATE_NETWORK") == "1":
            env.update(HARROWTIDE_PRIVATE_NETWORK="1", DBUS_SYSTEM_BUS_ADDRESS=os.environ["DBUS_SYSTEM_BUS_ADDRESS"])
        if capture:
            return self._start(argv, env=env, stdout=subprocess.PIPE)
        return self._start(argv, env=env)

    def key(self, *names, delay_ms=60):
        subprocess.run(["xdotool", "key", "--delay", str(delay_ms), *names], env=self.env, check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "40", text], env=self.env, check=True)

    def show_again(self, title):
        """Minimises the window and brings it back, so that it is activated anew."""
        for action in ("windowminimize", "windowactivate"):
            subprocess.run(["xdotool", "search", "--name", f"^{title}$", action, "--sync"], env=self.env,
                           check=False, timeout=10)

    def ended(self):
        """The desktop's programs that are no longer running, for a failure's report."""
        return [f"{os.path.basename(process.args[0])} (exit {process.returncode})"
                for process in self.processes if process.poll() is not None]

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=False)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

        if getattr(self, "_debug_slave", None) is not None:
            os.close(self._debug_slave)
            self._debug_slave = None

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class Speech:
    """What Orca has said since a mark, and waiting for it to say something."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.start = 0

    def mark(self):
        self.start = len(self.desktop.utterances())

    def since_mark(self):
        return self.desktop.utterances()[self.start:]

    def wait_for(self, wanted, timeout=10):
        """Waits until an utterance since the mark contains `wanted` (a text or a compiled pattern)."""
        matches = (lambda line: wanted.search(line)) if hasattr(wanted, "search") else (lambda line: wanted in line)
        found = wait_until(lambda: any(matches(line) for line in self.since_mark()), timeout, 0.1)
        return bool(found)

    def settle(self, quiet=0.6, timeout=10):
        """Waits until Orca has said nothing new for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        count = len(self.desktop.utterances())
        last_change = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = len(self.desktop.utterances())
            if now != count:
                count, last_change = now, time.monotonic()
            elif time.monotonic() - last_change >= quiet:
                return
