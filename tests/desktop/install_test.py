#!/usr/bin/env python3
"""Installs the build into a temporary prefix and checks it as a Linux desktop sees it:
every file is there, the menu entry and the metainfo validate, the file types answer for
real files, the thumbnailer entry draws a thumbnail of the requested size, the installed
command-line tool works, and the manual pages format cleanly and name every command,
option and switch the programs have.

Usage: install_test.py CMAKE BUILD_DIR SOURCE_DIR [--hardened]

With --hardened the programs must carry the distribution's hardening: read-only relocations
bound at start, the stack protector and fortified functions.
"""
import gzip
import os
import re
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import time

APP_ID = "com.quillon.Orvia"
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
SCENE_TYPE = "application/x-orvia-scene"

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what)
    return condition


def run(args, env=None, cwd=None):
    return subprocess.run(args, capture_output=True, text=True, env=env, cwd=cwd, timeout=120)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def expected_files(source):
    files = ["bin/orvia", "bin/orvia-cli", "lib/orvia/orvia-magick.so", "lib/orvia/orvia-video.so",
             "lib/orvia/orvia-modelformats.so", "lib/orvia/orvia-compoundfile.so",
             "share/applications/%s.desktop" % APP_ID,
             "share/metainfo/%s.metainfo.xml" % APP_ID,
             "share/mime/packages/%s.xml" % APP_ID,
             "share/thumbnailers/orvia.thumbnailer",
             "share/icons/hicolor/scalable/apps/%s.svg" % APP_ID,
             "share/man/man1/orvia.1.gz", "share/man/man1/orvia-cli.1.gz",
             "share/doc/orvia/copyright", "share/doc/orvia/changelog.gz"]
    files += ["share/icons/hicolor/%dx%d/apps/%s.png" % (s, s, APP_ID) for s in ICON_SIZES]
    data = os.path.join(source, "data")
    for root, _, names in os.walk(data):
        for name in names:
            files.append(os.path.join("share/orvia", os.path.relpath(os.path.join(root, name), data)))
    return files


def check_files(prefix, source):
    for relative in expected_files(source):
        path = os.path.join(prefix, relative)
        if check(os.path.isfile(path), "installed: " + relative) and relative.startswith("bin/"):
            check(os.access(path, os.X_OK), "executable: " + relative)
    for size in ICON_SIZES:
        path = os.path.join(prefix, "share/icons/hicolor/%dx%d/apps/%s.png" % (size, size, APP_ID))
        if os.path.isfile(path):
            check(png_size(path) == (size, size), "icon %s is %d x %d" % (path, size, size))


def check_validators(prefix):
    desktop = os.path.join(prefix, "share/applications/%s.desktop" % APP_ID)
    r = run(["desktop-file-validate", desktop])
    check(r.returncode == 0 and not r.stdout.strip(), "desktop-file-validate: " + r.stdout + r.stderr)
    r = run(["appstreamcli", "validate", "--no-net", os.path.join(prefix, "share/metainfo/%s.metainfo.xml" % APP_ID)])
    check(r.returncode == 0, "appstreamcli validate: " + r.stdout + r.stderr)


def desktop_env(prefix, home):
    env = dict(os.environ)
    env.update({"XDG_DATA_DIRS": os.path.join(prefix, "share"), "XDG_DATA_HOME": os.path.join(home, "data"),
                "XDG_CONFIG_HOME": os.path.join(home, "config"), "HOME": home,
                "XDG_CURRENT_DESKTOP": "GNOME", "PATH": os.path.join(prefix, "bin") + ":" + env["PATH"]})
    env.pop("DISPLAY", None)
    return env


def content_type(path, env):
    r = run(["gio", "info", "-a", "standard::content-type", path], env=env)
    found = re.search(r"standard::content-type: (\S+)", r.stdout)
    return found.group(1) if found else r.stderr.strip()


