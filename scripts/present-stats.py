#!/usr/bin/env python3
"""Summarises a window's present log (VOLT_PRESENT_LOG) over the flight of the first launch.

usage: present-stats.py PRESENTS.txt EVENTS.jsonl
The flight runs from the frame of the first "kick" to the first "launch_end" (or the end of the log).
"""
import json
import statistics
import sys


def percentile(values, p):
    s = sorted(values)
    if not s:
        return float("nan")
    k = (len(s) - 1) * p
    lo = int(k)
    hi = min(lo + 1, len(s) - 1)
    return s[lo] + (s[hi] - s[lo]) * (k - lo)


def main():
    notes, rows = [], []
    with open(sys.argv[1]) as f:
        for line in f:
            if line.startswith("#"):
                notes.append(line[1:].strip())
                continue
            t, frame, steps, blend, blended, draw = line.split()[:6]
            rows.append((float(t), int(frame), int(steps), float(blend), int(blended), float(draw)))
    kick = end = None
    with open(sys.argv[2]) as f:
        for line in f:
            e = json.loads(line)
            if e.get("event") == "kick" and kick is None:
                kick = e["frame"]
            elif e.get("event") == "launch_end" and kick is not None and end is None:
                end = e["frame"]
    if kick is None:
        sys.exit("present-stats: no kick in the event log")
    # The kick's animation plays first: the flight proper starts a second after the kick.
    start = kick + 24
    flight = [r for r in rows if r[1] >= start and (end is None or r[1] <= end)]
    if len(flight) < 10:
        sys.exit("present-stats: too few presents in flight (%d)" % len(flight))
    seconds = flight[-1][0] - flight[0][0]
    intervals = [(b[0] - a[0]) * 1000 for a, b in zip(flight, flight[1:])]
    new = sum(1 for r in flight[1:] if r[2] > 0 or r[4] > 0)
    draws = [r[5] for r in flight]
    for n in notes:
        if not n.startswith("seconds "):
            print(n)
    print("flight: frames %d..%d, %.2f s, %d presents" % (flight[0][1], flight[-1][1], seconds, len(flight)))
    print("presents/s        %.1f" % ((len(flight) - 1) / seconds))
    print("new pictures/s    %.1f" % (new / seconds))
    # Steps a second between the first and the last present that followed a step (each drawn
    # within a refresh of its step).
    stepped = [r for r in flight if r[2] > 0]
    print("steps/s           %.2f" % ((stepped[-1][1] - stepped[0][1]) / (stepped[-1][0] - stepped[0][0])))
    print("interval median   %.1f ms" % statistics.median(intervals))
    print("interval p99      %.1f ms" % percentile(intervals, 0.99))
    print("interval max      %.1f ms" % max(intervals))
    print("draw per present  median %.0f us, p99 %.0f us" % (statistics.median(draws), percentile(draws, 0.99)))
    print("blended objects   median %d per present" % statistics.median([r[4] for r in flight]))


main()
