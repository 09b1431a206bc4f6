"""Serves a web build of the game: the folder's files over HTTP, with the content types browsers
want for WebAssembly and the app manifest, and the build's compressed copies (FILE.br, FILE.gz)
sent with Content-Encoding to browsers that accept them.   serve.py FOLDER HOST PORT"""
import functools
import http.server
import os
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
    encodings = (("br", ".br"), ("gzip", ".gz"))

    def send_head(self):
        plain = self.translate_path(self.path)
        if os.path.isdir(plain):
            plain = os.path.join(plain, "index.html")
        accepted = {part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")}
        for encoding, suffix in self.encodings:
            if encoding in accepted and os.path.isfile(plain + suffix) and os.path.isfile(plain):
                return self.send_encoded(plain, plain + suffix, encoding)
        return super().send_head()

    def send_encoded(self, plain, encoded, encoding):
        f = open(encoded, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(plain))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.end_headers()
        return f


server = http.server.ThreadingHTTPServer((host, port), functools.partial(Handler, directory=folder))
print(f"Tessaplot is served on http://{host}:{port}/ (Ctrl+C stops)", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
