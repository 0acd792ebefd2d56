#!/usr/bin/env python3
"""Checks the layering of the sources: a file may include only files of its own layer or of
the layers below it, a plain layer includes no Qt header, and a target links only targets
of lower layers.

    check_layers.py ROOT        checks the tree at ROOT, lists every offence, fails on one
    check_layers.py --self-test plants back edges in the fixture tree and expects each found

The layers, lowest first. Folders on one line form one layer. A folder not listed belongs to
the layer of its longest listed parent (resources/frame is the frame's artwork, app's layer).
"""
import os
import re
import sys

LAYERS = [
    ["resources/strings"],
    ["base"],
    ["archive"],
    ["text"],
    ["scene"],
    ["magick", "video"],
    ["modelexport"],
    ["modelformats"],
    ["settings"],
    ["document"],
    ["compoundfile"],
    ["wizards", "gallery"],
    ["commands"],
    ["viewlogic"],
    ["toolkit"],
    ["view"],
    ["panels"],
    ["app", "resources"],
    ["cli"],
]

# The command-line tool sits above the model and the plain logic but beside the user
# interface: it runs without a window, so it reaches none of the Qt layers.
FORBIDDEN = {
    "cli": {"toolkit", "view", "panels", "app", "resources"},
}

# Layers built without Qt: the model, the plain logic and the command-line tool.
PLAIN = {"resources/strings", "base", "archive", "text", "scene", "magick", "video", "modelexport", "modelformats", "settings", "document", "compoundfile", "wizards",
         "gallery", "commands", "viewlogic", "cli"}
QT_INCLUDE = re.compile(r'\s*#\s*include\s*<(Q[A-Za-z]*|Qt[A-Za-z]*/[^>]*|Inventor/Qt/[^>]*)>')
USER_INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")

RANK = {folder: rank for rank, layer in enumerate(LAYERS) for folder in layer}


def layer_of(path):
    """The listed folder a path belongs to, or None outside every layer."""
    best = None
    for folder in RANK:
        if (path == folder or path.startswith(folder + "/")) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def may_use(own, other):
    if other in FORBIDDEN.get(own, ()):
        return False
    return RANK[other] <= RANK[own]


def source_files(root):
    for top in sorted({folder.split("/")[0] for folder in RANK}):
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")


def include_offences(root):
    offences = []
    for path in source_files(root):
        own = layer_of(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                where = "%s:%d" % (path, number)
                match = USER_INCLUDE.match(line)
                if match:
                    included = match.group(1)
                    other = layer_of(included)
                    if "/" not in included:
                        offences.append("%s: \"%s\" is not written from the source root" % (where, included))
                    elif other is not None and not may_use(own, other):
                        offences.append("%s: %s (layer %s) includes \"%s\" of layer %s"
                                        % (where, path, own, included, other))
                elif own in PLAIN and QT_INCLUDE.match(line):
                    offences.append("%s: %s is plain C++ (layer %s) but includes %s"
                                    % (where, path, own, line.strip()))
    return offences


TARGET_DEFINITION = re.compile(r'\badd_(?:library|executable)\s*\(\s*([A-Za-z0-9_.+-]+)')
LINK_LINE = re.compile(r'\btarget_link_libraries\s*\(([^)]*)\)', re.S)


def link_offences(root):
    """Every orvia target must link only targets of its own or lower layers."""
    defined = {}
    links = []
    for folder in sorted(RANK):
        lists = os.path.join(root, folder, "CMakeLists.txt")
        if not os.path.exists(lists):
            continue
        text = re.sub(r'#[^\n]*', '', open(lists, encoding="utf-8").read())
        for match in TARGET_DEFINITION.finditer(text):
            defined[match.group(1)] = folder
        for match in LINK_LINE.finditer(text):
            words = match.group(1).split()
            links.extend((folder, words[0], word) for word in words[1:])
    offences = []
    for folder, target, linked in links:
        other = defined.get(linked)
        if other is not None and not may_use(layer_of(folder), layer_of(other)):
            offences.append("%s/CMakeLists.txt: %s (layer %s) links %s of layer %s"
                            % (folder, target, layer_of(folder), linked, layer_of(other)))
    return offences


def check(root):
    return include_offences(root) + link_offences(root)


# The fixture's planted offences; every other file of the fixture is allowed and must pass.
EXPECTED_FIXTURE_OFFENCES = [
    ("scene/Bad.cpp:3", "includes \"document/X.h\" of layer document"),
    ("scene/Bad.cpp:4", "includes \"view/Y.h\" of layer view"),
    ("scene/Bad.cpp:5", "\"Local.h\" is not written from the source root"),
    ("scene/QtInModel.h:3", "includes #include <QString>"),
    ("cli/UsesApp.cpp:2", "includes \"app/Z.h\" of layer app"),
    ("resources/strings/Back.h:2", "includes \"base/W.h\" of layer base"),
    ("scene/CMakeLists.txt", "links orvia_document of layer document"),
]


def compare(found, expected):
    """Prints and counts the differences between the faults found and the (place, text)
    pairs expected; a place is "path:line" or a path."""
    def matches(line, where, what):
        return line.startswith(where + ":") and what in line
    failures = ["not found: %s ... %s" % (where, what)
                for where, what in expected if not any(matches(line, where, what) for line in found)]
    failures += ["reported but allowed: " + line
                 for line in found if not any(matches(line, where, what) for where, what in expected)]
    for line in failures:
        print(line)
    return 1 if failures else 0


def run(argv, check, self_test, usage):
    """The command line of a source check: ROOT, or --self-test."""
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(usage)
        return 2
    faults = check(argv[1])
    for line in faults:
        print(line)
    return 1 if faults else 0


def self_test():
    fixture = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixture")
    return compare(check(fixture), EXPECTED_FIXTURE_OFFENCES)


if __name__ == "__main__":
    sys.exit(run(sys.argv, check, self_test, __doc__))
