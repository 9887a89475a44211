#!/usr/bin/env python3
"""Writes one input of the answer fuzzer per operation of the generated operation list:
the operation's name, a line feed and a small answer element of its form (a wrapper with a
value, or the answer structure with one unknown child). Usage: make_op_seeds.py LIST OUT STAMP"""
import os
import re
import sys


def main():
    rows = re.findall(r'^X\((\w+), "[^"]*", ([TW]), "([^"]*)"\)$', open(sys.argv[1]).read(), re.M)
    if not rows:
        sys.exit("no operations in %s" % sys.argv[1])
    out = sys.argv[2]
    os.makedirs(out, exist_ok=True)
    for name in os.listdir(out):
        os.remove(os.path.join(out, name))
    for op, form, element in rows:
        inner = "<plResult>1</plResult>" if form == "W" else "<unknown>1</unknown>"
        with open(os.path.join(out, op), "w") as f:
            f.write("%s\n<%s>%s</%s>" % (op, element, inner, element))
    with open(sys.argv[3], "w") as f:
        f.write("%d\n" % len(rows))


if __name__ == "__main__":
    main()
