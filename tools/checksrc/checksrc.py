#!/usr/bin/env python3
"""The library's source rules, checked over its folders (platform util schema core event
api transfer onvif; include/ for the layout rules). Usage: checksrc.py [--root TOP] [FILE...]
With no files, every C and C++ source and header of those folders. Each finding is printed
as "path:line: rule: what"; the exit status is 1 when there is any.

Comments and the insides of string and character literals are not code: every rule but
the layout rule reads the code alone.

banned  None of atoi, strtol, strtoul, sscanf, strncpy, sprintf as a whole word: numbers are
        read by the one bounded reader of util/qx_text.h (qx::read_decimal and its signed
        form), texts copied and formatted with a bound (qx::copy_text, snprintf).

limit   No time-out, interval, port or buffer size written as a bare number outside
        util/qx_limits.h, the one home of the library's limits. A bare number is an item
        of an initializer or argument list made of integer literals alone ("60",
        "64 * 1024", "{20, kDefault}" for its 20), not the conversion of a named value
        ("llMs / 1000"). Refused are:
          - a name of a time (one holding timeout, interval, pause, poll, sleep, delay or
            wait in either case, or ending in Ms, Sec, Secs, Seconds or their upper-case
            forms after an underscore) defined, assigned, given as a default or
            brace-initialized with a bare number of 2 or more, a #define included;
          - a name of a port (ending in Port, PortFirst, PortLast, PortEnd, Scope, _PORT or
            _SCOPE, or the name port) in the same places with a bare number of 2 or more;
          - a bare number of 2 or more among the arguments of a wait or a time-out
            setting: sleep, msleep, Sleep, usleep, sleep_for, sem_timedwait (the base
            library's QUVO_SDK_ forms too), set_timeouts, SoapContext, Timeouts,
            wait_input, wait_readable, wait_writable, socket_wait_*, prepare_upload;
          - a name of a size (ending in Size or Bytes, or holding Block, Buf, Stack or
            Backlog, in either case) in the same places with a bare number of 1024 or
            more; an array of 1024 or more elements; a product with 1024, or a shift by
            10, 20 or 30, anywhere.
        The numbers 0 and 1 stand for "none" and "at once" and are not limits. Field sizes
        of the device's structures, element counts of the protocol and result codes are
        facts of the wire, not limits, and none of the forms above names them.

name    QX_SDK_ only for the names of the public headers (the exports, their types and
        values) and the internal names that the design fixes (design-names.txt beside
        this script, each still used); the namespace qxp (the platform layer's) opened and
        defined in platform/ alone, and platform/ opens no namespace qx (the library's).

layout  One brace style, the tree's: Allman, 4-space indents. A brace that opens the body
        of a function, a control statement, a namespace, a class, struct, union or enum
        stands on a line of its own (an else or catch too: no "} else"); a lambda's body,
        an initializer and extern "C" open on their line. A line with a brace alone is
        indented by a multiple of 4, and the first line of its block 4 more (a namespace's
        and an extern "C" block's body, case labels and access specifiers at the brace's
        own indent). No tab, no blank at a line's end.

A justified exception is marked on the line itself, or on a comment line right before it,
with a comment "!checksrc! RULE: reason" (RULE one of the above, the reason in three
words or more).
"""
import argparse
import os
import re
import sys

LIBRARY = ("platform", "util", "schema", "core", "event", "api", "transfer", "onvif")
LAYOUT_ONLY = ("include",)
LIMITS_HEADER = "util/qx_limits.h"
SOURCE_SUFFIXES = (".c", ".cpp", ".h")
RULES = ("banned", "limit", "name", "layout")
DESIGN_NAMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "design-names.txt")

