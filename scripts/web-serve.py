#!/usr/bin/env python3
"""Serves the browser build's folder over HTTP.

    scripts/web-serve.py [--port N] [--lan] [--dir DIR]

On the loopback address unless --lan is given, which serves every network
the machine is on (for a phone on the same network). Every answer says
"no-cache", so a page reloaded after a new build never mixes old and new
files. Prints the address once it listens.
"""
import argparse
import functools
import http.server
import os
import socket
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if os.environ.get("LOPKIN_SERVE_QUIET") != "1":
            super().log_message(format, *args)


def lan_address():
    # The address this machine uses towards other hosts; nothing is sent.
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        try:
            s.connect(("192.0.2.1", 9))
            return s.getsockname()[0]
        except OSError:
            return None


def main():
    parser = argparse.ArgumentParser(description="Serve the browser build.")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--lan", action="store_true", help="serve the local network too, not only this machine")
    parser.add_argument("--dir", default=os.path.join(os.path.dirname(__file__), "..", "build-web", "site"))
    args = parser.parse_args()

    folder = os.path.abspath(args.dir)
    if not os.path.isfile(os.path.join(folder, "index.html")):
        sys.exit(f"web-serve: no index.html in {folder} (build it with ./dev web)")
    bind = "0.0.0.0" if args.lan else "127.0.0.1"
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer((bind, args.port), handler) as server:
        port = server.server_address[1]
        print(f"Serving {folder} at http://127.0.0.1:{port}/", flush=True)
        if args.lan:
            address = lan_address()
            if address:
                print(f"On a phone on the same network: http://{address}:{port}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
