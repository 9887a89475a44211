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
