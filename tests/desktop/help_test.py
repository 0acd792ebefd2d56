#!/usr/bin/env python3
"""Checks that the help tells the truth about the program it comes with.

- Every command line a help page, a manual page or 'orvia-cli --help' shows is run, in a
  temporary folder per source holding a few fixture files, in the order it is shown, and
  must succeed. On the pages every line of a <pre> is a command, and so is an inline
  <code> starting with 'orvia-cli ' (one holding a <var> placeholder shows a form and is
  not run); a command starting with 'orvia ' must name only switches 'orvia --help' lists
  (the window program is not started).
- Every interface name a page cites, <span class="ui">Name</span>, is one of the program's
  own texts (its string table, menus, panels and dialogs); every menu path,
  <span class="menu">File &gt; Export...</span>, is an entry of the program's menus; every
  row of the keys table marked class="accel" gives a key that the program binds to the
  command of the menu entry in that row.
- Every page links to the same navigation and every page is reachable from the contents;
  local links and pictures exist.

Usage: help_test.py BIN_DIR SOURCE_DIR
"""
import concurrent.futures
import html.parser
import os
import re
import shlex
import subprocess
import sys
import tempfile

# The installed tree's test beside this one keeps the list of failures and says each
# (imported without leaving compiled files in the source tree).
sys.dont_write_bytecode = True
from install_test import check, failures  # noqa: E402


# --- reading the pages --------------------------------------------------------------------

class PageParser(html.parser.HTMLParser):
    """Collects the code, the marked names, the links and the navigation of one page."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.captures = []       # [kind, text, tag, holds a <var>] being collected
        self.code = []           # texts of <pre>: shell sessions, every line a command
        self.inline_code = []    # texts of <code> outside <pre>
        self.ui = []
        self.menus = []
        self.accel_rows = []     # [[cell texts], [menu paths]] of class="accel" rows
        self.links = []
        self.pictures = []
        self.nav = None
        self.title = ""
        self.in_accel = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        classes = (attrs.get("class") or "").split()
        if tag in ("pre", "code") and not any(c[0] == "code" for c in self.captures):
            self.captures.append(["code", "", tag, False])
        if tag == "var":
            for capture in self.captures:
                if capture[0] == "code":
                    capture[3] = True
        if tag == "span" and "ui" in classes:
            self.captures.append(["ui", "", tag, False])
        if tag == "span" and "menu" in classes:
            self.captures.append(["menu", "", tag, False])
        if tag == "tr":
            self.in_accel = "accel" in classes
            if self.in_accel:
                self.accel_rows.append([[], []])
        if tag == "kbd" and self.in_accel:
            self.captures.append(["kbd", "", tag, False])
        if tag == "nav":
            self.captures.append(["nav", "", tag, False])
            self.nav = []
        if tag == "a" and attrs.get("href"):
            self.links.append(attrs["href"])
            if self.nav is not None and any(c[0] == "nav" for c in self.captures):
                self.nav.append(attrs["href"])
        if tag == "img":
            self.pictures.append(attrs.get("src", ""))
        if tag == "title":
            self.captures.append(["title", "", tag, False])

    def handle_endtag(self, tag):
        if tag == "tr":
            self.in_accel = False
        for capture in reversed(self.captures):
            if capture[2] == tag:
                self.captures.remove(capture)
                kind, text = capture[0], capture[1]
                if kind == "code" and tag == "pre":
                    self.code.append(text)
                elif kind == "code" and not capture[3]:
                    # Inline code is one command however the source wraps it; code with a
                    # <var> placeholder shows a form, not a command.
                    self.inline_code.append(" ".join(text.split()))
                elif kind == "ui":
                    self.ui.append(" ".join(text.split()))
                elif kind == "menu":
                    path = " ".join(text.split())
                    self.menus.append(path)
                    if self.in_accel:
                        self.accel_rows[-1][1].append(path)
                elif kind == "kbd":
                    self.accel_rows[-1][0].append(text.strip())
                elif kind == "title":
                    self.title = text
                break

    def handle_data(self, data):
        for capture in self.captures:
            capture[1] += data


def read_page(path):
    parser = PageParser()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    return parser


def command_lines(text):
    """The command lines of a block of code: one per line, a trailing backslash joins."""
    lines, pending = [], ""
    for line in text.splitlines():
        line = line.strip()
        if line.endswith("\\"):
            pending += line[:-1] + " "
            continue
        line = (pending + line).strip()
        pending = ""
        if line.startswith("$ "):
            line = line[2:]
        if line:
            lines.append(line)
    return lines


def man_examples(path):
    """The lines of the manual page's EXAMPLES section, unescaped."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"^\.SH EXAMPLES\n(.*?)(?=^\.SH )", text, re.S | re.M)
    if not match:
        return []
    lines = []
    for line in match.group(1).splitlines():
        if line.startswith("."):
            continue
        lines.append(line.replace("\\-", "-").replace("\\(aq", "'").replace("\\e", "\\"))
    return command_lines("\n".join(lines))


