#!/usr/bin/env python3
"""The README's session sample, as it stands there: its C block is compiled with the C
compiler (C99, every warning an error), linked with the library and run against the fake
camera on 127.0.0.1; it must log in, read the device name the camera answers and end with 0.
Usage: run_readme_sample.py README CC INCLUDE_DIR LIBRARY FAKE_CAMERA WORK_DIR"""
import os
import re
import subprocess
import sys
import time


def main():
    readme, cc, include, library, camera, work = sys.argv[1:7]
    blocks = re.findall(r"```c\n(.*?)```", open(readme, encoding="utf-8").read(), re.S)
    if not blocks:
        print("the README has no C block")
        return 1
    os.makedirs(work, exist_ok=True)
    source = os.path.join(work, "session.c")
    program = os.path.join(work, "session")
    with open(source, "w", encoding="utf-8") as f:
        f.write(blocks[0])
    libdir = os.path.dirname(os.path.abspath(library))
    subprocess.run([cc, "-std=c99", "-D_POSIX_C_SOURCE=200809L", "-Wall", "-Wextra", "-Werror", "-I", include,
                    source, library, "-Wl,-rpath," + libdir, "-o", program], check=True)

    cam = subprocess.Popen([camera, "--port", "0", "--user", "admin", "--password", "admin", "--seconds", "60"],
                           stdout=subprocess.PIPE, text=True)
    try:
        line = cam.stdout.readline()
        m = re.match(r"listening on 127\.0\.0\.1:(\d+)", line)
        if not m:
            print("the fake camera did not start: %r" % line)
            return 1
        start = time.monotonic()
        run = subprocess.run([program, "127.0.0.1", m.group(1), "admin", "admin", "1"], capture_output=True,
                             text=True, timeout=60)
        print(run.stdout, end="")
        if run.returncode != 0 or "device name: qx fake camera" not in run.stdout:
            print(run.stderr, end="")
            print("the sample ended with %d after %.1f s" % (run.returncode, time.monotonic() - start))
            return 1
        return 0
    finally:
        cam.terminate()
        cam.wait()


if __name__ == "__main__":
    sys.exit(main())
