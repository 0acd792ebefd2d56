#!/usr/bin/env python3
"""Takes a screenshot of a .glb shown by three.js in headless Chromium, the way a web page
shows it: serves glb-viewer.html, three.js (installed by scripts/install-deps) and the model
from a temporary folder over HTTP on a free port, and lets Chromium render the page.

    glb-screenshot.py MODEL.glb OUT.png [WIDTH HEIGHT]

Exits 0 when the screenshot was written, 77 when Chromium or three.js is not installed.
"""
import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


def main(argv):
    if len(argv) not in (3, 5):
        print(__doc__, file=sys.stderr)
        return 2
    model, out = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    width, height = (argv[3], argv[4]) if len(argv) == 5 else ("640", "480")
    browser = chromium()
    three = os.path.join(HERE, "node_modules", "three", "build", "three.module.js")
    if not browser or not os.path.exists(three):
        print("no Chromium or no three.js installed", file=sys.stderr)
        return 77
    with tempfile.TemporaryDirectory(prefix="orvia-glb-") as folder:
        os.symlink(os.path.join(HERE, "node_modules"), os.path.join(folder, "node_modules"))
        shutil.copy(os.path.join(HERE, "glb-viewer.html"), os.path.join(folder, "index.html"))
        shutil.copy(model, os.path.join(folder, "model.glb"))
        handler = functools.partial(QuietHandler, directory=folder)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
            profile = os.path.join(folder, "profile")
            command = [browser, "--headless", "--no-sandbox", "--disable-gpu-sandbox",
                       "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                       "--user-data-dir=" + profile, "--hide-scrollbars",
                       "--window-size=%s,%s" % (width, height), "--virtual-time-budget=15000",
                       "--screenshot=" + out, url]
            result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                    timeout=120)
        finally:
            server.shutdown()
            server.server_close()
    if result.returncode != 0 or not os.path.exists(out):
        sys.stderr.write(result.stderr.decode(errors="replace"))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
