#!/usr/bin/env python3
"""Times programs from their start, in turn (A B A B ...), on one processor, and prints
each one's median, minimum and maximum, its median against the first one's, and the exit
statuses it gave (a batch run that ends with other than its usual status did other work).
The timer itself runs on the other processors, where there are any.

  time_startup.py exit|paint RUNS CPU NAME=COMMAND [NAME=COMMAND ...]

exit: until the program has ended. paint: until its first window has been painted and
sent to the X server; the program is then ended. The library named by PAINT_PROBE in the
environment (bench/PaintProbe.cpp, built as libpaint_probe.so) is preloaded into every
program alike and reports that moment. COMMAND is split as a shell splits words and
started without a shell; the environment passes on."""

import os
import shlex
import statistics
import subprocess
import sys
import time

PAINTED_LINE = b"painted\n"


def run_once(mode, argv, cpu):
    env = dict(os.environ)
    if mode == "paint":
        probe = os.path.abspath(env["PAINT_PROBE"])
        env["LD_PRELOAD"] = " ".join(filter(None, [probe, env.get("LD_PRELOAD")]))
    start = time.perf_counter()
    process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE if mode == "paint" else subprocess.DEVNULL,
                               preexec_fn=lambda: os.sched_setaffinity(0, {cpu}))
    if mode == "exit":
        status = process.wait()
        return time.perf_counter() - start, status
    painted = None
    for line in process.stderr:
        if line == PAINTED_LINE:
            painted = time.perf_counter() - start
            break
    process.kill()
    process.wait()
    process.stderr.close()
    if painted is None:
        sys.exit(f"{argv[0]} ended before its window was painted")
    return painted, 0


def main():
    if len(sys.argv) < 5 or sys.argv[1] not in ("exit", "paint"):
        sys.exit(__doc__)
    mode, runs, cpu = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    if mode == "paint" and not os.path.isfile(os.environ.get("PAINT_PROBE", "")):
        sys.exit("paint: PAINT_PROBE must name the probe library, libpaint_probe.so")
    # The timer wakes whenever a program writes on its standard error: on the timed
    # program's processor each wake-up would hold that program up.
    others = os.sched_getaffinity(0) - {cpu}
    if others:
        os.sched_setaffinity(0, others)
    programs = []
    for argument in sys.argv[4:]:
        name, _, command = argument.partition("=")
        programs.append((name, shlex.split(command)))
    # One run of each first, not counted: the files come into the page cache.
    for _, argv in programs:
        run_once(mode, argv, cpu)
    times = {name: [] for name, _ in programs}
    statuses = {name: set() for name, _ in programs}
    for _ in range(runs):
        for name, argv in programs:
            seconds, status = run_once(mode, argv, cpu)
            times[name].append(seconds)
            statuses[name].add(status)
    reference = statistics.median(times[programs[0][0]])
    for name, _ in programs:
        median = statistics.median(times[name])
        print(f"{name}: median {median:.3f} s (min {min(times[name]):.3f}, "
              f"max {max(times[name]):.3f}; {runs} runs), "
              f"{median / reference:.2f} x {programs[0][0]}; "
              f"exit status {', '.join(str(s) for s in sorted(statuses[name]))}")


if __name__ == "__main__":
    main()
