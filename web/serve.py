"""Serves the page's folder on 127.0.0.1: a file's precompressed copy (.br, else .gz) when the
browser takes it, with its Content-Encoding, and the service worker never from a stale cache.

    python3 web/serve.py WWW_DIR [PORT]    (the first free port from PORT, 8000 by default)"""

import errno
import functools
import http.server
import os
import sys
import threading

ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".data": "application/octet-stream"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepted = self.headers.get("Accept-Encoding", "")
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix) and os.path.isfile(path):
                return self.send_file(path + suffix, self.guess_type(path), encoding)
        return super().send_head()

    def send_file(self, path, kind, encoding):
        f = open(path, "rb")
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return f

    def copyfile(self, source, outputfile):
        # What the page costs over the wire, counted where it leaves.
        start = source.tell()
        super().copyfile(source, outputfile)
        with self.server.count_lock:
            self.server.bytes_sent += source.tell() - start

    def end_headers(self):
        if self.path.split("?")[0].endswith("sw.js"):
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        if self.server.verbose:
            super().log_message(*args)


def make_server(root, port=0, verbose=False):
    """A threaded server on the first free port from `port` (any free one for 0)."""
    handler = functools.partial(PageHandler, directory=root)
    for candidate in range(port, port + 100) if port else [0]:
        try:
            httpd = http.server.ThreadingHTTPServer(("127.0.0.1", candidate), handler)
            httpd.verbose = verbose
            httpd.bytes_sent = 0
            httpd.count_lock = threading.Lock()
            return httpd
        except OSError as problem:
            if problem.errno != errno.EADDRINUSE:
                raise
    raise OSError(f"no free port from {port} to {port + 99}")


def main():
    root = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    httpd = make_server(root, port, verbose=True)
    print(f"Serving the game on http://127.0.0.1:{httpd.server_address[1]}/ (Ctrl+C stops)",
          flush=True)
    try:
        httpd.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
