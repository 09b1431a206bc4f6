"""Serves a web build of the game: the folder's files over HTTP, with the content types browsers
want for WebAssembly and the app manifest.   serve.py FOLDER HOST PORT"""
import functools
import http.server
import sys

folder, host, port = sys.argv[1], sys.argv[2], int(sys.argv[3])


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }


server = http.server.ThreadingHTTPServer((host, port), functools.partial(Handler, directory=folder))
print(f"Tessaplot is served on http://{host}:{port}/ (Ctrl+C stops)", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