BANNED = re.compile(r"\b(atoi|strtol|strtoul|sscanf|strncpy|sprintf)\b")
NUMBER = re.compile(r"(?<![\w.])(0[xX][0-9A-Fa-f]+|\d+)[uUlL]*(?![\w.])")
TIME_NAME = re.compile(r"(?i:timeout|interval|pause|poll|sleep|delay|wait)|[a-z0-9](Ms|Sec|Secs|Seconds)$"
                       r"|_(MS|SEC|SECS|SECONDS)$")
PORT_NAME = re.compile(r"(Port|PortFirst|PortLast|PortEnd|Scope|_PORT|_SCOPE)$|(^|_)port$")
SIZE_NAME = re.compile(r"(?i:size|bytes)$|(?i:block|buf|stack|backlog)")
WAIT_CALL = re.compile(r"(?<![A-Za-z0-9])(msleep|sleep|Sleep|usleep|sleep_for|sem_timedwait|set_timeouts"
                       r"|SoapContext|Timeouts|wait_input|wait_readable|wait_writable|socket_wait_\w+"
                       r"|prepare_upload)\s*(?:\w+\s*)?([({])")
ASSIGNED = re.compile(r"\b([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)?(?:=(?!=)|(?=\{))")
ARRAY = re.compile(r"\b[A-Za-z_]\w*\s*\[\s*(\d+)[uUlL]*\s*\]")
KIB = re.compile(r"\*\s*1024\b|\b1024[uUlL]*\s*\*|<<\s*(10|20|30)\b")
ARITHMETIC = re.compile(r"^[\s()+\-*/%<>]*$")
DEFINE = re.compile(r"^\s*#\s*define\s+(\w+)\s+(.*)$")
MARKER = re.compile(r"!checksrc!\s*(\w+)\s*:\s*(.*)")

QX_SDK_NAME = re.compile(r"\bQX_SDK_\w+")
QXP_NAMESPACE = re.compile(r"\bnamespace\s+qxp\b")
QX_NAMESPACE = re.compile(r"\bnamespace\s+qx\b")
QXP_DEFINITION = re.compile(r"^[A-Za-z_][\w:<>,\s\*&]*[\s\*&]qxp::\w+\s*\(")
NOT_A_TYPE = re.compile(r"^(return|case|else|delete|new|throw|goto|co_return)\b")

OPENS_OWN_LINE = re.compile(r"^(?:template\s*<.*>\s*)?(?:typedef\s+)?"
                            r"(if|else|for|while|switch|do|try|catch|namespace|class|struct|union|enum)\b")
FUNCTION_TAIL = re.compile(r"\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:final\s*)?(?:->\s*[\w:<>\s\*&]+)?$")
EXTERN_C = re.compile(r'\bextern\s*"\s*"$')
ACCESS = re.compile(r"^(public|private|protected)\s*:")
LABEL = re.compile(r"^(case\b|default\s*:)")


def blank(text):
    """The text with every comment and the inside of every string and character literal
    turned into blanks (line breaks kept, so that lines and columns stay), and the texts of
    the comments by line."""
    out = []
    comments = {}
    i, n, line = 0, len(text), 1
    while i < n:
        c = text[i]
        if c == "\n":
            out.append(c)
            line += 1
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            comments.setdefault(line, []).append(text[i + 2:j])
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            body = text[i:j]
            for k, part in enumerate(body.split("\n")):
                comments.setdefault(line + k, []).append(part)
            out.append("".join(ch if ch == "\n" else " " for ch in body))
            line += body.count("\n")
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isdigit():
                out.append(c)  # a digit separator
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            closed = j < n and text[j] == c
            out.append(c + " " * (min(j, n) - i - 1) + (c if closed else ""))
            i = j + 1 if closed else j
        else:
            out.append(c)
            i += 1
    return "".join(out), comments


def numbers(text):
    """The integer literals of an expression."""
    return [int(m.group(1), 8) if re.match(r"0\d", m.group(1)) else int(m.group(1), 0)
            for m in NUMBER.finditer(text)]


