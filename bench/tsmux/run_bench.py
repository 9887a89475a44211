#!/usr/bin/env python3
"""Throughput of qx_tsmux against ffmpeg's transport-stream muxer and a plain copy.

Makes an H.264 elementary stream with ffmpeg's test source, repeats it to a few hundred
megabytes, turns it into a record stream with qx_recgen and then times, in the same run:
  qx_tsmux  REC -> TS                                  (record stream to transport stream)
  ffmpeg -f h264 -i ES -c copy -f mpegts               (the same video, ffmpeg's muxer)
  tsmux_copy REC -> copy                               (reading and writing the bytes: the ceiling)
Figures are megabytes (10^6 bytes) of input per second of wall time, best of --runs, and the
peak resident memory of each program; qx_tsmux's memory is also shown for a tenth of the input,
to show that it does not grow with it. Prints figures only; asserts nothing.
"""
import argparse
import os
import shutil
import subprocess
import sys
import time


def measure(cmd):
    """Wall time and peak RSS (KiB) of one run of cmd.

    The peak is the program's own high-water mark (VmHWM), sampled while it runs: the rusage
    figure would also count the memory of this script, which a started program inherits.
    """
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
    peak = 0
    status_path = f"/proc/{proc.pid}/status"
    while proc.poll() is None:
        try:
            with open(status_path) as f:
                for line in f:
                    if line.startswith("VmHWM:"):
                        peak = max(peak, int(line.split()[1]))
        except OSError:
            pass
        time.sleep(0.002)
    elapsed = time.perf_counter() - start
    if proc.returncode != 0:
        sys.exit("failed: " + " ".join(cmd))
    return elapsed, peak


def best(cmd, runs):
    results = [measure(cmd) for _ in range(runs)]
    return min(r[0] for r in results), max(r[1] for r in results)


def warm(path):
    with open(path, "rb") as f:
        while f.read(1 << 22):
            pass


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tsmux", required=True)
    ap.add_argument("--recgen", required=True)
    ap.add_argument("--copy", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--ffmpeg", default=shutil.which("ffmpeg"))
    ap.add_argument("--seconds", type=int, default=20, help="length of the generated clip")
    ap.add_argument("--repeat", type=int, default=10, help="copies of the clip in the input")
    ap.add_argument("--runs", type=int, default=3)
    args = ap.parse_args()
    if not args.ffmpeg:
        sys.exit("ffmpeg not found (Debian package ffmpeg)")
    os.makedirs(args.work, exist_ok=True)
    w = lambda name: os.path.join(args.work, name)

    clip = w("clip.h264")
    if not os.path.exists(clip):
        subprocess.run([args.ffmpeg, "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                        "testsrc2=size=1280x720:rate=25", "-t", str(args.seconds),
                        "-pix_fmt", "yuv420p", "-c:v", "libx264", "-preset", "ultrafast",
                        "-bf", "0", "-g", "50", "-qp", "8", clip], check=True)
    es = w("input.h264")
    with open(es, "wb") as out:
        for _ in range(args.repeat):
            with open(clip, "rb") as src:
                shutil.copyfileobj(src, out, 1 << 20)
    rec = w("input.rec")
    small = w("small.rec")
    subprocess.run([args.recgen, "--repeat", str(args.repeat), "--audio-every", "2", clip, rec],
                   check=True)
    subprocess.run([args.recgen, "--repeat", str(max(1, args.repeat // 10)), "--audio-every", "2",
                    clip, small], check=True)
    for path in (es, rec, small):
        warm(path)

    rec_mb = os.path.getsize(rec) / 1e6
    es_mb = os.path.getsize(es) / 1e6
    small_mb = os.path.getsize(small) / 1e6
    rows = [
        ("qx_tsmux", rec_mb, best([args.tsmux, rec, w("out.ts")], args.runs), w("out.ts")),
        ("ffmpeg -c copy -f mpegts", es_mb,
         best([args.ffmpeg, "-nostdin", "-v", "error", "-y", "-f", "h264", "-i", es, "-c", "copy",
               "-f", "mpegts", w("ffmpeg.ts")], args.runs), w("ffmpeg.ts")),
        ("copy (ceiling)", rec_mb, best([args.copy, rec, w("copy.out")], args.runs), w("copy.out")),
        ("qx_tsmux, 1/10 input", small_mb, best([args.tsmux, small, w("small.ts")], args.runs),
         w("small.ts")),
    ]
    print(f"input: record stream {rec_mb:.1f} MB, elementary stream {es_mb:.1f} MB "
          f"(best of {args.runs})")
    print(f"{'':28} {'input MB':>9} {'seconds':>8} {'MB/s':>8} {'peak RSS MiB':>13} {'output MB':>10}")
    for name, mb, (secs, rss), out in rows:
        print(f"{name:28} {mb:9.1f} {secs:8.3f} {mb / secs:8.1f} {rss / 1024:13.1f} "
              f"{os.path.getsize(out) / 1e6:10.1f}")
    for name in ("out.ts", "ffmpeg.ts", "copy.out", "small.ts", "input.h264", "input.rec", "small.rec"):
        os.remove(w(name))


if __name__ == "__main__":
    main()
