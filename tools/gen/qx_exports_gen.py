#!/usr/bin/env python3
"""Derives the library's export list from the public headers.

Every function declared `QX_SDK_API <result> <convention> Name(` in a public header is
an export; nothing else is. Writes the GNU linker version script (and, for the Windows
build, the module definition file with the decorated stdcall names).

A stdcall name carries the bytes its arguments take on the stack of the 32-bit Windows
build: each argument its size rounded up to 4 (pointers and function pointers 4, a
structure passed by value its whole size, a double 8). The sizes come from the public
headers themselves: their scalar, enum and function-pointer typedefs and the layout of
their structures (members aligned to their size, at most 8, as the Windows compilers lay
them out). An argument whose size cannot be told stops the generator: a guessed
decoration would only fail when an application links."""

import argparse
import re
import sys

from qx_gen_common import target_text
from qx_gen_common import write_if_changed as write

DECL = re.compile(r"QX_SDK_API\s+[\w\s\*]+?\s+(QX_SDK_STDCALL|QX_SDK_CDECL)\s+(\w+)\s*\(([^)]*)\)", re.S)

POINTER = 4
# The C types on the 32-bit Windows target: (size, alignment inside a structure).
BASE_TYPES = {
    "char": (1, 1), "signed char": (1, 1), "unsigned char": (1, 1),
    "short": (2, 2), "short int": (2, 2), "unsigned short": (2, 2), "unsigned short int": (2, 2),
    "int": (4, 4), "signed": (4, 4), "signed int": (4, 4), "unsigned": (4, 4), "unsigned int": (4, 4),
    "long": (4, 4), "long int": (4, 4), "unsigned long": (4, 4), "unsigned long int": (4, 4),
    "long long": (8, 8), "unsigned long long": (8, 8), "__int64": (8, 8), "unsigned __int64": (8, 8),
    "float": (4, 4), "double": (8, 8), "long double": (8, 8),
}
MAX_PACK = 8
QUALIFIERS = {"const", "volatile", "struct", "union", "enum"}


class Fail(Exception):
    pass


def strip_comments(text):
    return re.sub(r"//[^\n]*", " ", re.sub(r"/\*.*?\*/", " ", text, flags=re.S))


class Sizes:
    """Sizes and alignments of the types that the public headers declare."""

    def __init__(self, texts):
        self.types = dict(BASE_TYPES)
        self.defines = {}
        self.aggregates = {}
        aliases = []  # (name, base, is a pointer)
        for raw in texts:
            text = target_text(strip_comments(raw), windows=True)
            for m in re.finditer(r"^\s*#\s*define\s+(\w+)\s+\(?\s*(\d+)[uUlL]*\s*\)?\s*$", text, re.M):
                self.defines[m.group(1)] = int(m.group(2))
            for m in re.finditer(r"typedef\s+enum\s*\w*\s*\{[^}]*\}\s*(\w+)\s*;", text, re.S):
                self.types[m.group(1)] = (4, 4)
            for m in re.finditer(r"typedef\s+[\w\s\*]+?\(\s*(?:\w+\s+)*\*\s*(\w+)\s*\)\s*\(", text):
                self.types[m.group(1)] = (POINTER, POINTER)
            for m in re.finditer(r"typedef\s+(struct|union)\s+(\w*)\s*\{(.*?)\}\s*(\w+)\s*;", text, re.S):
                kind, tag, body, alias = m.groups()
                self.aggregates[alias] = (kind, body)
                if tag:
                    self.aggregates[tag] = (kind, body)
            for m in re.finditer(r"typedef\s+((?:\w+\s+)*?\w+)\s*(\*?)\s*(\w+)\s*;", text):
                base, star, name = " ".join(m.group(1).split()), m.group(2), m.group(3)
                if base.startswith(("struct ", "union ", "enum ")) and not star:
                    continue
                aliases.append((name, base, bool(star)))
        changed = True
        while changed:  # an alias may name one declared after it
            changed = False
            for name, base, star in aliases:
                if name not in self.types and (star or base in self.types):
                    self.types[name] = (POINTER, POINTER) if star else self.types[base]
                    changed = True

    def known(self, ctype):
        return ctype in self.types or ctype in self.aggregates

    def of(self, ctype, where, busy=()):
        ctype = " ".join(w for w in ctype.split() if w not in QUALIFIERS)
        if ctype in self.types:
            return self.types[ctype]
        if ctype in self.aggregates:
            if ctype in busy:
                raise Fail("%s: %s holds itself" % (where, ctype))
            return self.layout(ctype, where, busy + (ctype,))
        raise Fail("%s: the size of %s is not known" % (where, ctype or "an argument"))

    def layout(self, name, where, busy):
        kind, body = self.aggregates[name]
        offset, size, align = 0, 0, 1
        for decl in body.split(";"):
            decl = " ".join(decl.split())
            if not decl:
                continue
            m = re.fullmatch(r"((?:\w+\s+)*?\w+)\s*(\**)\s*(\w+)\s*((?:\[\s*\w+\s*\])*)", decl)
            if not m:
                raise Fail("%s: %s: cannot read member '%s'" % (where, name, decl))
            ctype, stars, member, dimtext = m.groups()
            count = 1
            for d in re.findall(r"\[\s*(\w+)\s*\]", dimtext):
                if d.isdigit():
                    count *= int(d)
                elif d in self.defines:
                    count *= self.defines[d]
                else:
                    raise Fail("%s: %s.%s: unknown array length %s" % (where, name, member, d))
            msize, malign = (POINTER, POINTER) if stars else self.of(ctype, "%s.%s" % (name, member), busy)
            malign = min(malign, MAX_PACK)
            if kind == "union":
                size = max(size, msize * count)
            else:
                offset = (offset + malign - 1) // malign * malign + msize * count
                size = offset
            align = max(align, malign)
        size = (size + align - 1) // align * align
        self.types[name] = (size, align)
        return size, align