def bare_numbers(text):
    """The values of the items of a list (or of one expression) that are made of numbers
    alone: "60", "64u * 1024u", "(2)"; not "llMs / 1000", which converts a named time."""
    out = []
    for item in split_top(text):
        if NUMBER.search(item) and ARITHMETIC.match(NUMBER.sub("", item)):
            out.extend(numbers(item))
    return out


def split_top(text):
    """The items of a text at its commas outside brackets, a braced list's items included."""
    text = text.strip()
    if text.startswith("{") and text.endswith("}"):
        text = text[1:-1]
    items, depth, start = [], 0, 0
    for j, c in enumerate(text):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            items.append(text[start:j])
            start = j + 1
    items.append(text[start:])
    return [i.strip() for i in items if i.strip()]


def until_end(code, start):
    """The text from start to the end of its expression: the first ';' or ',' outside
    brackets, or the bracket that closes around it."""
    depth = 0
    for j in range(start, len(code)):
        c = code[j]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return code[start:j]
            depth -= 1
        elif c in ";," and depth == 0:
            return code[start:j]
    return code[start:]


def inside_brackets(code, open_at):
    """The text inside the bracket at open_at, up to its partner (or the end)."""
    depth = 0
    for j in range(open_at, len(code)):
        if code[j] in "({":
            depth += 1
        elif code[j] in ")}":
            depth -= 1
            if depth == 0:
                return code[open_at + 1:j]
    return code[open_at + 1:]


