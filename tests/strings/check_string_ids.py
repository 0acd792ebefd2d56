#!/usr/bin/env python3
"""Checks the string-id headers of resources/strings: one declaration style
(`inline constexpr int kName = N;` inside a namespace), no id declared twice in them, and no
string-id namespace or constant declared outside them.

    check_string_ids.py ROOT        checks the tree at ROOT
    check_string_ids.py --self-test checks a small planted tree and expects each fault found
"""
import os
import re
import sys
import tempfile

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layering"))
from check_layers import compare, run  # noqa: E402

ID_HEADERS = "resources/strings"
SOURCE_FOLDERS = ["base", "archive", "scene", "settings", "document", "wizards", "gallery",
                  "commands", "viewlogic", "toolkit", "view", "panels", "app", "cli"]
DECLARATION = re.compile(r'^\s*inline constexpr int (k\w+) = (-?\d+);')
STRING_ID_ELSEWHERE = re.compile(r'^\s*namespace \w*String(Id)?\b|\bconstexpr int k\w*String(Id)?\b\s*=')


def id_header_faults(root):
    faults = []
    seen = {}
    folder = os.path.join(root, ID_HEADERS)
    for name in sorted(os.listdir(folder)):
        if not name.endswith("Ids.h"):
            continue
        path = "%s/%s" % (ID_HEADERS, name)
        namespace = None
        for number, line in enumerate(open(os.path.join(folder, name), encoding="utf-8"), 1):
            where = "%s:%d" % (path, number)
            code = line.split("//")[0]
            opened = re.match(r'\s*namespace (\w+) \{', code)
            if opened:
                namespace = opened.group(1)
            elif re.match(r'\s*\}\s*//\s*namespace', line):
                namespace = None
            elif re.search(r'\benum\b|#define', code):
                faults.append("%s: ids are declared as inline constexpr int, not %s" % (where, code.strip()))
            elif DECLARATION.match(code):
                constant, value = DECLARATION.match(code).groups()
                if namespace is None:
                    faults.append("%s: %s is declared outside a namespace" % (where, constant))
                qualified = "%s::%s" % (namespace, constant)
                if value != "0" and value in seen:
                    faults.append("%s: %s = %s is already declared as %s" % (where, qualified, value, seen[value]))
                seen.setdefault(value, qualified)
            elif re.search(r'\bconstexpr\b', code):
                faults.append("%s: an id is a plain number: %s" % (where, code.strip()))
    return faults


def elsewhere_faults(root):
    faults = []
    for top in SOURCE_FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root)
                for number, line in enumerate(open(os.path.join(dirpath, name), encoding="utf-8",
                                                   errors="replace"), 1):
                    if STRING_ID_ELSEWHERE.search(line.split("//")[0]):
                        faults.append("%s:%d: string ids belong in %s/*Ids.h: %s"
                                      % (path, number, ID_HEADERS, line.strip()))
    return faults


def check(root):
    return id_header_faults(root) + elsewhere_faults(root)


def self_test():
    planted = {
        "resources/strings/AIds.h": "namespace AString {\ninline constexpr int kTitle = 128;\n"
                                    "inline constexpr int kNone = 0;\n}  // namespace AString\n",
        "resources/strings/BIds.h": "namespace BString {\ninline constexpr int kSame = 128;\n"
                                    "inline constexpr int kOther = 129;\nenum : int { kOld = 130 };\n"
                                    "inline constexpr int kNone = 0;\n}  // namespace BString\n",
        "scene/Local.cpp": "namespace {\nconstexpr int kErrorString = 63000;\n}\n",
        "view/Ids.h": "namespace ViewString {\n}\n",
        "view/Fine.cpp": "constexpr int kSide = 32;  // a string id belongs elsewhere\n",
    }
    expected = [
        ("resources/strings/BIds.h:2", "BString::kSame = 128 is already declared as AString::kTitle"),
        ("resources/strings/BIds.h:4", "ids are declared as inline constexpr int"),
        ("scene/Local.cpp:2", "string ids belong"),
        ("view/Ids.h:1", "string ids belong"),
    ]
    with tempfile.TemporaryDirectory() as root:
        for path, text in planted.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            open(os.path.join(root, path), "w").write(text)
        return compare(check(root), expected)


if __name__ == "__main__":
    sys.exit(run(sys.argv, check, self_test, __doc__))
