#!/usr/bin/env python3
"""A plain HTTP file host on 127.0.0.1 for scenarios: serves FOLDER on a free port and writes
the port to PORT_FILE once it listens.   file_host.py FOLDER PORT_FILE"""
import functools
import http.server
import os
import sys


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    folder, port_file = sys.argv[1], sys.argv[2]
    handler = functools.partial(QuietHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
        with open(port_file + ".tmp", "w") as out:
            out.write(str(server.server_address[1]))
        # Renamed into place, so a reader never sees a half-written port.
        os.replace(port_file + ".tmp", port_file)
        server.serve_forever()


if __name__ == "__main__":
    main()
