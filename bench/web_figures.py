"""Figures of the browser build, measured in headless Chromium against the native headless game:
the time from page load to the first game picture, ticks per second of the same seeded game, and
screenshots of the page at two window sizes and in full screen.

    /usr/bin/python3 bench/web_figures.py WWW_DIR NATIVE_GAME RES_DIR OUT_DIR

Run after scripts/web.sh --build; prints one line per figure."""

import json
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser  # noqa: E402
from page_test import Server, read_case, wait_started  # noqa: E402


def native_seconds(game, res, case_path, frames):
    with tempfile.TemporaryDirectory() as work:
        os.symlink(os.path.abspath(res), os.path.join(work, "res"))
        started = time.perf_counter()
        subprocess.run([os.path.abspath(game), "--headless", "--frames", str(frames), "--input",
                        os.path.abspath(case_path)], cwd=work, check=True)
        return time.perf_counter() - started


def main():
    www, game, res, out = sys.argv[1:5]
    os.makedirs(out, exist_ok=True)
    server = Server(www)
    try:
        firsts = []
        for _ in range(3):
            b = Browser(1280, 720)
            try:
                b.open(server.url + "?seed=1")
                wait_started(b)
                firsts.append(b.wait_for("Module.firstPictureMs", what="the first picture"))
            finally:
                b.close()
        print("first game picture after page load: "
              + ", ".join(f"{ms:.0f} ms" for ms in firsts) + " (fresh browser each)")

        path, text, frames = read_case("replay_4000")
        b = Browser(1280, 720)
        try:
            b.open(server.url + "?seed=1")
            wait_started(b)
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
        finally:
            b.close()

        b = Browser(1280, 720)
        try:
            b.open(server.url + "?seed=1")
            wait_started(b)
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
            b.close()
    finally:
        server.close()


if __name__ == "__main__":
    main()
