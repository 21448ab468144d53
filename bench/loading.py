#!/usr/bin/env python3
"""Start-up, whole-game and memory figures of the game executable, for one build or several side by side.

    bench/loading.py [--runs N] [--no-window] [--only CASE] [--data-root DIR] [BUILD_DIR ...]  (default: build)

Each build directory holds `volt` with its `media/` beside it. For every build, alternating runs:
  headless game    a seeded 3-launch classic game played by a script, from process start to exit
  headless menu    start-up to the first frame that shows the menu (--exit-at-menu), and to exit
  window menu      the same in a real window on a virtual display (Xvfb)
  window round     a classic round in a window, one launch made with the mouse (xdotool), ended
                   after the flight by closing it: peak memory
The start-up runs read the save an earlier run left; each game starts from a fresh save.
Reported: medians of wall time, CPU time (user + system) and peak resident memory of the process,
and for the menu runs the time the game itself reports from its start to the first menu frame.
The window runs need Xvfb and xdotool (scripts/install-deps installs them); the audio driver is
SDL's dummy one, which still opens a device and decodes what a real one would.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def launch(degrees):
    return ("wait launch_start\nframes 2\ndown 640 360\nframes %d\nup 640 360\nframes 2\n"
            "down 640 360\nframes 20\nup 640 360\n" % ((90 - degrees) // 9))


GAME_SCRIPT = launch(36) * 3 + "wait launch_end\nframes 150\n" + "tap 640 360\nframes 20\n" * 6 + "frames 80\n"


def run(cmd, env=None, during=None):
    """Runs cmd; returns (wall s, cpu s, peak RSS MB, stderr text)."""
    err = tempfile.TemporaryFile()
    t0 = time.perf_counter()
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=err, env=env)
    if during:
        during(p)
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.perf_counter() - t0
    p.returncode = os.waitstatus_to_exitcode(status)
    err.seek(0)
    text = err.read().decode(errors="replace")
    if p.returncode != 0:
        sys.exit("bench: %s exited with %d:\n%s" % (" ".join(cmd), p.returncode, text))
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0, text


def kicked(data_dir):
    with open(os.path.join(data_dir, "events.txt")) as f:
        return '"event":"kick"' in f.read()


def menu_ms(text):
    m = re.search(r"first menu frame ([0-9.]+) ms", text)
    return float(m.group(1)) / 1000.0 if m else float("nan")


class Xvfb:
    def __init__(self):
        r, w = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1920x1080x24", "-nolisten",
                                      "tcp"], pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        self.display = ":" + os.read(r, 64).decode().strip()
        os.close(r)

    def close(self):
        self.proc.terminate()
        self.proc.wait()


def one_launch(display):
    """Makes one launch in the game's window once it is up: the jack, then the kick."""
    env = dict(os.environ, DISPLAY=display)

    def play(p):
        for _ in range(100):
            if subprocess.run(["xdotool", "search", "--name", "^Volt$"], env=env, capture_output=True).stdout:
                break
            time.sleep(0.05)
        time.sleep(2.5)  # the loading and the round's set-up
        # The window is centred on the 1920 x 1080 screen: its middle is the screen's.
        for action in (["mousemove", "960", "540"], ["mousedown", "1"], ["sleep", "0.3"], ["mouseup", "1"],
                       ["sleep", "0.2"], ["mousedown", "1"], ["sleep", "0.8"], ["mouseup", "1"]):
            subprocess.run(["xdotool"] + action, env=env, capture_output=True)
        time.sleep(6)  # the flight
        p.terminate()  # SDL turns it into a quit: the game ends as when the window is closed

    return play


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("builds", nargs="*", default=["build"])
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--no-window", action="store_true")
    ap.add_argument("--only", action="append", default=[], metavar="CASE",
                    help="run only this case (\"window round\", ...); may be given more than once")
    ap.add_argument("--data-root", default=None,
                    help="where the runs' data folders go (default: the system's temporary folder); the save is "
                         "flushed to disk as it is written, so /dev/shm leaves the disk's flush time out")
    a = ap.parse_args()
    window = not a.no_window and shutil.which("Xvfb") and shutil.which("xdotool")
    if not a.no_window and not window:
        print("bench: no Xvfb or xdotool, the window runs are left out")

    work = tempfile.mkdtemp(prefix="volt-bench-", dir=a.data_root)
    script = os.path.join(work, "game.txt")
    with open(script, "w") as f:
        f.write(GAME_SCRIPT)
    xvfb = Xvfb() if window else None
    base_env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    base_env.pop("SDL_VIDEODRIVER", None)
    win_env = dict(base_env, DISPLAY=xvfb.display) if xvfb else None

    cases = [
        ("headless game", lambda v, d: ([v, "--headless", "--script", script, "--start", "clasico", "--seed", "7",
                                         "--data-dir", d], base_env, None)),
        ("headless menu", lambda v, d: ([v, "--headless", "--exit-at-menu", "--data-dir", d], base_env, None)),
    ]
    if xvfb:
        cases += [
            ("window menu", lambda v, d: ([v, "--exit-at-menu", "--size", "1280x720", "--data-dir", d], win_env,
                                          None)),
            ("window round", lambda v, d: ([v, "--start", "clasico", "--seed", "7", "--size", "1280x720",
                                            "--data-dir", d, "--events", os.path.join(d, "events.txt")], win_env,
                                           one_launch(xvfb.display))),
        ]
    if a.only:
        cases = [c for c in cases if c[0] in a.only]
        if not cases:
            sys.exit("bench: no such case among %s" % ", ".join(a.only))
    results = {}
    # The start-up runs start as a player's game does, with a save from an earlier run (made by one
    # run that is not counted); the games start from a fresh save each time.
    warm = {}
    try:
        for name, make in cases:
            runs = a.runs if name != "window round" else max(1, min(a.runs, 3))
            if "menu" in name:
                for b in a.builds:
                    warm[(name, b)] = tempfile.mkdtemp(dir=work)
                    cmd, env, during = make(os.path.join(b, "volt"), warm[(name, b)])
                    run(cmd, env, during)
            for i in range(runs):
                for b in a.builds:
                    d = warm.get((name, b)) or tempfile.mkdtemp(dir=work)
                    cmd, env, during = make(os.path.join(b, "volt"), d)
                    wall, cpu, rss, text = run(cmd, env, during)
                    if name == "window round" and not kicked(d):
                        sys.exit("bench: the launch in the window did not happen (%s)" % b)
                    results.setdefault((name, b), []).append((wall, cpu, rss, menu_ms(text)))
    finally:
        if xvfb:
            xvfb.close()
        shutil.rmtree(work, ignore_errors=True)

    print("%-14s %-28s %10s %10s %10s %12s" % ("case", "build", "wall ms", "cpu ms", "peak MB", "to menu ms"))
    for name, _ in cases:
        for b in a.builds:
            rows = results[(name, b)]
            med = [statistics.median(r[k] for r in rows) for k in range(4)]
            menu = "%12.1f" % (med[3] * 1000) if med[3] == med[3] else "%12s" % "-"
            print("%-14s %-28s %10.1f %10.1f %10.1f %s" % (name, b[-28:], med[0] * 1000, med[1] * 1000, med[2],
                                                           menu))


if __name__ == "__main__":
    main()
