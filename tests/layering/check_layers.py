#!/usr/bin/env python3
"""Checks the layering of the sources: a file may include only files of its own layer or of
the layers below it, a plain layer includes no Qt header, and a target links only targets
of lower layers.

    check_layers.py ROOT        checks the tree at ROOT, lists every offence, fails on one
    check_layers.py --self-test plants back edges in the fixture tree and expects each found

The layers, lowest first. Folders on one line form one layer. A folder not listed belongs to
the layer of its longest listed parent (resources/frame is the frame's artwork, app's layer);
a top-level folder of code that is in no layer (and not a test, benchmark or fuzzer folder) is
an offence, as are project headers in angle brackets, include paths through "..", link items
of higher layers (also inside generator expressions), sources of a higher layer compiled into
a lower target and a target that exports the whole source root.
"""
import os
import re
import sys

LAYERS = [
    ["resources/strings"],
    ["base"],
    ["archive"],
    ["picture"],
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
PLAIN = {"resources/strings", "base", "archive", "picture", "text", "scene", "magick", "video", "modelexport", "modelformats", "settings", "document", "compoundfile", "wizards",
         "gallery", "commands", "viewlogic", "cli"}
# Folders above every layer: they mirror the layers and may use any of them.
ABOVE_ALL = {"tests", "bench", "fuzz"}
# Folders that hold no C++ of the program (data, scripts, the desktop files' build rules).
NOT_CODE = {"data", "desktop", "scripts"}

QT_INCLUDE = re.compile(r'\s*#\s*include\s*<(Q[A-Za-z]*|Qt[A-Za-z]*/[^>]*|Inventor/Qt/[^>]*)>')
USER_INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
ANGLE_INCLUDE = re.compile(r'\s*#\s*include\s*<([^>]+)>')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")

RANK = {folder: rank for rank, layer in enumerate(LAYERS) for folder in layer}
TOPS = {folder.split("/")[0] for folder in RANK}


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


def is_build_tree(path):
    return os.path.exists(os.path.join(path, "CMakeCache.txt"))


def top_folders(root):
    """The top-level folders of the tree that may hold code: not hidden, not a build tree."""
    for name in sorted(os.listdir(root)):
        path = os.path.join(root, name)
        if os.path.isdir(path) and not name.startswith(".") and not is_build_tree(path):
            yield name


def walk(root, top):
    for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
        dirnames[:] = sorted(d for d in dirnames if not is_build_tree(os.path.join(dirpath, d)))
        for name in sorted(filenames):
            yield os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")


def source_files(root):
    for top in top_folders(root):
        if top in TOPS:
            for path in walk(root, top):
                if path.endswith(SOURCE_SUFFIXES):
                    yield path


def folder_offences(root):
    """A folder that holds code but is in no layer escapes every check: it must be listed."""
    offences = []
    for top in top_folders(root):
        if top in TOPS or top in ABOVE_ALL or top in NOT_CODE:
            continue
        code = [path for path in walk(root, top)
                if path.endswith(SOURCE_SUFFIXES) or path.endswith("/CMakeLists.txt")]
        if code:
            offences.append("%s: folder %s holds code but is in no layer of the table"
                            % (code[0], top))
    return offences


def included_path(path, included):
    """Where an include written in a file at path lands, as a path from the source root."""
    beside = os.path.normpath(os.path.join(os.path.dirname(path), included))
    if included.startswith("."):
        return beside.replace(os.sep, "/")
    return os.path.normpath(included).replace(os.sep, "/")


def line_offences(root, path, own, where, line):
    offences = []
    quoted = USER_INCLUDE.match(line)
    angled = ANGLE_INCLUDE.match(line)
    if quoted:
        included = quoted.group(1)
    elif angled and angled.group(1).split("/")[0] in TOPS and "/" in angled.group(1):
        included = angled.group(1)
        offences.append("%s: project header <%s> in angle brackets: write it in quotes"
                        % (where, included))
    else:
        if own in PLAIN and QT_INCLUDE.match(line):
            offences.append("%s: %s is plain C++ (layer %s) but includes %s"
                            % (where, path, own, line.strip()))
        return offences
    if ".." in included.split("/"):
        offences.append("%s: \"%s\" goes through \"..\": write it from the source root"
                        % (where, included))
    elif "/" not in included:
        offences.append("%s: \"%s\" is not written from the source root" % (where, included))
        return offences
    target = included_path(path, included)
    other = layer_of(target)
    if other is not None and not may_use(own, other):
        offences.append("%s: %s (layer %s) includes \"%s\" of layer %s"
                        % (where, path, own, target, other))
    return offences


def include_offences(root):
    offences = []
    for path in source_files(root):
        own = layer_of(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                offences += line_offences(root, path, own, "%s:%d" % (path, number), line)
    return offences


TARGET_DEFINITION = re.compile(r'\badd_(?:library|executable)\s*\(\s*([A-Za-z0-9_.+-]+)')
# Commands whose arguments are link items, source files or include folders.
COMMAND = re.compile(r'\b(target_link_libraries|target_include_directories|target_sources|'
                     r'add_library|add_executable|file)\s*\(([^)]*)\)', re.S)
# A word of a link line, also inside generator expressions ($<$<CONFIG:Debug>:orvia_view>).
NAME = re.compile(r'[A-Za-z0-9_.+-]+')
ROOT_VARIABLES = ("${CMAKE_SOURCE_DIR}", "${PROJECT_SOURCE_DIR}", "${Orvia_SOURCE_DIR}")
HERE_VARIABLES = ("${CMAKE_CURRENT_SOURCE_DIR}", "${CMAKE_CURRENT_LIST_DIR}")


def cmake_files(root):
    for top in top_folders(root):
        if top in TOPS:
            for path in walk(root, top):
                if path.endswith("CMakeLists.txt") or path.endswith(".cmake"):
                    yield path


def path_of_word(folder, word):
    """The path from the source root a word of a CMake file names, or None for no path."""
    for variable in ROOT_VARIABLES:
        if word.startswith(variable):
            return os.path.normpath("." + word[len(variable):]).replace(os.sep, "/")
    for variable in HERE_VARIABLES:
        if word.startswith(variable):
            word = word[len(variable):].lstrip("/") or "."
    if "$" in word or word.startswith("/"):
        return None
    return os.path.normpath(os.path.join(folder, word)).replace(os.sep, "/")


def link_offences(root):
    """Every orvia target links, compiles and takes include folders only of its own or lower
    layers, and no target exports the whole source root."""
    defined = {}
    commands = []
    for lists in cmake_files(root):
        folder = os.path.dirname(lists)
        text = re.sub(r'#[^\n]*', '', open(os.path.join(root, lists), encoding="utf-8").read())
        for match in TARGET_DEFINITION.finditer(text):
            defined[match.group(1)] = folder
        for match in COMMAND.finditer(text):
            commands.append((lists, match.group(1), match.group(2).split()))
    offences = []
    for lists, command, words in commands:
        folder = os.path.dirname(lists)
        own = layer_of(folder)
        if not words:
            continue
        if command in ("target_link_libraries", "target_include_directories"):
            for word in words[1:]:
                for name in NAME.findall(word):
                    other = defined.get(name)
                    if other is not None and not may_use(own, layer_of(other)):
                        offences.append("%s: %s (layer %s) %s %s of layer %s"
                                        % (lists, words[0], own,
                                           "links" if command == "target_link_libraries"
                                           else "takes the include folders of",
                                           name, layer_of(other)))
        if command == "target_include_directories":
            for word in words[1:]:
                if path_of_word(folder, word) == "." and word.startswith(ROOT_VARIABLES):
                    offences.append("%s: %s exports the whole source root: give it its own folder"
                                    % (lists, words[0]))
        if command in ("target_sources", "add_library", "add_executable", "file"):
            for word in words[1:]:
                path = path_of_word(folder, word)
                if path is None or not (path.endswith(SOURCE_SUFFIXES) or "*" in path):
                    continue
                other = layer_of(path)
                if other is not None and not may_use(own, other):
                    offences.append("%s: %s (layer %s) compiles %s of layer %s"
                                    % (lists, words[0], own, path, other))
    return offences


def check(root):
    return folder_offences(root) + include_offences(root) + link_offences(root)


# The fixture's planted offences; every other file of the fixture is allowed and must pass.
EXPECTED_FIXTURE_OFFENCES = [
    ("scene/Bad.cpp:3", "includes \"document/X.h\" of layer document"),
    ("scene/Bad.cpp:4", "includes \"view/Y.h\" of layer view"),
    ("scene/Bad.cpp:5", "\"Local.h\" is not written from the source root"),
    ("scene/QtInModel.h:3", "includes #include <QString>"),
    ("cli/UsesApp.cpp:2", "includes \"app/Z.h\" of layer app"),
    ("resources/strings/Back.h:2", "includes \"base/W.h\" of layer base"),
    ("scene/CMakeLists.txt", "links orvia_document of layer document"),
    ("text/Reaches.cpp:2", "project header <view/Y.h> in angle brackets"),
    ("text/Reaches.cpp:2", "includes \"view/Y.h\" of layer view"),
    ("text/Reaches.cpp:3", "\"../view/Y.h\" goes through \"..\""),
    ("text/Reaches.cpp:3", "includes \"view/Y.h\" of layer view"),
    ("text/Reaches.cpp:4", "\"text/../app/Z.h\" goes through \"..\""),
    ("text/Reaches.cpp:4", "includes \"app/Z.h\" of layer app"),
    ("text/Reaches.cpp:5", "project header <base/W.h> in angle brackets"),
    ("extras/Helper.cpp", "folder extras holds code but is in no layer"),
    ("scene/CMakeLists.txt", "links orvia_gallery of layer gallery"),
    ("scene/CMakeLists.txt", "compiles document/D.cpp of layer document"),
    ("scene/CMakeLists.txt", "compiles view/Y.cpp of layer view"),
    ("scene/CMakeLists.txt", "takes the include folders of orvia_document of layer document"),
    ("document/CMakeLists.txt", "orvia_document exports the whole source root"),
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
