#!/usr/bin/python3
"""Our rolling-ball background side by side with scikit-image's restoration.rolling_ball.

Both sides get the same image and radius, 2 threads each, and run pinned to the same two
cores; each time is the median of 3 runs. The image is a smooth lighting field (no grains,
no texture), where the two algorithms agree: scikit-image returns the ball's apex (an
erosion), ours the ball's envelope after a 3 x 3 mean, and both equal a surface that is
smoother than the ball. Fails unless ours is fast enough at every radius and the two
backgrounds agree within 1 grey level outside a border band as wide as the radius.

usage: compare_rolling_ball.py TOOL CPUS   (TOOL: build/release/bench/rolling_ball_tool,
                                            CPUS: two cores, as for taskset, e.g. 0,1)
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

import numpy as np
from skimage import restoration

WIDTH = 4000
HEIGHT = 3000
THREADS = 2
RUNS = 3
# Radius (pixels) -> the least factor by which ours must be faster.
LEAST_SPEEDUP = {3: 3.0, 10: 3.0, 30: 10.0, 50: 10.0}
LARGEST_DIFFERENCE = 1.0  # grey levels


def lighting_field():
    """A smooth 4000 x 3000 lighting field in grey levels: a broad hump over a ramp."""
    x = np.linspace(0.0, 1.0, WIDTH, dtype=np.float64)[np.newaxis, :]
    y = np.linspace(0.0, 1.0, HEIGHT, dtype=np.float64)[:, np.newaxis]
    field = 70.0 + 40.0 * x + 25.0 * y + 50.0 * np.sin(np.pi * x) * np.sin(np.pi * y)
    return field.astype(np.float32)


def write_pfm(path, image):
    """A one-channel little-endian PFM: rows from the bottom up."""
    with open(path, "wb") as out:
        out.write(b"Pf\n%d %d\n-1.0\n" % (image.shape[1], image.shape[0]))
        out.write(np.ascontiguousarray(image[::-1], dtype="<f4").tobytes())


def read_pfm(path):
    with open(path, "rb") as source:
        header = []
        while len(header) < 4:
            line = source.readline()
            if not line:
                raise ValueError(path + ": not a PFM image")
            header.extend(line.split())
        if header[0] != b"Pf":
            raise ValueError(path + ": not a one-channel PFM image")
        width, height, scale = int(header[1]), int(header[2]), float(header[3])
        order = "<f4" if scale < 0 else ">f4"
        data = np.frombuffer(source.read(width * height * 4), dtype=order)
    return data.reshape(height, width)[::-1].astype(np.float32)


def ours(tool, image_path, radius, folder):
    """Median seconds of our runs, and our background."""
    output = os.path.join(folder, "ours_%d.pfm" % radius)
    result = subprocess.run(
        [tool, image_path, str(radius), output, str(THREADS), str(RUNS)],
        check=True, capture_output=True, text=True)
    seconds = [float(line) for line in result.stdout.split()]
    return statistics.median(seconds), read_pfm(output)


def theirs(image, radius):
    """Median seconds of scikit-image's runs, and its background."""
    seconds = []
    background = None
    for _ in range(RUNS):
        start = time.perf_counter()
        background = restoration.rolling_ball(image, radius=radius, num_threads=THREADS)
        seconds.append(time.perf_counter() - start)
    return statistics.median(seconds), background


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    tool = sys.argv[1]
    cpus = {int(cpu) for cpu in sys.argv[2].split(",")}
    # Both sides on the same cores: the tool inherits this process's affinity.
    os.sched_setaffinity(0, cpus)
    image = lighting_field()
    failures = []
    print("Rolling ball on a %d x %d lighting field, %d threads, cores %s, median of %d runs"
          % (WIDTH, HEIGHT, THREADS, sys.argv[2], RUNS))
    print("%6s %10s %14s %8s %16s" % ("radius", "ours (s)", "scikit (s)", "ratio",
                                       "largest diff"))
    with tempfile.TemporaryDirectory() as folder:
        image_path = os.path.join(folder, "field.pfm")
        write_pfm(image_path, image)
        for radius, least in LEAST_SPEEDUP.items():
            our_time, our_background = ours(tool, image_path, radius, folder)
            their_time, their_background = theirs(image, radius)
            band = slice(radius, -radius)
            difference = float(np.max(np.abs(
                our_background[band, band].astype(np.float64)
                - their_background[band, band].astype(np.float64))))
            ratio = their_time / our_time
            print("%6d %10.3f %14.3f %8.1f %16.3f" % (radius, our_time, their_time, ratio,
                                                       difference))
            if ratio < least:
                failures.append("radius %d: ours is %.1f times faster, at least %.0f wanted"
                                % (radius, ratio, least))
            if not difference <= LARGEST_DIFFERENCE:
                failures.append("radius %d: the backgrounds differ by %.3f grey levels"
                                % (radius, difference))
    for failure in failures:
        print("FAIL: " + failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
