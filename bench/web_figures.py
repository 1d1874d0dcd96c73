"""Figures of the browser build, measured in headless Chromium against the native headless game:
the bytes of a first load over the wire, the time from page load to the first game picture (also
at 10 Mbit/s), ticks per second of the same seeded game, the share of one core the page costs on
the still start screen and while a game plays, and screenshots of the page at two window sizes
and in full screen.

    /usr/bin/python3 bench/web_figures.py WWW_DIR NATIVE_GAME RES_DIR OUT_DIR

Run after scripts/web.sh --build; prints one line per figure."""

import json
import os
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser  # noqa: E402
from page_test import Server, read_case, wait_started  # noqa: E402


@contextmanager
def started_page(url):
    """A fresh browser of 1280 x 720 on `url`, once the game has started; closed afterwards."""
    b = Browser(1280, 720)
    try:
        b.open(url)
        wait_started(b)
        yield b
    finally:
        b.close()


def native_seconds(game, res, case_path, frames):
    with tempfile.TemporaryDirectory() as work:
        os.symlink(os.path.abspath(res), os.path.join(work, "res"))
        started = time.perf_counter()
        subprocess.run([os.path.abspath(game), "--headless", "--frames", str(frames), "--input",
                        os.path.abspath(case_path)], cwd=work, check=True)
        return time.perf_counter() - started


def cpu_seconds_by_kind(profile):
    """User and system time of each kind of Chromium process (browser, renderer, gpu-process, ...)
    started with `profile`, from /proc."""
    ticks = os.sysconf("SC_CLK_TCK")
    seconds = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            fields = open(f"/proc/{entry}/stat").read().rsplit(")", 1)[1].split()
            words = open(f"/proc/{entry}/cmdline").read().replace("\0", " ").split()
        except OSError:
            continue
        if not any(profile in w for w in words):
            continue
        kind = next((w[len("--type="):] for w in words if w.startswith("--type=")), "browser")
        seconds[kind] = seconds.get(kind, 0) + (int(fields[11]) + int(fields[12])) / ticks
    return seconds


def cpu_share(b, seconds=10):
    """The share of one core each kind of Chromium process spends over `seconds`, and all."""
    c0, t0 = cpu_seconds_by_kind(b.profile), time.time()
    time.sleep(seconds)
    c1, dt = cpu_seconds_by_kind(b.profile), time.time() - t0
    shares = {k: (v - c0.get(k, 0)) / dt for k, v in c1.items()}
    return sum(shares.values()), shares


def share_text(total, shares):
    parts = ", ".join(f"{k} {v:.1%}" for k, v in sorted(shares.items()) if v >= 0.001)
    return f"{total:.1%} of one core ({parts})"


def main():
    www, game, res, out = sys.argv[1:5]
    os.makedirs(out, exist_ok=True)
    server = Server(www)
    try:
        firsts = []
        for _ in range(3):
            with started_page(server.url + "?seed=1") as b:
                firsts.append(b.wait_for("Module.firstPictureMs", what="the first picture"))
        print("first game picture after page load: "
              + ", ".join(f"{ms:.0f} ms" for ms in firsts) + " (fresh browser each)")

        b = Browser(1280, 720)
        try:
            b.call("Network.enable")
            b.call("Network.emulateNetworkConditions", offline=False, latency=20,
                   downloadThroughput=10e6 / 8, uploadThroughput=10e6 / 8)
            before = server.httpd.bytes_sent
            b.open(server.url + "?seed=1")
            wait_started(b)
            first = b.wait_for("Module.firstPictureMs", what="the first picture")
            b.wait_for("!!navigator.serviceWorker.controller", what="the service worker")
            time.sleep(1)
            print(f"first load: {(server.httpd.bytes_sent - before) / 1e6:.2f} MB over the wire "
                  f"(the service worker's fetches included); first game picture at 10 Mbit/s "
                  f"and 20 ms latency: {first:.0f} ms")
        finally:
            b.close()

        with started_page(server.url + "?seed=1") as b:
            b.wait_for("Module.frameCount() > 40")
            paints = b.eval("Module.paints")
            still = share_text(*cpu_share(b))
            print(f"CPU on the still start screen: {still}, "
                  f"{b.eval('Module.paints') - paints} picture updates in 10 s")
            b.open(server.url + "?script=cases/replay_4000.txt")
            wait_started(b)
            b.wait_for("Module.frameCount() > 600", timeout=60)
            paints, f0 = b.eval("Module.paints"), b.eval("Module.frameCount()")
            playing = share_text(*cpu_share(b))
            print(f"CPU while a recorded game plays at its pace: {playing}, "
                  f"{b.eval('Module.paints') - paints} picture updates in "
                  f"{b.eval('Module.frameCount()') - f0} ticks")

        path, text, frames = read_case("replay_4000")
        with started_page(server.url + "?seed=1") as b:
            runs = []
            for _ in range(3):
                runs.append(b.eval(f"(() => {{ const t = performance.now();"
                                   f" Module.runScript({json.dumps(text)}, {frames}, true);"
                                   f" return performance.now() - t; }})()") / 1000)
            native = [native_seconds(game, res, path, frames) for _ in range(3)]
            print(f"{frames} ticks of {os.path.basename(path)} back to back: browser "
                  f"{frames / min(runs):.0f} ticks/s, native headless {frames / min(native):.0f} "
                  f"ticks/s (best of three; the native figure includes process start)")

            b.open(server.url + "?seed=1")
            wait_started(b)
            b.wait_for("Module.frameCount() > 20")
            f0, t0 = b.eval("Module.frameCount()"), time.time()
            time.sleep(5)
            f1, t1 = b.eval("Module.frameCount()"), time.time()
            print(f"paced play on the page: {(f1 - f0) / (t1 - t0):.1f} ticks/s")

        with started_page(server.url + "?seed=1") as b:
            b.wait_for("Module.frameCount() > 20")
            for width, height in ((1280, 720), (600, 800)):
                b.resize(width, height)
                time.sleep(0.3)
                name = os.path.join(out, f"page-{width}x{height}.png")
                b.screenshot().save(name)
                print(f"screenshot {name}")
            b.resize(1024, 768)
            time.sleep(0.3)
            button = b.eval("(() => { const r = document.getElementById('full')"
                            ".getBoundingClientRect(); return [r.left + r.width / 2,"
                            " r.top + r.height / 2]; })()")
            b.mouse("mouseMoved", *button)
            b.mouse("mousePressed", *button, button="left", buttons=1, clicks=1)
            b.mouse("mouseReleased", *button, button="left", buttons=0, clicks=1)
            b.wait_for("!!document.fullscreenElement", what="full screen")
            time.sleep(0.5)
            name = os.path.join(out, "page-fullscreen-1024x768.png")
            b.screenshot().save(name)
            rect = b.eval("JSON.stringify(document.getElementById('canvas').getBoundingClientRect())")
            print(f"screenshot {name} (canvas {rect})")
    finally:
        server.close()


if __name__ == "__main__":
    main()
