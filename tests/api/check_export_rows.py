#!/usr/bin/env python3
"""Every export of a configuration family header has exactly one row in its family's rows
file or one entry in the departure list; each departure names a test of the test program
whose body calls the export (directly, or through a table of its source file that the body
uses).

check_export_rows.py <include dir> <rows dir> <departure list> <test program> <family>...
"""
import glob
import re
import subprocess
import sys

include_dir, rows_dir, departure_list, program = sys.argv[1:5]
families = sys.argv[5:]
faults = []


TOKENS = re.compile(r"\"(?:\\.|[^\"\\])*\"|'(?:\\.|[^'\\])*'|/\*.*?\*/|//[^\n]*", re.S)


def without_comments(text):
    """The text with its comments blanked; texts and characters in quotes stay."""
    return TOKENS.sub(lambda m: m.group(0) if m.group(0)[0] in "\"'" else " ", text)


def declared(header):
    text = without_comments(open(header, encoding="utf-8").read())
    return re.findall(r"QX_SDK_API\s+[\w\s\*]+?\s+QX_SDK_(?:STDCALL|CDECL)\s+(\w+)\s*\(", text)


def first_fields(path):
    """(line number, first field) of every row of a " | "-separated file."""
    out = []
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        if line.strip() and not line.lstrip().startswith("#"):
            out.append((number, [f.strip() for f in line.split("|")]))
    return out


# The exports and their rows, family by family.
family_of = {}
rows = {}
for family in families:
    exports = declared(f"{include_dir}/qx_sdk_ipc_{family}.h")
    if not exports:
        faults.append(f"qx_sdk_ipc_{family}.h: no exports found")
    for e in exports:
        family_of[e] = family
        rows[e] = []
    for number, fields in first_fields(f"{rows_dir}/{family}.cases"):
        name = fields[0]
        if family_of.get(name) != family:
            faults.append(f"{family}.cases:{number}: {name} is no export of qx_sdk_ipc_{family}.h")
        else:
            rows[name].append(number)

# The departures.
departures = {}
for number, fields in first_fields(departure_list):
    if len(fields) != 2:
        faults.append(f"{departure_list}:{number}: expected \"export | test\"")
        continue
    name, test = fields
    if name not in family_of:
        faults.append(f"{departure_list}:{number}: {name} is no export of a configuration family")
        continue
    departures.setdefault(name, []).append((number, test))

for name, family in sorted(family_of.items()):
    n_rows, n_departures = len(rows[name]), len(departures.get(name, []))
    if n_rows + n_departures == 0:
        faults.append(f"{name} ({family}): neither a row in {family}.cases nor a departure test")
    elif n_rows > 1:
        faults.append(f"{name}: {n_rows} rows in {family}.cases (lines {rows[name]})")
    elif n_departures > 1:
        faults.append(f"{name}: {n_departures} entries in the departure list")
    elif n_rows and n_departures:
        faults.append(f"{name}: a row in {family}.cases and an entry in the departure list")

# The tests that the program has.
listing = subprocess.run([program, "--gtest_list_tests"], capture_output=True, text=True, check=True).stdout
registered = set()
suite = ""
for line in listing.splitlines():
    line = line.split("#")[0].rstrip()
    if not line:
        continue
    if not line.startswith(" "):
        suite = line.strip()
    else:
        registered.add(suite + line.strip())

# Each departure test's body and the file-scope tables ("kName[] = { ... };") of its source.
sources = {p: without_comments(open(p, encoding="utf-8").read()) for p in sorted(glob.glob(f"{rows_dir}/*.cpp"))}

def braced(text, at):
    """The text from the brace at `at` to its partner (texts and characters in quotes skipped)."""
    depth, i = 0, at
    while i < len(text):
        c = text[i]
        if c in "\"'":
            i += 1
            while i < len(text) and text[i] != c:
                i += 2 if text[i] == "\\" else 1
        elif c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
            if depth == 0:
                return text[at : i + 1]
        i += 1
    return text[at:]


def body_of(suite_name, test_name):
    header = r"^\s*TEST(?:_F|_P)?\s*\(\s*%s\s*,\s*%s\s*\)\s*\{" % (re.escape(suite_name), re.escape(test_name))
    pattern = re.compile(header, re.M)
    for text in sources.values():
        m = pattern.search(text)
        if m:
            return text, braced(text, m.end() - 1)
    return None, None


def tables_of(text):
    return {m.group(1): braced(text, m.end() - 1) for m in re.finditer(r"\b(k\w+)\s*\[\s*\w*\s*\]\s*=\s*\{", text)}


for name, entries in sorted(departures.items()):
    for number, test in entries:
        where = f"{departure_list}:{number}: {name}"
        if test not in registered:
            faults.append(f"{where}: {program} has no test {test}")
            continue
        suite_name, _, test_name = test.rpartition(".")
        text, body = body_of(suite_name.split("/")[-1], test_name.split("/")[0])
        if body is None:
            faults.append(f"{where}: the source of {test} is not in {rows_dir}")
            continue
        calls = re.compile(r"\b%s\b" % re.escape(name))
        if calls.search(body):
            continue
        tables = tables_of(text)
        if not any(calls.search(table) and re.search(r"\b%s\b" % name_of, body) for name_of, table in tables.items()):
            faults.append(f"{where}: {test} does not call it")

for f in faults:
    print(f)
if not faults:
    print(f"{len(family_of)} exports: {sum(1 for r in rows.values() if r)} rows, {len(departures)} departures")
sys.exit(1 if faults else 0)