class Checker:
    def __init__(self, root, design_names=DESIGN_NAMES):
        self.root = root
        self.design_names = design_names
        self.findings = []
        self.reported = set()
        self.public = set()
        self.design = {}
        self.used = set()

    def shown(self, path):
        return os.path.relpath(path, self.root).replace(os.sep, "/")

    def report(self, path, line, rule, what, markers):
        if rule in markers.get(line, ()) or (path, line, rule) in self.reported:
            return
        self.reported.add((path, line, rule))
        self.findings.append("%s:%d: %s: %s" % (path, line, rule, what))

    # --- the names of the public headers and of the design ---------------------------

    def load_names(self):
        include = os.path.join(self.root, "include")
        for path in sorted(sources(include)):
            code, _ = blank(read(path))
            self.public.update(QX_SDK_NAME.findall(code))
        listing = self.design_names
        for number, text in enumerate(read(listing).split("\n"), 1):
            name = text.split("#", 1)[0].strip()
            if not name:
                continue
            if not QX_SDK_NAME.fullmatch(name):
                self.findings.append("%s:%d: name: %s is no QX_SDK_ name" % (self.shown(listing), number, name))
            elif name in self.public:
                self.findings.append("%s:%d: name: %s is a name of the public headers"
                                     % (self.shown(listing), number, name))
            else:
                self.design[name] = number

    def check_unused_design_names(self):
        listing = self.design_names
        for name, number in sorted(self.design.items(), key=lambda item: item[1]):
            if name not in self.used:
                self.findings.append("%s:%d: name: %s is used nowhere in the library"
                                     % (self.shown(listing), number, name))

    # --- one file -------------------------------------------------------------------

    def check_file(self, path, rel):
        text = read(path)
        code, comments = blank(text)
        lines = text.split("\n")
        code_lines = code.split("\n")
        markers = self.markers(rel, comments, code_lines)
        top = rel.split("/", 1)[0]
        self.check_layout(rel, lines, code_lines, markers)
        if top not in LIBRARY:
            return
        for number, line in enumerate(code_lines, 1):
            for m in BANNED.finditer(line):
                self.report(rel, number, "banned", "%s: read numbers with qx::read_decimal, copy and format "
                            "with a bound" % m.group(1), markers)
            self.check_names(rel, number, line, top, markers)
        if rel != LIMITS_HEADER:
            self.check_limits(rel, code_lines, markers)

    def markers(self, rel, comments, code_lines):
        """The rules excepted by line: a marker on the line, or on a comment line of its
        own right before it."""
        out = {}
        for number, texts in comments.items():
            for t in texts:
                m = MARKER.search(t)
                if not m:
                    continue
                rule, reason = m.group(1), m.group(2).strip()
                if rule not in RULES or len(reason.split()) < 3:
                    self.findings.append("%s:%d: marker: \"!checksrc! RULE: reason\", RULE one of %s and the "
                                         "reason in words" % (rel, number, ", ".join(RULES)))
                    continue
                target = number
                if not code_lines[number - 1].strip():
                    target = number + 1
                    while target <= len(code_lines) and not code_lines[target - 1].strip():
                        target += 1
                out.setdefault(target, set()).add(rule)
                out.setdefault(number, set()).add(rule)
        return out

    def check_names(self, rel, number, line, top, markers):
        for name in QX_SDK_NAME.findall(line):
            if name in self.design:
                self.used.add(name)
            elif name not in self.public:
                self.report(rel, number, "name", "%s: QX_SDK_ is for the exports and the design's own names; "
                            "a helper of the library goes into qx::" % name, markers)
        if top != "platform":
            if QXP_NAMESPACE.search(line):
                self.report(rel, number, "name", "namespace qxp outside platform/", markers)
            elif QXP_DEFINITION.match(line) and not NOT_A_TYPE.match(line):
                self.report(rel, number, "name", "a definition in qxp outside platform/", markers)
        elif QX_NAMESPACE.search(line):
            self.report(rel, number, "name", "namespace qx in platform/: the platform layer's names are in qxp",
                        markers)

    def check_limits(self, rel, code_lines, markers):
        for number, line in enumerate(code_lines, 1):
            m = DEFINE.match(line)
            if m:
                self.check_value(rel, number, m.group(1), m.group(2), markers)
            else:
                for m in ASSIGNED.finditer(line):
                    value = until_end(line, m.end() + (1 if line[m.end():m.end() + 1] == "{" else 0))
                    self.check_value(rel, number, m.group(1), value, markers)
            for m in WAIT_CALL.finditer(line):
                args = inside_brackets(line, m.start(2))
                if any(v >= 2 for v in bare_numbers(args)):
                    self.report(rel, number, "limit", "a time given as a number to %s: name it in %s"
                                % (m.group(1), LIMITS_HEADER), markers)
            for m in ARRAY.finditer(line):
                if int(m.group(1)) >= 1024:
                    self.report(rel, number, "limit", "an array of %s: a buffer size belongs in %s"
                                % (m.group(1), LIMITS_HEADER), markers)
            if KIB.search(line):
                self.report(rel, number, "limit", "a size in KiB or MiB: name it in %s" % LIMITS_HEADER, markers)

    def check_value(self, rel, number, name, value, markers):
        values = bare_numbers(value)
        if TIME_NAME.search(name) and any(v >= 2 for v in values):
            self.report(rel, number, "limit", "%s: a time as a number; name it in %s" % (name, LIMITS_HEADER),
                        markers)
        elif PORT_NAME.search(name) and any(v >= 2 for v in values):
            self.report(rel, number, "limit", "%s: a port as a number; name it in %s" % (name, LIMITS_HEADER),
                        markers)
        elif SIZE_NAME.search(name) and any(v >= 1024 for v in values):
            self.report(rel, number, "limit", "%s: a buffer size as a number; name it in %s"
                        % (name, LIMITS_HEADER), markers)

    def check_layout(self, rel, lines, code_lines, markers):
        for number, line in enumerate(lines, 1):
            if "\t" in line:
                self.report(rel, number, "layout", "a tab", markers)
            if line != line.rstrip():
                self.report(rel, number, "layout", "a blank at the line's end", markers)
        previous = ""
        for index, line in enumerate(code_lines):
            number = index + 1
            stripped = line.strip()
            if not stripped or stripped.startswith("#"):
                continue
            if stripped == "{":
                indent = len(line) - len(line.lstrip())
                if indent % 4:
                    self.report(rel, number, "layout", "a brace indented by %d, not a multiple of 4" % indent,
                                markers)
                self.check_block_start(rel, number, indent, previous, code_lines[index + 1:], markers)
            elif re.match(r"^\}\s*(else|catch)\b", stripped):
                self.report(rel, number, "layout", "\"} %s\": the brace stands alone, %s on the next line"
                            % (stripped[1:].split()[0], stripped[1:].split()[0]), markers)
            elif stripped.endswith("{") and self.brace_opens_own_line(stripped[:-1].rstrip()):
                self.report(rel, number, "layout", "this opening brace goes on a line of its own", markers)
            previous = stripped

    @staticmethod
    def brace_opens_own_line(head):
        """Whether the brace at the end of a line after head opens a body that goes on a
        line of its own: a function's, a control statement's, a namespace's or a type's;
        not a lambda's, an initializer's or extern "C"'s."""
        if is_lambda(head) or EXTERN_C.search(head) or head.endswith(("(", ",", "return", "{")):
            return False
        if assigns_at_top(head):
            return False
        return bool(OPENS_OWN_LINE.match(head) or FUNCTION_TAIL.search(head))

    def check_block_start(self, rel, number, indent, previous, rest, markers):
        for line in rest:
            stripped = line.strip()
            if not stripped or stripped.startswith("#"):
                continue
            inner = len(line) - len(line.lstrip())
            flat = re.match(r"^namespace\b", previous) or EXTERN_C.search(previous) or stripped.startswith("}") or \
                ACCESS.match(stripped) or LABEL.match(stripped)
            if flat and inner == indent or inner == indent + 4:
                return
            self.report(rel, number + 1 + rest.index(line), "layout", "indented by %d in a block whose brace is "
                        "indented by %d: 4 more" % (inner, indent), markers)
            return


