#!/usr/bin/env python3
"""The export table of qx_sdk_ipc.dll against the list of exports and their argument bytes
(dll_exports.txt): every stdcall export stands there as "_Name@N" with the listed N, the two
cdecl exports under their plain names, and the DLL exports nothing else. Listed exports that
this DLL does not have yet are named, without failing."""
import argparse
import re
import subprocess
import sys

ap = argparse.ArgumentParser()
ap.add_argument("--objdump", required=True)
ap.add_argument("--list", required=True)
ap.add_argument("dll")
a = ap.parse_args()

expected = {}  # name -> the figures accepted ("cdecl" or the bytes)
for line in open(a.list, encoding="utf-8"):
    line = line.split("#")[0].split()
    if not line:
        continue
    name, figures = line[0], line[1:]
    if name in expected:
        sys.exit("%s: %s listed twice" % (a.list, name))
    # A third column is the build's figure where the description disagrees with itself.
    expected[name] = set(figures[1:] or figures[:1])

dump = subprocess.run([a.objdump, "-p", a.dll], capture_output=True, text=True, check=True).stdout
table = re.search(r"\[Ordinal/Name Pointer\] Table\n(.*?)(?:\n\s*\n|\Z)", dump, re.S)
if not table:
    sys.exit("no export table in %s" % a.dll)
exported = {}
for entry in re.findall(r"^\s*\[\s*\d+\]\s+(\S+)\s*$", table.group(1), re.M):
    m = re.fullmatch(r"_(\w+)@(\d+)", entry)
    name, figure = (m.group(1), m.group(2)) if m else (entry, "cdecl")
    exported[name] = figure

failed = False
for name in sorted(exported):
    if name not in expected:
        print("exported but not listed: %s (%s)" % (name, exported[name]))
        failed = True
    elif exported[name] not in expected[name]:
        print("%s: the DLL has %s, the list %s" % (name, exported[name], "/".join(sorted(expected[name]))))
        failed = True
missing = sorted(set(expected) - set(exported))
if missing:
    print("listed, not in this DLL yet (%d): %s" % (len(missing), " ".join(missing)))
print("%d exports checked, %d %s" % (len(exported), len(exported) if not failed else 0,
                                     "match" if not failed else "- mismatches above"))
sys.exit(1 if failed or not exported else 0)
