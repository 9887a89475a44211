#!/usr/bin/env python3
"""Derives the library's export list from the public headers.

Every function declared `QX_SDK_API <result> <convention> Name(` in a public header is
an export; nothing else is. Writes the GNU linker version script (and, for the Windows
build, the module definition file with the decorated stdcall names)."""

import argparse
import re
import sys

from qx_gen_common import write_if_changed as write

DECL = re.compile(r"QX_SDK_API\s+[\w\s\*]+?\s+(QX_SDK_STDCALL|QX_SDK_CDECL)\s+(\w+)\s*\(([^)]*)\)", re.S)


def arg_bytes(args):
    args = " ".join(args.split())
    if args in ("", "VOID", "void"):
        return 0
    return 4 * len(args.split(","))  # every argument is 32 bits wide on the 32-bit target


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--headers", nargs="+", required=True)
    ap.add_argument("--map", required=True)
    ap.add_argument("--def", dest="deffile")
    a = ap.parse_args()
    exports = []
    for h in a.headers:
        with open(h, encoding="utf-8") as fh:
            text = re.sub(r"/\*.*?\*/", " ", fh.read(), flags=re.S)
        for conv, name, args in DECL.findall(text):
            exports.append((name, conv, arg_bytes(args)))
    if not exports:
        print("qx_exports_gen: no exports found", file=sys.stderr)
        return 1
    names = sorted({e[0] for e in exports})
    body = "{\n  global:\n" + "".join("    %s;\n" % n for n in names) + "  local:\n    *;\n};\n"
    write(a.map, body)
    if a.deffile:
        lines = ["LIBRARY qx_sdk_ipc", "EXPORTS"]
        for name, conv, nbytes in sorted(set(exports)):
            lines.append("    %s@%d" % (name, nbytes) if conv == "QX_SDK_STDCALL" else "    %s" % name)
        write(a.deffile, "\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
