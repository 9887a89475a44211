#!/usr/bin/env python3
"""Runs soapcpp2 over the schema view and shapes its output for the build.

  qx_soapcpp2_run.py --soapcpp2 PATH --out DIR --view VIEW --shards K [--import-dir D ...]

* soapcpp2's report goes to DIR/soapcpp2.log and is shown only on failure.
* The generated structure readers do not pass their expected type name to the runtime, so
  a received xsi:type naming another type would be accepted. The reader of every wire type
  of the view gets its own type name passed on (an empty name, as for an answer body,
  accepts any); the run fails if the reader of a wire type was not changed.
* The serializers come out of soapcpp2 in many small files; they are dealt into exactly K
  files DIR/qx_soapC_<k>.cpp of about equal size, so that the build knows their names in
  advance and compiles them side by side.
"""

import argparse
import glob
import os
import re
import subprocess
import sys

from qx_gen_common import write_if_changed

READER = re.compile(r"^SOAP_FMAC3 struct (\w+) \* SOAP_FMAC4 soap_in_\w+\(struct soap \*soap, const char \*tag, "
                    r"struct \w+ \*a, const char \*type\)$")
BEGIN_IN = "\tif (soap_element_begin_in(soap, tag, 0, NULL))"
BEGIN_IN_TYPED = "\tif (soap_element_begin_in(soap, tag, 0, type && *type ? type : NULL))"
PER_FILE = 40  # serializer definitions per file that soapcpp2 writes


def fail(msg):
    print("qx_soapcpp2_run: " + msg, file=sys.stderr)
    sys.exit(1)


def pass_type_names(parts, wire_types):
    done = set()
    for lines in parts:
        want = None
        for i, line in enumerate(lines):
            m = READER.match(line)
            if m:
                want = m.group(1)
            elif want and line == BEGIN_IN:
                lines[i] = BEGIN_IN_TYPED
                done.add(want)
                want = None
            elif line == "}":
                want = None
    missing = sorted(wire_types - done)
    if missing:
        fail("the reader of %s was not changed" % ", ".join(missing))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--soapcpp2", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--view", required=True)
    ap.add_argument("--shards", type=int, required=True)
    ap.add_argument("--import-dir", action="append", default=[])
    a = ap.parse_args()

    for old in glob.glob(os.path.join(a.out, "soapC*.cpp")):
        os.remove(old)
    cmd = [a.soapcpp2, "-C", "-L", "-x", "-w", "-c++", "-f%d" % PER_FILE, "-d", a.out]
    cmd += ["-I" + d for d in a.import_dir] + [a.view]
    res = subprocess.run(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    with open(os.path.join(a.out, "soapcpp2.log"), "w", encoding="utf-8") as fh:
        fh.write(res.stdout)
    if res.returncode != 0 or re.search(r"error", res.stdout, re.I):
        sys.stderr.write(res.stdout)
        fail("soapcpp2 failed")

    with open(a.view, encoding="utf-8") as fh:
        wire_types = set(re.findall(r"^volatile struct (\w+)$", fh.read(), re.M))
    if not wire_types:
        fail("no wire types in the view")

    files = sorted(glob.glob(os.path.join(a.out, "soapC_*.cpp")))
    if not files:
        fail("soapcpp2 wrote no serializers")
    parts = []
    for f in files:
        with open(f, encoding="utf-8") as fh:
            parts.append(fh.read().split("\n"))
        os.remove(f)
    pass_type_names(parts, wire_types)

    # Largest part first into the smallest shard.
    shards = [[] for _ in range(a.shards)]
    sizes = [0] * a.shards
    for lines in sorted(parts, key=len, reverse=True):
        k = sizes.index(min(sizes))
        shards[k].append("\n".join(lines))
        sizes[k] += len(lines)
    for k, content in enumerate(shards):
        text = "/* Generated: the schema's serializers, part %d of %d. */\n" % (k + 1, a.shards)
        text += "\n".join(content) if content else '#include "soapH.h"\n'
        write_if_changed(os.path.join(a.out, "qx_soapC_%d.cpp" % k), text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
