#!/usr/bin/env python3
"""Runs the repository's commit-msg hook (.githooks/commit-msg) on a table of messages and
checks which it lets through.

    commit_msg_test.py HOOK
"""
import subprocess
import sys
import tempfile

SUBJECT_72 = "Area: " + "x" * 66
CASES = [
    # (what, message, accepted)
    ("subject, blank line, body", "Scene: keep one renderer\n\nA new one costs 90 ms.\n", True),
    ("a subject of exactly 72 characters", SUBJECT_72 + "\n\nWhy.\n", True),
    ("72 characters counted as letters, not bytes",
     "Größe: " + "ü" * 65 + "\n\nWhy.\n", True),
    ("git's help text and a verbose diff are not the message",
     "Subject\n\nBody.\n# Please enter the commit message\n"
     "# ------------------------ >8 ------------------------\ndiff --git a/x b/x\n", True),
    ("git's own merge message", "Merge branch 'issue27'\n", True),
    ("a subject of 73 characters", SUBJECT_72 + "y\n\nWhy.\n", False),
    ("a subject only", "Scene: keep one renderer\n", False),
    ("a subject and comments only", "Scene: keep one renderer\n\n# Please enter\n", False),
    ("a body without the blank line", "Scene: keep one renderer\nbecause\n", False),
    ("an empty message", "\n\n", False),
    ("one long line", "Scene: " + "keep one renderer " * 8 + "\n", False),
]


def main(hook):
    failures = 0
    for what, message, accepted in CASES:
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".msg") as f:
            f.write(message)
            f.flush()
            result = subprocess.run([hook, f.name], capture_output=True, text=True)
        if (result.returncode == 0) != accepted:
            failures += 1
            print("%s: %s, but it should be %s\n%s" % (
                what, "accepted" if result.returncode == 0 else "refused",
                "accepted" if accepted else "refused", result.stderr))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