def check_file_types(prefix, work, env):
    r = run(["update-mime-database", os.path.join(prefix, "share/mime")])
    check(r.returncode == 0 and "warning" not in (r.stdout + r.stderr).lower(),
          "update-mime-database: " + r.stdout + r.stderr)
    saved = os.path.join(work, "saved.orv")
    shutil.copy(saved, os.path.join(work, "no-name"))
    with open(os.path.join(work, "Sign.3DW"), "wb") as f:
        f.write(b"\x01\x00\x00\x00template")
    with open(os.path.join(work, "ship.oll"), "wb") as f:
        f.write(b"\x04\x00\x00\x00ship")
    # The prefix alone answers for our files; with the system's types beside it, a
    # compound file without our name stays a generic one.
    with_system = dict(env, XDG_DATA_DIRS=env["XDG_DATA_DIRS"] + ":/usr/share")
    cases = [("saved.orv", SCENE_TYPE, env), ("saved.orv", SCENE_TYPE, with_system),
             ("Sign.3DW", "application/x-orvia-wizard-template", env),
             ("ship.oll", "application/x-orvia-gallery-item", env),
             ("no-name", "application/x-ole-storage", with_system)]
    for name, expected, case_env in cases:
        got = content_type(os.path.join(work, name), case_env)
        check(got == expected, "gio: %s is %s, not %s" % (name, expected, got))
    r = run(["xdg-mime", "query", "filetype", saved], env=env)
    check(r.stdout.strip() == SCENE_TYPE, "xdg-mime query filetype saved.orv: " + r.stdout + r.stderr)
    r = run(["update-desktop-database", os.path.join(prefix, "share/applications")])
    check(r.returncode == 0, "update-desktop-database: " + r.stderr)
    r = run(["gio", "mime", SCENE_TYPE], env=env)
    check(APP_ID + ".desktop" in r.stdout, "gio mime %s names the program: %s" % (SCENE_TYPE, r.stdout + r.stderr))


def thumbnailer_command(prefix, document, out, size):
    with open(os.path.join(prefix, "share/thumbnailers/orvia.thumbnailer")) as f:
        text = f.read()
    check("[Thumbnailer Entry]" in text and re.search(r"^MimeType=.*%s;" % re.escape(SCENE_TYPE), text, re.M),
          "the thumbnailer entry is for " + SCENE_TYPE)
    exec_line = re.search(r"^Exec=(.*)$", text, re.M).group(1)
    fields = {"%i": document, "%o": out, "%s": str(size), "%%": "%"}
    return [fields.get(word, word) for word in shlex.split(exec_line)]


