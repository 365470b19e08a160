"""The other player of a network game, as a script on a loopback socket.

StandardPeer speaks only the standard texts, one write at a time. FramingPeer is
another Harrowtide program: it announces framing, ends every message with the
mark, beats, takes the server's token, and can cut the connection without a
goodbye and resume it, sending again whatever the program did not read.
"""

import socket
import threading
import time

from orca_desktop import wait_until

MARK = "\x1e"
# Framed messages that carry no game message and are not counted.
CONTROL = ("Info:Token:", "Info:Resume:", "Info:Bye")


class PeerFailed(Exception):
    pass


def _connect(port):
    try:
        return socket.create_connection(("127.0.0.1", port), timeout=10)
    except ConnectionRefusedError:
        return None


def connect(port):
    connection = wait_until(lambda: _connect(port), 10, 0.2)
    if not connection:
        raise PeerFailed("the program does not listen on its port")
    return connection


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class StandardPeer:
    """The other player, as a program that speaks only the standard texts."""

    def __init__(self, port):
        # The program takes the first connection as its opponent: no probing first.
        self.port = port
        self.socket = connect(port)
        self.received = b""

    def send(self, text):
        self.socket.sendall(text.encode("cp1252"))
        time.sleep(0.1)  # a standard program's messages go one write at a time

    def receive(self, wanted, timeout=20):
        """Reads until `wanted` has come, and drops what came up to its end."""
        deadline = time.monotonic() + timeout
        self.socket.settimeout(0.2)
        while wanted.encode() not in self.received:
            if time.monotonic() > deadline:
                raise PeerFailed(f"the peer never received {wanted!r}; it has {self.received!r}")
            try:
                chunk = self.socket.recv(4096)
            except socket.timeout:
                continue
            if not chunk:
                raise PeerFailed(f"the program closed the connection before {wanted!r}")
            self.received += chunk
            self._arrived(chunk)
        at = self.received.index(wanted.encode()) + len(wanted)
        self.received = self.received[at:]

    def _arrived(self, chunk):
        pass

    def close(self):
        self.socket.close()


class ListeningPeer(StandardPeer):
    """The other player as a server of the standard texts: the program joins it."""

    def __init__(self):
        self.listener = socket.socket()
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(1)
        self.port = self.listener.getsockname()[1]
        self.socket = None
        self.received = b""

    def accept(self, timeout=20):
        self.listener.settimeout(timeout)
        try:
            self.socket, _ = self.listener.accept()
        except socket.timeout:
            raise PeerFailed("the program never joined")

    def close(self):
        if self.socket:
            self.socket.close()
        self.listener.close()


class FramingPeer(StandardPeer):
    """The other player as a Harrowtide client: framed, beating, and able to resume."""

    def __init__(self, port):
        super().__init__(port)
        self.lock = threading.Lock()
        self.stream = b""     # everything read on this connection, to count what came whole
        self.counted = 0      # game messages read on earlier connections
        self.framed_from = None
        self.sent = []        # every game message sent framed, to send again after a cut
        self.token = None
        self.framing = False
        self.beating = threading.Event()
        threading.Thread(target=self._beat, daemon=True).start()

    def _arrived(self, chunk):
        self.stream += chunk
        if self.framed_from is None and b"Info:Frames" + MARK.encode() in self.stream:
            self.framed_from = self.stream.index(b"Info:Frames" + MARK.encode()) + len("Info:Frames") + 1
        if self.token is None and b"Info:Token:" in self.stream:
            start = self.stream.index(b"Info:Token:") + len("Info:Token:")
            end = self.stream.find(MARK.encode(), start)
            if end > 0:
                self.token = self.stream[start:end].decode()

    def _messages_read(self):
        """Whole game messages read on this connection, as the program numbers them."""
        if self.framed_from is None:
            return 0
        *whole, _partial = self.stream[self.framed_from:].decode("cp1252").split(MARK)
        return sum(1 for message in whole if message and not message.startswith(CONTROL))

    def _write(self, text):
        with self.lock:
            self.socket.sendall(text.encode("cp1252"))

    def announce(self):
        """Sent bare, behind the server's "Status:Gotit"."""
        self._write("Info:Frames")

    def start_framing(self):
        """The program has answered: a lone mark ends our bare stream, the beat begins,
        and the program, serving, gives its token."""
        self.receive("Info:Frames" + MARK)
        self._write(MARK)
        self.framing = True
        self.beating.set()
        self.receive("Info:Token:")
        self.receive(MARK)

    def send(self, text):
        if not self.framing:
            super().send(text)
            return
        self.sent.append(text)
        self._write(text + MARK)

    def _beat(self):
        while True:
            time.sleep(1.0)
            if self.beating.is_set():
                try:
                    self._write(MARK)
                except OSError:
                    pass

    def cut(self):
        """The connection breaks without a goodbye, as when the network drops."""
        self.beating.clear()
        self.counted += self._messages_read()
        with self.lock:
            self.socket.close()
        self.stream, self.received, self.framed_from = b"", b"", 0

    def resume(self):
        """Connects again with the token and our count; sends again what the program missed."""
        if not self.token:
            raise PeerFailed("the program never gave its token")
        self.socket = connect(self.port)
        self._write(f"Info:Resume:{self.token},{self.counted}{MARK}")
        answer = f"Info:Resume:{self.token},"
        self.receive(answer)
        self.receive(MARK)
        their_count = int(self.stream.split(answer.encode())[1].split(MARK.encode())[0])
        for text in self.sent[their_count:]:
            self._write(text + MARK)
        self.beating.set()
