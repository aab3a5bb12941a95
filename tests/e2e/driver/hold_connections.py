#!/usr/bin/python3
"""Holds connections to a local socket open and says nothing on them, as a stuck client would:
hold_connections.py SOCKET COUNT. Connects up to COUNT times, stopping at the first connection
that fails, prints "connected N", then waits until the server has closed every one of them and
prints "closed N"."""
import resource
import selectors
import socket
import sys
import time

path, count = sys.argv[1], int(sys.argv[2])
# More connections than the program under test may have files open.
_, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))



def connect():
    """A connection, or None; a full backlog is waited out for a few seconds."""
    client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    client.setblocking(False)
    deadline = time.monotonic() + 5
    while True:
        try:
            client.connect(path)
            return client
        except BlockingIOError:
            if time.monotonic() > deadline:
                error = "the backlog stayed full"
                break
            time.sleep(0.01)
        except OSError as failure:
            error = failure
            break
    print(f"connection {len(held) + 1} failed: {error}", file=sys.stderr)
    client.close()
    return None


held = []
while len(held) < count and (client := connect()):
    held.append(client)
print(f"connected {len(held)}", flush=True)

waiting = selectors.DefaultSelector()
for client in held:
    waiting.register(client, selectors.EVENT_READ)
closed = 0
while closed < len(held):
    for key, _ in waiting.select():
        try:
            data = key.fileobj.recv(64)
        except ConnectionResetError:
            data = b""
        if not data:
            waiting.unregister(key.fileobj)
            key.fileobj.close()
            closed += 1
print(f"closed {closed}", flush=True)