def check_thumbnails(prefix, work, env):
    document = os.path.join(work, "saved.orv")
    for size in (128, 256):
        out = os.path.join(work, "thumb-%d.png" % size)
        command = thumbnailer_command(prefix, document, out, size)
        start = time.monotonic()
        r = run(command, env=env)
        took = time.monotonic() - start
        print("thumbnail at %d pixels: %.3f s" % (size, took))
        if check(r.returncode == 0, "thumbnailer %s: %s" % (command, r.stderr)):
            check(png_size(out) == (size, size), "thumbnail %s is %d x %d: %s" % (out, size, size, png_size(out)))
    damaged = os.path.join(work, "damaged.orv")
    with open(document, "rb") as f:
        whole = f.read()
    with open(damaged, "wb") as f:
        f.write(whole[: len(whole) // 3])
    out = os.path.join(work, "damaged.png")
    r = run(thumbnailer_command(prefix, damaged, out, 128), env=env)
    check(r.returncode == 1 and not os.path.exists(out), "a damaged file gives no thumbnail and status 1: %d %s"
          % (r.returncode, r.stderr))


def check_cli(cli, work, env):
    r = run([cli, "title", "Hi", "-o", os.path.join(work, "saved.orv")], env=env)
    check(r.returncode == 0, "orvia-cli title -o saved.orv: " + r.stderr)
    picture = os.path.join(work, "hi.png")
    r = run([cli, "export", os.path.join(work, "saved.orv"), picture, "--width", "80", "--height", "60",
             "--depth", "24"], env=env)
    check(r.returncode == 0 and "File Exported Correctly" in r.stderr, "orvia-cli export: " + r.stderr)
    check(os.path.isfile(picture) and png_size(picture) == (80, 60), "the exported title is 80 x 60")
    # TIFF goes through the picture library's module, which the installed program finds
    # beside itself.
    tiff = os.path.join(work, "hi.tif")
    r = run([cli, "export", os.path.join(work, "saved.orv"), tiff, "--width", "80", "--height", "60"], env=env)
    with open(tiff, "rb") if os.path.isfile(tiff) else open(os.devnull, "rb") as f:
        head = f.read(4)
    check(r.returncode == 0 and head == b"II*\0", "orvia-cli export as TIFF: " + r.stderr)


def man_text(path):
    with gzip.open(path, "rt", encoding="utf-8") as f:
        text = f.read()
    # Roff's escaped hyphens and font changes, as a reader sees them.
    return re.sub(r"\\f[BIRP]", "", text.replace("\\-", "-"))


def check_man_pages(prefix, cli, source, env):
    man1 = os.path.join(prefix, "share/man/man1")
    for page in ("orvia.1.gz", "orvia-cli.1.gz"):
        r = subprocess.run(["man", "--warnings=w", "-l", os.path.join(man1, page)], capture_output=True,
                           text=True, env=dict(env, MANWIDTH="80", LC_ALL="C.UTF-8", MANPAGER="cat", PAGER="cat"))
        check(r.returncode == 0 and not r.stderr.strip(), "man %s formats cleanly: %s" % (page, r.stderr))
    # orvia-cli(1) names every command and every option of the tool's own help.
    page = man_text(os.path.join(man1, "orvia-cli.1.gz"))
    overview = run([cli, "--help"], env=env).stdout
    commands = re.findall(r"^  ([a-z]+) ", overview.split("Commands:")[1], re.M)
    check(len(commands) > 0, "orvia-cli --help lists its commands")
    for command in commands:
        check(re.search(r'^\.SS "%s\b' % command, page, re.M), "orvia-cli(1) has a section for " + command)
        for option in set(re.findall(r"(?<![\w-])(--[a-z][a-z-]*)", run([cli, command, "--help"], env=env).stdout)):
            check(option in page, "orvia-cli(1) mentions %s of %s" % (option, command))
    # orvia(1) names every switch the program's command line knows.
    page = man_text(os.path.join(man1, "orvia.1.gz"))
    with open(os.path.join(source, "app/COrviaCommandLineInfo.cpp")) as f:
        code = f.read()
    switches = re.findall(r'SameIgnoringCase\(name, "([^"]+)"\)', code)
    switches += re.findall(r'k\w+Switch\[\] = "([^"]+)"', code)
    check(len(switches) >= 6, "the command line's switches are found in its source")
    for switch in switches:
        check(re.search(r"/%s\b" % re.escape(switch), page), "orvia(1) mentions /" + switch)


def check_licence(prefix, source):
    doc = os.path.join(prefix, "share/doc/orvia")
    copyright_file = os.path.join(doc, "copyright")
    if os.path.isfile(copyright_file):
        with open(copyright_file, encoding="utf-8") as f:
            text = f.read()
        check(text.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"),
              "the copyright file is machine-readable")
        check(re.search(r"^Files: \*\nCopyright: (\d{4}(-\d{4})? )?the Orvia developers\nLicense: BSD-3-Clause$", text, re.M),
              "the copyright file names the licence of every file")
        with open(os.path.join(source, "LICENSE"), encoding="utf-8") as f:
            conditions = [line.strip() for line in f.read().splitlines()[5:] if line.strip()]
        body = " ".join(line.strip() for line in text.splitlines())
        check(all(line in body for line in conditions), "the copyright file holds the licence's text")
    changelog = os.path.join(doc, "changelog.gz")
    if os.path.isfile(changelog):
        with gzip.open(changelog, "rt", encoding="utf-8") as f:
            lines = f.read().splitlines()
        check(re.match(r"^orvia \(\d+(\.\d+)+\) unstable; urgency=medium$", lines[0]),
              "the changelog starts with an entry: " + lines[0])
        check(any(re.match(r"^ -- .+ <[^@ ]+@[^@ ]+\.[a-z]+>  \w{3}, \d\d \w{3} \d{4} ", line) for line in lines),
              "the changelog's entries are signed and dated")


def check_hardening(prefix):
    for program in ("bin/orvia", "bin/orvia-cli"):
        path = os.path.join(prefix, program)
        dynamic = run(["readelf", "-d", "-W", path]).stdout
        check(re.search(r"\(FLAGS\).*BIND_NOW", dynamic) or re.search(r"\(FLAGS_1\).*NOW", dynamic),
              program + " binds its symbols at start (BIND_NOW)")
        check("GNU_RELRO" in run(["readelf", "-l", "-W", path]).stdout, program + " has read-only relocations")
        symbols = run(["readelf", "--dyn-syms", "-W", path]).stdout
        check("__stack_chk_fail" in symbols, program + " is built with the stack protector")
        check(re.search(r"\b__\w+_chk\b", symbols.replace("__stack_chk_fail", "")),
              program + " calls fortified functions")


def main():
    cmake, build, source = sys.argv[1:4]
    hardened = "--hardened" in sys.argv[4:]
    with tempfile.TemporaryDirectory(prefix="orvia-install-") as tmp:
        prefix = os.path.join(tmp, "prefix")
        work = os.path.join(tmp, "work")
        home = os.path.join(tmp, "home")
        os.makedirs(work)
        os.makedirs(home)
        r = run([cmake, "--install", build, "--prefix", prefix])
        if not check(r.returncode == 0, "cmake --install: " + r.stdout + r.stderr):
            return 1
        env = desktop_env(prefix, home)
        cli = os.path.join(prefix, "bin/orvia-cli")
        check_files(prefix, source)
        check_licence(prefix, source)
        if hardened:
            check_hardening(prefix)
        check_validators(prefix)
        check_cli(cli, work, env)
        if os.path.isfile(os.path.join(work, "saved.orv")):
            check_file_types(prefix, work, env)
            check_thumbnails(prefix, work, env)
        check_man_pages(prefix, cli, source, env)
    print("%d failures" % len(failures) if failures else "the install tree is complete")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
