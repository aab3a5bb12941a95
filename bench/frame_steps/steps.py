#!/usr/bin/env python3
"""Measures how far slow motion steps from one picture on the screen to the next, in a recording
of a small part of the screen at 60 captures a second (raw RGB frames and ffmpeg's showinfo log).

  steps.py snow  FRAMES WIDTH HEIGHT SHOWINFO_LOG STRIP_PREFIX
  steps.py pulse FRAMES WIDTH HEIGHT SHOWINFO_LOG STRIP_PREFIX

snow: every flake is followed from picture to picture; each time one moves, its step in pixels
and the time since its last step are counted.
pulse: the laser dot's outermost glow ring is measured to a fraction of a pixel in every picture;
each change of its radius is a step.

Prints one line of figures and writes a few successive captures side by side, enlarged, as PPM
files (STRIP_PREFIX.ppm, STRIP_PREFIX-closeup.ppm) to look at, and every step measured to
STRIP_PREFIX.txt.
"""
import math
import re
import sys

BRIGHT = re.compile(rb"[\xa0-\xff]+")


def frames(path, size):
    with open(path, "rb") as f:
        while True:
            frame = f.read(size)
            if len(frame) < size:
                return
            yield frame


def capture_times(log):
    with open(log, encoding="utf-8", errors="replace") as f:
        return [float(m.group(1)) for m in re.finditer(r"pts_time:\s*([0-9.]+)", f.read())]


def grey(frame):
    # The flakes are near white on the blue desktop: green alone tells them apart.
    return frame[1::3]


def flakes(frame, width):
    """Centres of the bright blobs, weighted by how bright each pixel is."""
    pixels = grey(frame)
    runs = []
    for match in BRIGHT.finditer(pixels):
        start, end = match.span()
        while start < end:  # a run that wraps past a row's end is two runs
            row, column = divmod(start, width)
            stop = min(end, (row + 1) * width)
            runs.append((row, column, stop - row * width, pixels[start:stop]))
            start = stop
    parent = list(range(len(runs)))

    def root(i):
        while parent[i] != i:
            parent[i] = parent[parent[i]]
            i = parent[i]
        return i

    by_row = {}
    for i, (row, begin, end, _) in enumerate(runs):
        for j in by_row.get(row - 1, []):
            _, other_begin, other_end, _ = runs[j]
            if other_begin < end + 1 and begin < other_end + 1:
                parent[root(i)] = root(j)
        by_row.setdefault(row, []).append(i)
    sums = {}
    for i, (row, begin, _, values) in enumerate(runs):
        total = sums.setdefault(root(i), [0.0, 0.0, 0.0])
        for offset, value in enumerate(values):
            weight = value - 0x9F
            total[0] += weight
            total[1] += weight * (begin + offset)
            total[2] += weight * row
    return [(x / w, y / w) for w, x, y in sums.values() if w > 0]


