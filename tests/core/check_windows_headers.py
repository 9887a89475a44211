#!/usr/bin/env python3
"""The public headers in a unit of the 32-bit Windows build (mingw-w64): beside <windows.h>
in either order, as C and as C++, with LONG and ULONG the platform's long and unsigned long
of 32 bits; and the names the compiler gives the exports there are exactly those of the
module definition file (the stdcall decorations computed from the argument sizes)."""
import argparse
import os
import re
import subprocess
import sys
import tempfile

ap = argparse.ArgumentParser()
ap.add_argument("--cc", required=True)
ap.add_argument("--cxx", required=True)
ap.add_argument("--nm", required=True)
ap.add_argument("--include", required=True)
ap.add_argument("--def", dest="deffile", required=True)
a = ap.parse_args()
for tool in (a.cc, a.cxx, a.nm):
    if not tool or not os.path.exists(tool):
        sys.exit("the mingw-w64 i686 tools are missing (tools/install-deps installs g++-mingw-w64-i686-posix)")

with open(a.deffile, encoding="utf-8") as fh:
    lines = fh.read().split("\n")
# "Name@N == _Name@N": the name the callers' compiler uses comes first.
expected = {l.split("==")[0].strip() for l in lines[lines.index("EXPORTS") + 1:] if l.strip()}
names = sorted(e.split("@")[0] for e in expected)

SIZES_C = "typedef char qx_check_sizes[(sizeof(LONG) == 4 && sizeof(ULONG) == 4) ? 1 : -1];\n"
SIZES_CXX = ("#include <type_traits>\n"
             "static_assert(sizeof(LONG) == 4 && sizeof(ULONG) == 4, \"32-bit LONG and ULONG\");\n"
             "static_assert(std::is_same<LONG, long>::value && std::is_same<ULONG, unsigned long>::value,\n"
             "              \"the platform's long and unsigned long\");\n")
USE = "void qx_use(void)\n{\n    void (*volatile pf)(void);\n" + "".join(
    "    pf = (void (*)(void))%s;\n" % n for n in names) + "    (void)pf;\n}\n"

failed = False
with tempfile.TemporaryDirectory() as work:
    for lang, compiler, sizes in (("c", a.cc, SIZES_C), ("cpp", a.cxx, SIZES_CXX)):
        for first in ("windows", "ours"):
            heads = ["#include <windows.h>", '#include "qx_sdk_ipc.h"']
            if first == "ours":
                heads.reverse()
            src = os.path.join(work, "unit_%s_%s.%s" % (lang, first, lang))
            obj = src + ".o"
            with open(src, "w", encoding="utf-8") as fh:
                fh.write("\n".join(heads) + "\n" + sizes + ('extern "C" ' if lang == "cpp" else "") + USE)
            r = subprocess.run([compiler, "-c", "-Wall", "-Wextra", "-Werror", "-I", a.include, src, "-o", obj],
                               capture_output=True, text=True)
            if r.returncode != 0:
                print("%s, %s header first: does not compile\n%s" % (lang, first, r.stderr))
                failed = True
                continue
            out = subprocess.run([a.nm, "-u", obj], capture_output=True, text=True, check=True).stdout
            got = set()
            for sym in out.split():
                m = re.fullmatch(r"__imp__(QX_SDK_\w+(?:@\d+)?)", sym)
                if m:
                    got.add(m.group(1))
            if got != expected:
                print("%s, %s header first: the compiler's names differ from the .def file" % (lang, first))
                print("  only in the .def file:", " ".join(sorted(expected - got)))
                print("  only from the compiler:", " ".join(sorted(got - expected)))
                failed = True
sys.exit(1 if failed else 0)
