#!/usr/bin/env python3
"""A title exported as .glb and shown by a real viewer: three.js in headless Chromium
(tests/tools/glb-screenshot.py) draws it from the file's camera over the file's backdrop
colour. The corners show the backdrop, the middle the title's colour.

    glb_viewer_test.py ORVIA_CLI [KEEP_FOLDER]

Chromium and three.js come with scripts/install-deps; without them the test fails, so a
missing install step cannot pass unseen.
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SCREENSHOT = os.path.join(HERE, "..", "tools", "glb-screenshot.py")
WIDTH, HEIGHT = 640, 480
BACKDROP = (0xF0, 0xE0, 0xA0)
TITLE = (0x30, 0x60, 0xC0)


def read_ppm(path):
    """Width, height and RGB bytes of a binary PPM (P6, maxval 255)."""
    data = open(path, "rb").read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    assert fields[0] == b"P6" and fields[3] == b"255", fields
    return int(fields[1]), int(fields[2]), data[at + 1:]


def main(argv):
    cli = argv[1]
    with tempfile.TemporaryDirectory(prefix="orvia-glb-test-") as folder:
        orv, glb = os.path.join(folder, "t.orv"), os.path.join(folder, "t.glb")
        shot, ppm = os.path.join(folder, "shot.png"), os.path.join(folder, "shot.ppm")
        subprocess.run([cli, "title", "Orvia", "--bevel", "3", "--colour", "3060C0", "--backdrop", "F0E0A0",
                        "-o", orv], check=True, capture_output=True)
        subprocess.run([cli, "export-model", orv, glb], check=True, capture_output=True)
        status = subprocess.run([sys.executable, SCREENSHOT, glb, shot, str(WIDTH), str(HEIGHT)]).returncode
        if status == 77:
            print("Chromium or three.js is not installed: run scripts/install-deps")
            return 1
        if status != 0:
            print("the screenshot failed")
            return 1
        if len(argv) > 2:
            subprocess.run(["cp", shot, os.path.join(argv[2], "glb-in-three.png")], check=True)
        subprocess.run(["gm", "convert", shot, ppm], check=True)
        width, height, rgb = read_ppm(ppm)

        def pixel(x, y):
            i = 3 * (y * width + x)
            return tuple(rgb[i:i + 3])

        faults = []
        if (width, height) != (WIDTH, HEIGHT):
            faults.append("size %dx%d" % (width, height))
        for x, y in ((2, 2), (width - 3, 2), (2, height - 3), (width - 3, height - 3)):
            if max(abs(a - b) for a, b in zip(pixel(x, y), BACKDROP)) > 6:
                faults.append("corner %d,%d is %s, not the backdrop" % (x, y, pixel(x, y)))
        # The title's pixels: blue over red, unlike the backdrop.
        titled = sum(1 for y in range(height // 3, 2 * height // 3) for x in range(width // 4, 3 * width // 4)
                     if pixel(x, y)[2] > pixel(x, y)[0] + 30)
        if titled < width * height // 40:
            faults.append("only %d pixels of the title" % titled)
        for fault in faults:
            print(fault)
        print("%d passed, %d failed" % (1 - bool(faults), bool(faults)))
        return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