# --- the program's own texts --------------------------------------------------------------

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def unescape_c(text):
    raw = re.sub(r"\\x([0-9A-Fa-f]{2})", lambda m: "\\x" + m.group(1), text)
    return bytes(raw, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8", "replace")


def interface_name(text):
    """A text as the interface shows it: no mnemonic ampersands, no key after a tab."""
    text = text.split("\t")[0]
    text = text.replace("&&", "\0").replace("&", "").replace("\0", "&")
    return " ".join(text.split())


def program_names(source):
    """Every text of the interface: the string table, the menus and the literals of the
    windows, panels and dialogs (with and without a trailing colon or ellipsis)."""
    names = set()
    folders = ["resources", "app", "panels", "view", "wizards", "toolkit", "gallery"]
    for folder in folders:
        for root, _, files in os.walk(os.path.join(source, folder)):
            for name in files:
                if not name.endswith(".cpp"):
                    continue
                with open(os.path.join(root, name), encoding="utf-8") as f:
                    for literal in LITERAL.findall(f.read()):
                        try:
                            text = unescape_c(literal)
                        except UnicodeError:
                            continue
                        # "hint\nname" entries and "Type|*.ext|" file type lists.
                        for part in re.split(r"[\n|]", text):
                            part = interface_name(part)
                            if part:
                                names.add(part)
                                names.add(part.rstrip(":"))
    return names


TOKEN = re.compile(r'Popup\(\s*"([^"]*)"|Item\(\s*(\w+)\s*,\s*"([^"]*)"\s*\)|\(|\)')


def menu_entries(source):
    """{"File > Export...": "kExport", ...} from the menu resource; the Tabs popup lists
    the panels, as the program fills it."""
    with open(os.path.join(source, "resources/frame/FrameResources.cpp"), encoding="utf-8") as f:
        text = f.read()
    entries = {}
    for function in re.finditer(r"^CMenuEntry (\w+)\([^)]*\) \{\n(.*?)^\}", text, re.S | re.M):
        body = function.group(2)
        root = re.search(r'return Popup\("([^"]*)"', body)
        if not root:
            continue
        root = interface_name(root.group(1))
        depth, stack = 0, []  # (name, depth at its opening)
        for token in TOKEN.finditer(body):
            if token.group(1) is not None:
                depth += 1
                stack.append((interface_name(unescape_c(token.group(1))), depth))
            elif token.group(2):
                path = [root] + [name for name, _ in stack if name != root]
                entries[" > ".join(path + [interface_name(unescape_c(token.group(3)))])] = token.group(2)
            elif token.group(0) == "(":
                depth += 1
            else:
                if stack and stack[-1][1] == depth:
                    stack.pop()
                depth -= 1
    with open(os.path.join(source, "resources/strings/StringsPanels.cpp"), encoding="utf-8") as f:
        for panel in re.findall(r'\{\d+, "([^"]+)"\}', f.read()):
            entries["View > Tabs > " + panel] = "tab"
    return entries


def accelerators(source):
    """{"Ctrl+N": {"kFileNew"}, ...} of both accelerator tables."""
    with open(os.path.join(source, "resources/frame/FrameResources.cpp"), encoding="utf-8") as f:
        text = f.read()
    keys = {}
    for key, command in re.findall(r'\{"([^"]+)",\s*(k\w+)\}', text):
        keys.setdefault(key, set()).add(command)
    return keys


# --- running the examples -----------------------------------------------------------------

def make_fixtures(folder, env):
    """Files a reader is assumed to have: tables saved from a spreadsheet (names.csv with a
    Name column, guests.csv with Name and Company) and a picture (wood.png)."""
    with open(os.path.join(folder, "names.csv"), "w", encoding="utf-8") as f:
        f.write("Name\nAda Lovelace\n\"Smith, Jo\"\nZoë Ødegaard\n")
    with open(os.path.join(folder, "guests.csv"), "w", encoding="utf-8") as f:
        f.write("Name,Company\nAda Lovelace,Analytical\n\"Smith, Jo\",Acme\nZoë Ødegaard,Nord\n")
    r = subprocess.run(["orvia-cli", "title", "Wood", "-o", os.path.join(folder, "wood.png"),
                        "--width", "64", "--height", "64", "--passes", "1",
                        "--backdrop", "8b5a2b"], env=env, capture_output=True, text=True)
    check(r.returncode == 0, "fixture wood.png: " + r.stderr)


def run_source(name, lines, env):
    """Runs the lines of one source in order in a folder of its own; returns its failures."""
    found = []
    with tempfile.TemporaryDirectory(prefix="orvia-help-") as folder:
        make_fixtures(folder, env)
        for line in lines:
            r = subprocess.run(["bash", "-e", "-o", "pipefail", "-c", line], cwd=folder, env=env,
                               capture_output=True, text=True, timeout=120)
            if r.returncode != 0:
                found.append("%s: '%s' exits %d: %s" % (name, line, r.returncode, r.stderr.strip()[-600:]))
    return found


def gui_switches(bin_dir):
    r = subprocess.run([os.path.join(bin_dir, "orvia"), "--help"], capture_output=True, text=True,
                       timeout=60, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    return set(re.findall(r"(?:^|\s)([/-]-?[A-Za-z]+)", r.stdout))


def check_gui_line(name, line, switches):
    for word in shlex.split(line)[1:]:
        if word.startswith("/") and "/" not in word[1:] or word.startswith("-"):
            check(word in switches or word.lower() in {s.lower() for s in switches},
                  "%s: 'orvia' has no switch %s ('%s')" % (name, word, line))


def cli_help_lines(env):
    """Command lines the --help texts show as examples (indented, starting with orvia-cli)."""
    sources = {}
    overview = subprocess.run(["orvia-cli", "--help"], env=env, capture_output=True, text=True).stdout
    commands = re.findall(r"^  ([a-z-]+) ", overview.split("Commands:")[1].split("\n\n")[0], re.M)
    check(len(commands) >= 8, "orvia-cli --help lists its commands")
    texts = {"orvia-cli --help": overview}
    for command in commands:
        r = subprocess.run(["orvia-cli", command, "--help"], env=env, capture_output=True, text=True)
        check(r.returncode == 0, "orvia-cli %s --help exits 0" % command)
        texts["orvia-cli %s --help" % command] = r.stdout
    for name, text in texts.items():
        # The lines of the Example(s): blocks, up to the next blank line.
        lines = []
        for block in re.findall(r"^Examples?:\n(.*?)(?:\n\n|\Z)", text, re.S | re.M):
            lines += [l.strip() for l in block.splitlines() if l.strip().startswith("orvia-cli ")]
        sources[name] = lines
    return sources


def main():
    bin_dir, source = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    help_dir = os.path.join(source, "data/help")
    env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""),
               LC_ALL="C.UTF-8")
    env.pop("DISPLAY", None)
    for variable in ("XDG_CONFIG_HOME", "XDG_DATA_HOME"):
        env[variable] = tempfile.mkdtemp(prefix="orvia-help-home-")

    names = program_names(source)
    menus = menu_entries(source)
    keys = accelerators(source)
    switches = gui_switches(bin_dir)
    check(len(menus) > 20 and "File > Export..." in menus, "the menu resource is read")

    pages = sorted(p for p in os.listdir(help_dir) if p.endswith(".html"))
    parsed = {page: read_page(os.path.join(help_dir, page)) for page in pages}
    check("index.html" in parsed, "the contents page index.html exists")

    sources = {}
    for page, p in parsed.items():
        lines = []
        for block in p.code:
            for line in command_lines(block):
                if line.startswith("orvia "):
                    check_gui_line(page, line, switches)
                else:
                    lines.append(line)
        for code in p.inline_code:
            if code.startswith("orvia-cli ") :
                lines.append(code)
            elif code.startswith("orvia "):
                check_gui_line(page, code, switches)
        sources[page] = lines

        for ui in p.ui:
            check(ui in names, "%s: '%s' is not a text of the program" % (page, ui))
        for path in p.menus:
            check(path in menus or any(m.startswith(path + " > ") for m in menus),
                  "%s: '%s' is not a menu entry" % (page, path))
        for cells, paths in p.accel_rows:
            check(len(paths) == 1 and cells, "%s: a keys row has keys and one menu entry" % page)
            if len(paths) != 1:
                continue
            for key in cells:
                check(menus.get(paths[0]) in keys.get(key, ()),
                      "%s: %s does not give %s" % (page, key, paths[0]))

        # The same navigation on every page, and every link and picture there.
        check(p.nav == parsed.get("index.html", p).nav, "%s: the navigation is the contents page's" % page)
        check(p.title.startswith("Orvia Help"), "%s: the title starts with 'Orvia Help'" % page)
        for link in p.links + p.pictures:
            if re.match(r"^[a-z]+:", link) or link.startswith("#"):
                continue
            target = os.path.join(help_dir, link.split("#")[0])
            check(os.path.isfile(target), "%s: %s is missing" % (page, link))
    reachable = set(parsed["index.html"].links) | {"index.html"}
    for page in pages:
        check(page in {l.split("#")[0] for l in reachable}, "%s is linked from the contents" % page)

    for man in ("orvia-cli.1", "orvia.1"):
        lines = man_examples(os.path.join(source, "desktop/man", man))
        sources[man] = [l for l in lines if l.startswith("orvia-cli")]
        for line in lines:
            if line.startswith("orvia "):
                check_gui_line(man, line, switches)
    check(len(sources["orvia-cli.1"]) >= 5, "orvia-cli(1) shows examples")
    sources.update(cli_help_lines(env))

    total = sum(len(lines) for lines in sources.values())
    check(total >= 40, "the help shows command lines (%d found)" % total)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for found in pool.map(lambda item: run_source(item[0], item[1], env), sources.items()):
            for failure in found:
                check(False, failure)

    print("%d command lines run, %d pages checked" % (total, len(pages)))
    if failures:
        print("%d failures" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