def glow_radius(frame, width, height):
    """Radius of the dot's outer glow, from the dot (the middle of the recording) to the right,
    where the pet's paw never reaches: the glow's faint red above the desktop's, summed along the
    middle rows, is how far it reaches, to a fraction of a pixel (inner rings count as full)."""
    corner = (width - 1) * 3  # the desktop in the top right corner of the recording
    background = frame[corner] - frame[corner + 2]
    full = 25  # how much redder than the desktop the glow alone makes a pixel
    reach = []
    for y in range(height // 2 - 1, height // 2 + 2):
        row = frame[y * width * 3:(y + 1) * width * 3]
        reach.append(sum(min(1.0, max(0, row[i] - row[i + 2] - background) / full)
                         for i in range(width // 2 * 3, width * 3, 3)))
    return sum(reach) / len(reach)


def nearest(point, others):
    best, best_distance = None, float("inf")
    for i, other in enumerate(others):
        d = math.dist(point, other)
        if d < best_distance:
            best, best_distance = i, d
    return best, best_distance


def percentile(values, fraction):
    if not values:
        return float("nan")
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def write_strip(prefix, shots, width, height, zoom=4, count=8):
    """Writes `count` successive captures side by side, each pixel `zoom` times as large."""
    rows = []
    for y in range(height):
        row = bytearray()
        for frame in shots[:count]:
            line = frame[y * width * 3:(y + 1) * width * 3]
            for x in range(width):
                row += line[x * 3:x * 3 + 3] * zoom
            row += b"\xff\xff\xff" * zoom  # a white gap between captures
        rows.extend([bytes(row)] * zoom)
    with open(prefix, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (len(rows[0]) // 3, len(rows)))
        for row in rows:
            f.write(row)


def crop(frame, width, x, y, w, h):
    return b"".join(frame[((y + r) * width + x) * 3:((y + r) * width + x + w) * 3] for r in range(h))


def main():
    kind, path, width, height, log, strip = sys.argv[1:7]
    width, height = int(width), int(height)
    times = capture_times(log)
    shots = list(frames(path, width * height * 3))
    times = times[:len(shots)]
    shots = shots[:len(times)]
    if len(shots) < 10:
        sys.exit(f"only {len(shots)} captures")
    span = times[-1] - times[0]
    # Pictures that reached the screen: the captures that differ from the one before.
    changes = [i for i in range(1, len(shots)) if shots[i] != shots[i - 1]]
    pictures = [0] + changes
    gaps = [1000 * (times[b] - times[a]) for a, b in zip(pictures, pictures[1:])]
    line = (f"{kind}: {len(shots) / span:.0f} captures/s, {len(changes) / span:.1f} pictures/s, "
            f"between pictures ms p50 {percentile(gaps, .5):.0f} p90 {percentile(gaps, .9):.0f} "
            f"max {max(gaps, default=0):.0f}")
    if kind == "snow":
        steps, intervals = [], []
        previous = flakes(shots[0], width)
        moved_at = [times[0]] * len(previous)
        for i in changes:
            now = flakes(shots[i], width)
            now_moved_at = [None] * len(now)
            for k, point in enumerate(now):
                j, d = nearest(point, previous)
                if j is None or d > 8 or nearest(previous[j], now)[0] != k:
                    now_moved_at[k] = times[i]
                    continue  # a flake coming in or going out, or two crossing
                if d > 0.2:
                    steps.append(d)
                    intervals.append(1000 * (times[i] - moved_at[j]))
                    now_moved_at[k] = times[i]
                else:
                    now_moved_at[k] = moved_at[j]
            previous, moved_at = now, now_moved_at
        with open(strip + ".txt", "w") as f:
            f.writelines(f"{s:.2f} {t:.0f}\n" for s, t in zip(steps, intervals))
        speeds = [s / (t / 1000) for s, t in zip(steps, intervals) if t > 0]
        line += (f"; flake steps: {len(steps)}, px p50 {percentile(steps, .5):.2f} "
                 f"p90 {percentile(steps, .9):.2f} max {max(steps, default=0):.2f}; "
                 f"a flake's own pictures ms apart p50 {percentile(intervals, .5):.0f} "
                 f"p90 {percentile(intervals, .9):.0f}; speed px/s p50 {percentile(speeds, .5):.0f} "
                 f"max {percentile(speeds, .99):.0f}")
        # A close look at the middle of the recording: the highest flake, falling into the box.
        middle = len(shots) // 2
        x, y = min(flakes(shots[middle], width), key=lambda p: p[1], default=(width / 2, height / 2))
        box = 24
        x0 = int(min(max(0, x - box / 2), width - box))
        y0 = int(min(max(0, y - 4), height - box))
        closeup = [crop(s, width, x0, y0, box, box) for s in shots[middle:middle + 8]]
        write_strip(strip + "-closeup.ppm", closeup, box, box, zoom=8)
    else:
        radii = [glow_radius(shots[i], width, height) for i in pictures]
        # Pictures where only the pet changed leave the glow as it was.
        deltas = [abs(b - a) for a, b in zip(radii, radii[1:]) if abs(b - a) > 0.05]
        with open(strip + ".txt", "w") as f:
            f.writelines(f"{times[i] - times[0]:.3f} {r:.2f}\n" for i, r in zip(pictures, radii))
        line += (f"; glow radius px {min(radii):.2f}..{max(radii):.2f}, {len(deltas) / span:.1f} "
                 f"steps/s, step px p50 "
                 f"{percentile(deltas, .5):.2f} p90 {percentile(deltas, .9):.2f} "
                 f"max {max(deltas, default=0):.2f}")
    print(line)
    write_strip(strip + ".ppm", shots[len(shots) // 2:], width, height, zoom=1 if kind == "snow" else 4)


if __name__ == "__main__":
    main()
