"""Helpers shared by the build-time generators."""


def write_if_changed(path, text):
    """Writes only when the content changed, so that unchanged outputs do not rebuild."""
    try:
        with open(path, encoding="utf-8") as fh:
            if fh.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def target_text(text, windows):
    """The header text as the build for the target reads it: of each `#if defined(_WIN32)`
    (or `#ifdef _WIN32`) block the first branch on Windows and the second elsewhere, the
    other way round for `#if !defined(_WIN32)` (`#ifndef _WIN32`); other conditionals keep
    every branch. Directive lines themselves are dropped."""
    import re

    out, stack = [], []  # entries [kind, in_else]; kind "win", "notwin" or "other"
    for line in text.split("\n"):
        d = re.match(r"\s*#\s*(if|ifdef|ifndef|elif|else|endif)\b(.*)", line)
        if d:
            word, cond = d.group(1), " ".join(d.group(2).split())
            if word in ("if", "ifdef", "ifndef"):
                if (word == "ifdef" and cond == "_WIN32") or (
                        word == "if" and re.fullmatch(r"defined\s*\(?\s*_WIN32\s*\)?(\s*&&.*)?", cond)):
                    stack.append(["win", False])
                elif (word == "ifndef" and cond == "_WIN32") or (
                        word == "if" and re.fullmatch(r"!\s*defined\s*\(?\s*_WIN32\s*\)?", cond)):
                    stack.append(["notwin", False])
                else:
                    stack.append(["other", False])
            elif word in ("else", "elif") and stack:
                stack[-1][1] = True
            elif word == "endif" and stack:
                stack.pop()
            continue
        if all(k == "other" or (k == "win") == (windows != e) for k, e in stack):
            out.append(line)
    return "\n".join(out)
