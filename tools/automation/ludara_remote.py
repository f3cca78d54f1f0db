#!/usr/bin/env python3
"""Drive a running Ludara client through its automation port.

Start the client with `ludara --automation-port 5555` (in a window or with --headless), then:

    tools/automation/ludara_remote.py 5555 "tap buttonPlay" "expect-text labelStatus PRONTO"
    tools/automation/ludara_remote.py 5555 --script tests/scenarios/gallery_buttons.txt
    tools/automation/ludara_remote.py 5555            # interactive: one command per line

Each command's answer line is printed as it comes. The exit code is 0 when every command
answered "ok", 1 at the first "fail: ..." (later commands are not sent), 2 when the client
cannot be reached.
"""

import argparse
import socket
import sys


class Remote:
    """One connection to the client: send a command line, read its answer line."""

    def __init__(self, host, port, timeout):
        self._socket = socket.create_connection((host, port), timeout=timeout)
        self._reader = self._socket.makefile("r", encoding="utf-8", newline="\n")

    def ask(self, command):
        self._socket.sendall((command + "\n").encode("utf-8"))
        answer = self._reader.readline()
        if not answer:
            raise ConnectionError("the client closed the connection")
        return answer.rstrip("\n")

    def close(self):
        self._reader.close()
        self._socket.close()


def is_command(line):
    """Blank lines and comments get no answer, so they are never sent."""
    stripped = line.strip()
    return bool(stripped) and not stripped.startswith("#")


def commands_from(args):
    if args.script:
        with open(args.script, encoding="utf-8") as script:
            yield from (line.rstrip("\n") for line in script)
    elif args.commands:
        yield from args.commands
    else:
        for line in sys.stdin:
            yield line.rstrip("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("port", type=int, help="the client's --automation-port")
    parser.add_argument("commands", nargs="*", help="commands to send, in order")
    parser.add_argument("--script", help="a file of commands, one per line")
    parser.add_argument("--host", default="127.0.0.1", help="the client's host (default 127.0.0.1)")
    parser.add_argument("--timeout", type=float, default=120, help="seconds to wait for one answer")
    args = parser.parse_args()

    try:
        remote = Remote(args.host, args.port, args.timeout)
    except OSError as error:
        print(f"cannot reach the client on {args.host}:{args.port}: {error}", file=sys.stderr)
        return 2
    try:
        for command in commands_from(args):
            if not is_command(command):
                continue
            answer = remote.ask(command)
            print(answer, flush=True)
            if not answer.startswith("ok"):
                return 1
            if command.split() == ["quit"]:
                break
    except (OSError, ConnectionError) as error:
        print(f"lost the client: {error}", file=sys.stderr)
        return 2
    finally:
        remote.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
