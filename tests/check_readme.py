#!/usr/bin/env python3
"""Every file and folder that the README and docs/MAINTAINING.md name in backticks exists in the source tree: a
name with a slash is a path from the top (or from `include/`), a bare file name is a
header of `include/`. Names with placeholders (<...>, *), options and the paths of an
installation, a build folder or the toolkit's source are not paths of the tree. Usage: check_readme.py TOP"""
import os
import re
import sys

NOT_TREE = ("lib/", "build/", "include/qx_sdk_ipc/", "/usr", "<", "-", "gsoap/", "stdsoap2")


def main():
    top = sys.argv[1]
    missing = []
    for doc in ("README.md", os.path.join("docs", "MAINTAINING.md")):
        text = open(os.path.join(top, doc), encoding="utf-8").read()
        missing += [(doc, name) for name in names_missing(top, text)]
    for doc, name in missing:
        print("%s names %s, which is not in the tree" % (doc, name))
    return 1 if missing else 0


def names_missing(top, text):
    missing = []
    for name in sorted(set(re.findall(r"`([^`\s]+)`", text))):
        if any(c in name for c in "<*=$()") or name.startswith(NOT_TREE):
            continue
        if "/" in name:
            candidates = [os.path.join(top, name), os.path.join(top, "include", name)]
        elif re.search(r"\.(h|c|cpp|txt|py|cmake)$", name):
            candidates = [os.path.join(top, "include", name)]
        else:
            continue
        if not any(os.path.exists(c) for c in candidates):
            missing.append(name)
    return missing


if __name__ == "__main__":
    sys.exit(main())