def assigns_at_top(head):
    """Whether head holds an '=' of its own outside brackets (not ==, <=, >=, !=)."""
    depth = 0
    for j, c in enumerate(head):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "=" and depth == 0 and head[j - 1:j] not in ("=", "!", "<", ">") and head[j + 1:j + 2] != "=":
            return True
    return False


def is_lambda(head):
    """Whether a line's code before its final '{' ends a lambda's head: the capture list,
    its parameters and what may follow them (mutable, noexcept, a return type)."""
    head = re.sub(r"(\s*->\s*[\w:<>\s\*&]+|\s*\bmutable|\s*\bnoexcept)+$", "", head).rstrip()
    if head.endswith("]"):
        return True
    if not head.endswith(")"):
        return False
    depth = 0
    for j in range(len(head) - 1, -1, -1):
        if head[j] == ")":
            depth += 1
        elif head[j] == "(":
            depth -= 1
            if depth == 0:
                return head[:j].rstrip().endswith("]")
    return False


def read(path):
    with open(path, encoding="utf-8", newline="") as f:
        return f.read()


def sources(folder):
    for dirpath, dirnames, filenames in os.walk(folder):
        dirnames.sort()
        for name in sorted(filenames):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(dirpath, name)


def check_tree(root, design_names=DESIGN_NAMES, files=None):
    """The findings over the given files, or over every source of the library's folders
    and include/ (then with the design names that nothing uses)."""
    checker = Checker(os.path.abspath(root), design_names)
    checker.load_names()
    if files:
        paths = [os.path.abspath(p) for p in files]
    else:
        paths = [p for top in LIBRARY + LAYOUT_ONLY for p in sources(os.path.join(checker.root, top))]
    for path in paths:
        checker.check_file(path, checker.shown(path))
    if not files:
        checker.check_unused_design_names()
    return checker.findings


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser.add_argument("files", nargs="*")
    args = parser.parse_args(argv)
    findings = check_tree(args.root, files=args.files)
    for finding in findings:
        print(finding)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