def arg_bytes(args, sizes, where):
    """The stack bytes of an argument list on the 32-bit Windows target."""
    args = " ".join(args.split())
    if args in ("", "VOID", "void"):
        return 0
    total = 0
    for arg in args.split(","):
        arg = arg.strip()
        if "*" in arg or "[" in arg:
            total += POINTER
            continue
        words = [w for w in arg.split() if w not in QUALIFIERS]
        ctype = " ".join(words)
        if not sizes.known(ctype):  # the last word is the argument's name
            ctype = " ".join(words[:-1])
        size, _ = sizes.of(ctype, "%s (%s)" % (where, arg))
        total += (size + 3) // 4 * 4
    return total


def exports_of(texts):
    """(name, convention, stack bytes) of every export declared in the header texts."""
    sizes = Sizes(texts)
    exports = []
    for text in texts:
        for conv, name, args in DECL.findall(strip_comments(text)):
            nbytes = arg_bytes(args, sizes, name) if conv == "QX_SDK_STDCALL" else 0
            exports.append((name, conv, nbytes))
    return exports


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--headers", nargs="+", required=True)
    ap.add_argument("--map", required=True)
    ap.add_argument("--def", dest="deffile")
    a = ap.parse_args()
    texts = []
    for h in a.headers:
        with open(h, encoding="utf-8") as fh:
            texts.append(fh.read())
    try:
        exports = exports_of(texts)
    except Fail as e:
        print("qx_exports_gen: %s" % e, file=sys.stderr)
        return 1
    if not exports:
        print("qx_exports_gen: no exports found", file=sys.stderr)
        return 1
    names = sorted({e[0] for e in exports})
    body = "{\n  global:\n" + "".join("    %s;\n" % n for n in names) + "  local:\n    *;\n};\n"
    write(a.map, body)
    if a.deffile:
        lines = ["LIBRARY qx_sdk_ipc", "EXPORTS"]
        for name, conv, nbytes in sorted(set(exports)):
            # A stdcall export stands in the DLL's table as "_Name@N", the name the 32-bit
            # compilers give it; the import library resolves "Name@N" of the callers to it.
            lines.append("    %s@%d == _%s@%d" % (name, nbytes, name, nbytes) if conv == "QX_SDK_STDCALL"
                         else "    %s" % name)
        write(a.deffile, "\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
