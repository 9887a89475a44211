#!/usr/bin/env python3
"""The shared library's dynamic symbol table holds the declared exports and nothing else."""
import re
import subprocess
import sys

lib, headers = sys.argv[1], sys.argv[2:]
declared = set()
for h in headers:
    text = re.sub(r"/\*.*?\*/", " ", open(h, encoding="utf-8").read(), flags=re.S)
    declared |= set(re.findall(r"QX_SDK_API\s+[\w\s\*]+?\s+QX_SDK_(?:STDCALL|CDECL)\s+(\w+)\s*\(", text))
out = subprocess.run(["nm", "-D", "--defined-only", lib], capture_output=True, text=True, check=True).stdout
defined = {line.split()[-1] for line in out.splitlines() if line.strip()}
extra, missing = sorted(defined - declared), sorted(declared - defined)
if extra:
    print("symbols exported but not declared:", " ".join(extra))
if missing:
    print("declared but not exported:", " ".join(missing))
if not declared:
    print("no declared exports found")
sys.exit(1 if extra or missing or not declared else 0)
