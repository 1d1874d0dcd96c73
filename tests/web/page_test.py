"""The browser build in headless Chromium, driven through its real page with real mouse events.

    page_test.py WWW_DIR NATIVE_GAME RES_DIR [--shots DIR]

Exits 0 when every case passed, 1 on a failure, 77 when Chromium cannot start here."""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
from browser import Browser, BrowserMissing, Tab  # noqa: E402
from serve import make_server  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CASES = os.path.join(HERE, "..", "golden", "cases")
# The page's stage is the window less the 28 px caption bar: 800 x 628 shows the game at 1:1.
EXACT_SIZE = (800, 628)


def read_case(name):
    path = os.path.join(CASES, name + ".txt")
    text = open(path).read()
    frames = next(int(line.split()[2]) for line in text.splitlines()
                  if line.startswith("# frames "))
    return path, text, frames


def native_run(game, res, case_path, frames):
    """The desktop build headless: its dump, screenshot and winners file, as bytes."""
    work = tempfile.mkdtemp(prefix="miralux3-native-")
    try:
        os.symlink(os.path.abspath(res), os.path.join(work, "res"))
        subprocess.run([os.path.abspath(game), "--headless", "--frames", str(frames),
                        "--input", os.path.abspath(case_path), "--dump", "out.json",
                        "--screenshot", "out.png"], cwd=work, check=True)
        winners = os.path.join(work, "vodid.dat")
        from PIL import Image
        return {
            "dump": open(os.path.join(work, "out.json"), "rb").read(),
            "picture": Image.open(os.path.join(work, "out.png")).convert("RGB"),
            "winners": open(winners, "rb").read() if os.path.exists(winners) else None,
        }
    finally:
        shutil.rmtree(work)


class Server:
    """The page and the golden scripts on a free port of 127.0.0.1, served as scripts/web.sh
    serves them (precompressed)."""

    def __init__(self, www):
        self.root = tempfile.mkdtemp(prefix="miralux3-www-")
        for name in os.listdir(www):
            os.symlink(os.path.join(os.path.abspath(www), name), os.path.join(self.root, name))
        os.symlink(os.path.abspath(CASES), os.path.join(self.root, "cases"))
        self.httpd = make_server(self.root)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        shutil.rmtree(self.root)


def canvas_rect(b):
    """Where the picture is shown, in CSS pixels."""
    return b.eval("Module.pictureRect()")


def wait_started(b):
    b.wait_for("window.Module && Module.started", what="the game to start")
    return b.eval("Module.started")


def coloured_share(picture, box):
    """The share of strongly coloured pixels in a box of the picture: the stones, not the frame."""
    region = picture.crop(box).convert("HSV")
    pixels = list(region.getdata())
    return sum(1 for _, s, v in pixels if s > 120 and v > 90) / len(pixels)


def differing_share(a, b, tolerance=8):
    """The share of pixels whose channels differ by more than `tolerance` (RGB565 widened to eight
    bits may round differently in the browser and in the PNG writer)."""
    pa, pb = list(a.getdata()), list(b.getdata())
    assert len(pa) == len(pb)
    bad = sum(1 for x, y in zip(pa, pb) if max(abs(x[i] - y[i]) for i in range(3)) > tolerance)
    return bad / len(pa)


class Mouse:
    """Real mouse events at game coordinates, through the scaled canvas."""

    def __init__(self, b):
        self.b = b
        self.rect = canvas_rect(b)
        self.buttons = 0
        self.x = self.y = 0

    def at(self, x, y):
        r = self.rect
        return (r["x"] + (x + 0.5) * r["width"] / 800, r["y"] + (y + 0.5) * r["height"] / 600)

    def move(self, x, y):
        self.x, self.y = x, y
        self.b.mouse("mouseMoved", *self.at(x, y), buttons=self.buttons)

    def press(self, button, down):
        bit = {"left": 1, "right": 2, "middle": 4}[button]
        self.buttons = self.buttons | bit if down else self.buttons & ~bit
        self.b.mouse("mousePressed" if down else "mouseReleased", *self.at(self.x, self.y),
                     button=button, buttons=self.buttons, clicks=1)


def play_script_by_hand(b, text):
    """Plays a script's events with the real mouse, each once the game has reached its tick."""
    mouse = Mouse(b)
    last_tick = last_sent = None
    for line in text.splitlines():
        words = line.split("#")[0].split()
        if not words or words[0] == "seed":
            continue
        tick, kind, args = int(words[0]), words[1], words[2:]
        # A test that falls behind keeps the script's gaps, so a press and its release never
        # reach the game between the same two ticks.
        due = tick if last_tick is None else max(tick, last_sent + tick - last_tick)
        last_sent = b.wait_for(f"Module.frameCount() >= {due} && Module.frameCount()",
                               what=f"tick {due}")
        last_tick = tick
        if kind == "move":
            mouse.move(int(args[0]), int(args[1]))
        elif kind in ("down", "up"):
            assert "ctrl" not in args, "Ctrl needs the keyboard, which this test does not drive"
            mouse.press(args[0], kind == "down")
        elif kind == "click":  # what a press and release over the canvas make
            mouse.press("left", True)
            mouse.press("left", False)
    return mouse


def dump(b):
    return json.loads(b.eval("Module.dumpState()"))


def take_and_drop(b, mouse):
    """The golden highscore game's three takes and drops, each held until the game has taken the
    stones or let them go: a real hand is never on the tick, so this part follows the game's
    state rather than the script's ticks."""
    b.wait_for("Module.frameCount() >= 575", what="the storage to fill")
    carrying = "JSON.parse(Module.dumpState()).Carried.some((c) => c !== 0)"
    for take, drop in (((150, 132), (157, 426)), ((180, 132), (157, 426)),
                       ((210, 132), (136, 414))):
        mouse.move(*take)
        mouse.press("left", True)
        b.wait_for(carrying, what=f"the row at {take} taken")
        mouse.press("left", False)
        mouse.move(*drop)
        b.wait_for(f"Module.frameCount() >= {b.eval('Module.frameCount()') + 2}")
        mouse.press("left", True)
        b.wait_for("!" + carrying, what=f"the stones dropped at {drop}")
        mouse.press("left", False)
        b.wait_for(f"Module.frameCount() >= {b.eval('Module.frameCount()') + 6}")
    b.wait_for("JSON.parse(Module.dumpState()).Kills >= 1", timeout=10, what="an explosion")


def end_and_enter(b, text):
    """ENDE, then the name on the entry screen and ENTER, at the script's pace."""
    entry = [line for line in text.splitlines()
             if line[:1].isdigit() and int(line.split()[0]) >= 600]
    entry = [f"{b.eval('Module.frameCount()') + int(line.split()[0]) - 600 + 2} "
             + line.split(maxsplit=1)[1] for line in entry]
    play_script_by_hand(b, "\n".join(entry))


class Failed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failed(message)


def case_play_with_the_mouse(server, game, res, shots):
    """Start picture; START, rows taken and dropped, an explosion; ENTER; after a reload the
    winners table shows the entry, from the browser's storage."""
    b = Browser(*EXACT_SIZE)
    try:
        b.open(server.url + "?seed=8")
        check(wait_started(b) == "ok", "the game did not start")
        check(b.eval("Module.storageOk") is True, "the browser's storage was refused")
        b.wait_for("Module.firstPictureMs", what="the first picture")
        first_ms = b.eval("Module.firstPictureMs")
        rect = canvas_rect(b)
        check(rect["width"] == 800 and rect["height"] == 600, f"canvas not at 1:1: {rect}")
        start = b.screenshot(clip=rect)
        # The storage strip is drawn empty at the start; the frame and console are there.
        check(coloured_share(start, (0, 0, 800, 600)) > 0.05, "the start picture is missing")
        print(f"  first game picture {first_ms:.0f} ms after the page began loading")

        audio_before = b.eval("Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state")
        print(f"  sound before the first press: {audio_before}")
        # START as in the golden highscore game of seed 8, then its three takes and drops, each
        # held until the game has taken the stones or let them go: a real hand is never on the
        # tick, so this part follows the game's state rather than the script's ticks.
        _, text, _ = read_case("highscore_entry")
        mouse = play_script_by_hand(b, "\n".join(text.splitlines()[:8]))
        take_and_drop(b, mouse)
        state = dump(b)
        check(state["GameRunning"] or state["GameOver"],
              f"START did not start the game: " + json.dumps({k: state[k] for k in ('ScreenState', 'FrameCount', 'Points', 'StonesPlaced', 'GameOver', 'MouseX', 'MouseY', 'Kills')}))
        check(state["Kills"] >= 1 and state["Points"] > 0,
              f"no explosion: kills {state['Kills']}, points {state['Points']}")
        board = b.screenshot(clip=rect)
        # The column the stones went into, with the explosion over it, changed far more since
        # the start than a column of the board nobody touched (whose floor changed as well).
        dropped = differing_share(board.crop((110, 360, 200, 520)),
                                  start.crop((110, 360, 200, 520)), 24)
        untouched = differing_share(board.crop((420, 360, 510, 520)),
                                    start.crop((420, 360, 510, 520)), 24)
        print(f"  changed since the start: {dropped:.0%} where the stones went, {untouched:.0%} "
              "elsewhere")
        check(dropped > untouched + 0.15, "no stones where they were dropped")
        # The sound runs on Web Audio, started by the first press.
        audio = b.eval("Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state")
        check(audio == "running", f"the sound did not start: {audio}")
        if shots:
            board.save(os.path.join(shots, "page-board-800x628.png"))

        end_and_enter(b, text)
        b.wait_for("JSON.parse(Module.dumpState()).ScreenState !== 4 && !Module.savesPending"
                   " && FS.analyzePath('/save/vodid.dat').exists", what="the winners kept")
        stored = b.eval("Array.from(FS.readFile('/save/vodid.dat'))")
        check(len(stored) == 976, f"vodid.dat holds {len(stored)} bytes")
        kept = b.eval("FS.readdir('/save').filter((n) => n !== '.' && n !== '..')")
        check(kept == ["vodid.dat"], f"/save holds more than the winners file: {kept}")
        entered = dump(b)["ScoreTable"]

        b.eval("window.beforeReload = true")
        b.reload()
        b.wait_for("!window.beforeReload", what="the reload")
        started = wait_started(b)
        check(started == "ok", f"the game did not start again: {started}")
        b.wait_for("Module.frameCount() > 12", what="the winners table")
        state = dump(b)
        check(state["ScoreTable"] == entered, "the winners table differs after the reload")
        names = [w["WinnerName"] for table in state["ScoreTable"] for w in table]
        check("RUX" in names, f"RUX not among the winners: {names[:10]}")
        check(any(t["text"].strip() == "RUX" for t in state["Texts"]),
              "the winners table on screen does not show RUX")
        if shots:
            b.screenshot().save(os.path.join(shots, "page-after-reload-800x628.png"))
    finally:
        b.close()


def case_seeded_script_as_native(server, game, res, shots):
    """A seeded input script gives the native headless dump byte for byte: back to back, and at
    the game's pace on the page (whose last picture must be the native screenshot's)."""
    b = Browser(*EXACT_SIZE)
    try:
        b.open(server.url + "?script=cases/explosion_chain.txt&frames=640")
        check(wait_started(b) == "ok", "the script did not start: " + str(b.eval("Module.started")))
        path, text, frames = read_case("explosion_chain")
        f0, t0 = b.eval("Module.frameCount()"), time.time()
        native = native_run(game, res, path, frames)
        b.wait_for(f"Module.frameCount() >= {frames}", timeout=60, what="the paced replay")
        paced_tps = (frames - f0) / (time.time() - t0)
        check(b.eval("Module.dumpState()").encode() == native["dump"],
              "paced replay: the dump differs from the native one")
        picture = b.screenshot(clip=canvas_rect(b))
        share = differing_share(picture, native["picture"])
        check(share < 0.001, f"paced replay: {share:.2%} of the picture differs from native")
        print(f"  paced replay: {paced_tps:.1f} ticks/s")

        path, text, frames = read_case("highscore_entry")
        native = native_run(game, res, path, frames)
        problem = b.eval(f"Module.runScript({json.dumps(text)}, {frames}, true)")
        check(problem == "", f"runScript: {problem}")
        check(b.eval("Module.dumpState()").encode() == native["dump"],
              "fast replay: the dump differs from the native one")
        winners = bytes(b.eval("Array.from(FS.readFile('/tmp/vodid.dat'))"))
        check(native["winners"] is not None and winners == native["winners"],
              "fast replay: the winners file differs from the native one")
    finally:
        b.close()


def entry_script(letters):
    """The golden entry game of seed 8, its name spelt `letters`."""
    _, text, _ = read_case("highscore_entry")
    for tick, golden, letter in zip((660, 670, 680), ("445", "505", "565"), letters):
        text = text.replace(f"{tick} move {golden} 370",
                            f"{tick} move {105 + 20 * (ord(letter) - ord('A'))} 370")
    return text


def winners_of(b):
    return [w["WinnerName"] for table in dump(b)["ScoreTable"] for w in table]


def case_two_tabs_keep_both_winners(server, game, res, shots):
    """Two tabs of one browser play at once and enter different winners: each save reads the
    browser's storage again under a lock both tabs take, so both winners are kept, and each tab
    learns of the other's and shows it."""
    a = Browser(*EXACT_SIZE)
    tabs = [a]
    try:
        b = Tab(a, *EXACT_SIZE)
        tabs.append(b)
        for tab in tabs:
            tab.open(server.url + "?seed=8")
        for tab in tabs:
            check(wait_started(tab) == "ok", "a tab did not start")
            check(tab.eval("Module.storageOk") is True, "the browser's storage was refused")
        problems = []

        def play(tab, letters):
            try:
                text = entry_script(letters)
                take_and_drop(tab, play_script_by_hand(tab, "\n".join(text.splitlines()[:8])))
                end_and_enter(tab, text)
                tab.wait_for("JSON.parse(Module.dumpState()).ScreenState !== 4 && "
                             "!Module.savesPending", what="the winners kept")
            except Exception as problem:  # told by the main thread
                problems.append(f"{letters}: {problem}")

        # Each tab has its own connection, so the two hands play at once.
        hands = [threading.Thread(target=play, args=(a, "RUX")),
                 threading.Thread(target=play, args=(b, "ABC"))]
        for hand in hands:
            hand.start()
        for hand in hands:
            hand.join()
        check(not problems, "; ".join(problems))
        for tab, mine, theirs in ((a, "RUX", "ABC"), (b, "ABC", "RUX")):
            check(mine in winners_of(tab), f"{mine} was not entered: {winners_of(tab)[:10]}")
            tab.wait_for(f"JSON.parse(Module.dumpState()).ScoreTable.flat()"
                         f".some((w) => w.WinnerName === '{theirs}')", timeout=10,
                         what=f"the other tab's {theirs} to be shown")
        stored = bytes(a.eval("Array.from(FS.readFile('/save/vodid.dat'))"))
        check(b"RUX" in stored and b"ABC" in stored, "the storage lost a winner")
        a.eval("window.beforeReload = true")
        a.reload()
        a.wait_for("!window.beforeReload", what="the reload")
        check(wait_started(a) == "ok", "the game did not start again")
        a.wait_for("Module.frameCount() > 12", what="the winners table")
        names = winners_of(a)
        check("RUX" in names and "ABC" in names, f"after a reload: {names[:10]}")
    finally:
        for tab in reversed(tabs):
            tab.close()


def case_long_fast_runs(server, game, res, shots):
    """A fast replay gives the page a turn between slices, and a number of frames beyond the
    headless runner's limit is refused."""
    b = Browser(*EXACT_SIZE)
    try:
        b.open(server.url)
        check(wait_started(b) == "ok", "the game did not start")
        for frames in (2 ** 32 + 11, 2 ** 31, -1, 1.5):
            problem = b.eval(f"Module.runScript('seed 1\\n', {frames}, true)")
            check(problem.startswith("frames: must be a whole number"), f"{frames}: {problem!r}")
        b.eval("window.turns = 0; window.fastRun = null; setInterval(() => window.turns++, 0);"
               "Module.runScript('seed 1\\n', 40000, true).then((r) => { window.fastRun = r; });"
               "true")
        b.wait_for("window.turns > 5 && Module.frameCount() < 40000", timeout=30,
                   what="the page to get turns during the run")
        b.wait_for("window.fastRun !== null", timeout=60, what="the fast run's end")
        check(b.eval("window.fastRun") == "", "the fast run failed")
        check(b.eval("Module.frameCount()") == 40000, "the fast run did not reach its end")
    finally:
        b.close()


def click_element(b, element_id):
    """A real left click in the middle of a page element."""
    r = b.eval(f"(() => {{ const r = document.getElementById('{element_id}')"
               ".getBoundingClientRect(); return {x: r.left + r.width / 2, y: r.top + r.height / 2};"
               " })()")
    b.mouse("mousePressed", r["x"], r["y"], button="left", buttons=1, clicks=1)
    b.mouse("mouseReleased", r["x"], r["y"], button="left", buttons=0, clicks=1)


def shown_texts(b):
    return [t["text"] for t in dump(b)["Texts"]]


def case_language_switch(server, game, res, shots):
    """DE / EN beside the picture: the game's texts and the page's words change at once and the
    game goes on; the choice is kept over a reload; ?lang=en starts in English, and German is the
    start otherwise."""
    b = Browser(*EXACT_SIZE)
    try:
        b.open(server.url + "?seed=5")
        check(wait_started(b) == "ok", "the game did not start")
        b.wait_for("Module.frameCount() > 12", what="the first board")
        check("HILFE" in shown_texts(b), "the game does not start in German")
        check(b.eval("document.documentElement.lang") == "de", "the page is not German")
        before = b.eval("Module.frameCount()")
        click_element(b, "lang-en")
        b.wait_for("JSON.parse(Module.dumpState()).Texts.some((t) => t.text === 'HELP')",
                   what="the English texts")
        texts = shown_texts(b)
        check("HILFE" not in texts and "GAME TYPES" in texts, f"not all English: {texts[:12]}")
        check(b.eval("document.getElementById('lang-en').getAttribute('aria-pressed')") == "true",
              "the EN switch is not shown as chosen")
        caption = b.eval("document.getElementById('caption').textContent")
        check(caption.startswith("Left mouse"), f"the page's caption is not English: {caption}")
        check(b.eval("document.getElementById('seed').textContent").startswith("Game "),
              "the seed link is not English")
        check(b.eval("Module.frameCount()") > before, "the game stopped")
        if shots:
            b.screenshot().save(os.path.join(shots, "page-english-800x628.png"))
        # The choice is kept for the page: a reload starts in English.
        b.eval("window.beforeReload = true")
        b.reload()
        b.wait_for("!window.beforeReload", what="the reload")
        check(wait_started(b) == "ok", "the game did not start again")
        b.wait_for("Module.frameCount() > 12", what="the board after the reload")
        check("HELP" in shown_texts(b), "the language was not kept over a reload")
        check(b.eval("JSON.parse(localStorage.getItem('miralux3.settings')).language") == "en",
              "the kept settings do not say en")
        click_element(b, "lang-de")
        b.wait_for("JSON.parse(Module.dumpState()).Texts.some((t) => t.text === 'HILFE')",
                   what="the German texts again")
        check(b.eval("document.documentElement.lang") == "de", "the page is not German again")
        b.reload()
        check(wait_started(b) == "ok", "the German game did not start again")
        b.wait_for("Module.frameCount() > 12", what="the German board after the reload")
        check("HILFE" in shown_texts(b), "German was not kept over a reload")

        b.open(server.url + "?seed=5&lang=en")
        check(wait_started(b) == "ok", "the English game did not start")
        b.wait_for("Module.frameCount() > 12", what="the first English board")
        check("HELP" in shown_texts(b), "?lang=en does not start in English")
    finally:
        b.close()


def case_settings_kept(server, game, res, shots):
    """SOUND up, TOR2 and English chosen on the page: after a reload the game starts with them,
    kept in the page's storage as the desktop's settings.json; a replayed script starts with the
    game's own start values all the same."""
    b = Browser(*EXACT_SIZE)
    try:
        b.open(server.url + "?seed=5")
        check(wait_started(b) == "ok", "the game did not start")
        b.wait_for("Module.frameCount() > 12", what="the first board")
        mouse = Mouse(b)
        mouse.move(450, 27)
        mouse.press("left", True)
        start = b.eval("Module.frameCount()")
        b.wait_for(f"Module.frameCount() > {start + 20}", what="SOUND held")
        mouse.press("left", False)
        mouse.move(690, 140)
        mouse.press("left", True)
        mouse.press("left", False)
        click_element(b, "lang-en")
        # Ctrl with a left click: the sound off.
        mouse.move(300, 300)
        for kind, buttons in (("mousePressed", 1), ("mouseReleased", 0)):
            b.call("Input.dispatchMouseEvent", type=kind, x=mouse.at(300, 300)[0],
                   y=mouse.at(300, 300)[1], button="left", buttons=buttons, clickCount=1,
                   modifiers=2)
        b.wait_for("JSON.parse(Module.dumpState()).GameType === 7", what="TOR2 chosen")
        b.wait_for("JSON.parse(Module.dumpState()).SoundOn === false", what="the sound off")
        volume = dump(b)["Volume"]
        check(volume > 35000, f"SOUND did not go up: {volume}")
        b.eval("window.beforeReload = true")
        b.reload()
        b.wait_for("!window.beforeReload", what="the reload")
        check(wait_started(b) == "ok", "the game did not start again")
        b.wait_for("Module.frameCount() > 12", what="the board after the reload")
        state = dump(b)
        check(state["GameType"] == 7 and state["Volume"] == volume,
              f"not kept: type {state['GameType']}, volume {state['Volume']} (was {volume})")
        check("HELP" in shown_texts(b), "the language was not kept")
        check(state["SoundOn"] is False, "the sound switch was not kept")
        # The mute mark: red over the SOUND button (at 450, 27), drawn by the page over the
        # picture; the game's own picture has none.
        rect = canvas_rect(b)
        button = b.screenshot(clip=rect).crop((415, 10, 485, 45)).convert("RGB")
        red = sum(1 for r, g, bl in button.getdata() if r > 150 and g < 90 and bl < 90)
        check(red > 40, f"no mute mark over SOUND ({red} red pixels)")
        if shots:
            b.screenshot().save(os.path.join(shots, "page-muted-800x628.png"))
        kept = json.loads(b.eval("localStorage.getItem('miralux3.settings')"))
        check(kept["game_type"] == 7 and kept["language"] == "en", f"the page keeps {kept}")
        trouble = b.eval("Module.runScript('seed 5\\n', 12, true)")
        check(trouble == "", f"the script did not run: {trouble}")
        check(dump(b)["GameType"] == 3 and dump(b)["Volume"] == 35000,
              "a replayed script started from the kept settings")
        # A recording's start line names its language, which wins over the page's English.
        trouble = b.eval("Module.runScript('seed 5\\nstart lang de\\n', 12, true)")
        check(trouble == "", f"the German recording did not run: {trouble}")
        check("HILFE" in shown_texts(b), "a German recording replayed in the page's English")
        if shots:
            b.screenshot().save(os.path.join(shots, "page-settings-kept-800x628.png"))
    finally:
        b.close()


def case_name_typed(server, game, res, shots):
    """On the entry screen the name is typed: P is a letter there (the game goes on), Backspace
    does what NEU does, Return what ENTER does; the winners table shows the typed name."""
    b = Browser(*EXACT_SIZE)
    try:
        b.open(server.url + "?seed=8")
        check(wait_started(b) == "ok", "the game did not start")
        _, text, _ = read_case("highscore_entry")
        mouse = play_script_by_hand(b, "\n".join(text.splitlines()[:8]))
        take_and_drop(b, mouse)
        mouse.move(54, 546)  # ENDE
        mouse.press("left", True)
        mouse.press("left", False)
        b.wait_for("JSON.parse(Module.dumpState()).ScreenState === 4", what="the entry screen")
        b.key("p", "KeyP", 80)
        b.wait_for("JSON.parse(Module.dumpState()).EntryName === 'P'", what="P typed")
        check(b.eval("Module.holds()") & 1 == 0, "P paused the game on the entry screen")
        b.key("Backspace", "Backspace", 8)
        b.wait_for("JSON.parse(Module.dumpState()).EntryName === ''", what="Backspace as NEU")
        for letter in "rux":
            b.key(letter, "Key" + letter.upper(), ord(letter.upper()))
        b.wait_for("JSON.parse(Module.dumpState()).EntryName === 'RUX'", what="RUX typed")
        b.key("Enter", "Enter", 13)
        b.wait_for("JSON.parse(Module.dumpState()).ScreenState === 1", what="Return as ENTER")
        check("RUX" in shown_texts(b), "the winners table does not show RUX")
        if shots:
            b.screenshot().save(os.path.join(shots, "page-name-typed-800x628.png"))
    finally:
        b.close()


def case_refused_storage(server, game, res, shots):
    """Without the browser's database the game plays with a table in memory and says so once."""
    b = Browser(*EXACT_SIZE)
    try:
        b.call("Page.addScriptToEvaluateOnNewDocument",
               source="Object.defineProperty(window, 'indexedDB', {get: () => undefined});")
        b.open(server.url + "?seed=3")
        check(wait_started(b) == "ok", "the game did not start")
        check(b.eval("Module.storageOk") is False, "storage was not refused")
        b.wait_for("Module.frameCount() > 12", what="the first board")
        b.eval("1")  # collects the console lines sent meanwhile
        lines = [line for line in b.console if "miralux3" in line]
        check(len(lines) == 1 and "winners" in lines[0], f"console: {lines}")
    finally:
        b.close()


def case_hidden_tab_stands_still(server, game, res, shots):
    """A hidden tab does not tick; shown again, the game goes on at its pace, nothing made up."""
    b = Browser(*EXACT_SIZE)
    try:
        b.open(server.url + "?seed=4")
        wait_started(b)
        b.wait_for("Module.frameCount() > 12", what="the first board")
        other = b.call("Target.createTarget", url="about:blank", background=False)["targetId"]
        b.wait_for("document.visibilityState === 'hidden'", what="the tab to be hidden")
        hidden_at = b.eval("Module.frameCount()")
        time.sleep(1.5)
        check(b.eval("Module.frameCount()") == hidden_at, "the game ticked in a hidden tab")
        b.call("Target.closeTarget", targetId=other)
        b.call("Page.bringToFront")
        b.wait_for("document.visibilityState === 'visible'", what="the tab to be shown")
        shown_at, t0 = b.eval("Module.frameCount()"), time.time()
        time.sleep(1)
        rate = (b.eval("Module.frameCount()") - shown_at) / (time.time() - t0)
        check(5 < rate < 33, f"{rate:.0f} ticks/s after the tab came back")
    finally:
        b.close()


def click_start(b):
    """A real mouse click where START is shown (its middle is at (51, 200) of the picture)."""
    mouse = Mouse(b)
    mouse.move(51, 200)
    mouse.press("left", True)
    mouse.press("left", False)
    b.wait_for("JSON.parse(Module.dumpState()).GameRunning", timeout=5, what="START to start a game")


def case_every_pixel_ratio_and_zoom(server, game, res, shots):
    """The backing store in device pixels, the picture filling the stage with its aspect kept, and a
    click on START where it is shown starts a game: at pixel ratios 1, 1.25, 2 and 3, at 150 % zoom
    (to the page: a third less CSS room at ratio 1.5) and on a large screen."""
    b = Browser(1280, 720)
    try:
        for width, height, ratio, what in ((1280, 720, 1, "1280x720"), (1280, 720, 1.25, "ratio-1.25"),
                                           (1280, 720, 2, "ratio-2"), (1280, 720, 3, "ratio-3"),
                                           (853, 480, 1.5, "zoom-150"), (1920, 1080, 1, "1920x1080")):
            b.resize(width, height, ratio)
            b.open(server.url + "?seed=5")
            check(wait_started(b) == "ok", f"{what}: the game did not start")
            b.wait_for("Module.frameCount() > 12", what=f"{what}: the first board")
            store = b.eval("(() => { const c = document.getElementById('canvas');"
                           " const r = c.getBoundingClientRect();"
                           " return [c.width, c.height, r.width, r.height]; })()")
            check(abs(store[0] - store[2] * ratio) <= 1 and abs(store[1] - store[3] * ratio) <= 1,
                  f"{what}: backing store {store[:2]} for {store[2:]} CSS px at ratio {ratio}")
            rect = canvas_rect(b)
            fills = min(abs(rect["width"] - store[2]), abs(rect["height"] - store[3]))
            check(fills <= 1 and abs(rect["width"] * 3 - rect["height"] * 4) <= 4,
                  f"{what}: the picture does not fill the stage with its aspect: {rect}")
            if width == 1920:
                check(rect["width"] >= 1400, f"the picture is {rect['width']} CSS px wide at 1920")
            if shots:
                b.screenshot().save(os.path.join(shots, f"page-{what}.png"))
            click_start(b)
    finally:
        b.close()


class Finger:
    """Taps at game coordinates through the shown picture, and on the page's own elements."""

    def __init__(self, b):
        self.b = b

    def at(self, x, y):
        r = canvas_rect(self.b)
        return (r["x"] + (x + 0.5) * r["width"] / 800, r["y"] + (y + 0.5) * r["height"] / 600)

    def tap(self, x, y):
        self.b.tap(*self.at(x, y))

    def tap_element(self, selector):
        r = self.b.eval(f"(() => {{ const r = document.querySelector({json.dumps(selector)})"
                        ".getBoundingClientRect(); return [r.left + r.width / 2,"
                        " r.top + r.height / 2]; })()")
        self.b.tap(*r)

    def next_ticks(self, n=3):
        self.b.wait_for(f"Module.frameCount() >= {self.b.eval('Module.frameCount()') + n}")


def state_is(condition):
    return f"(() => {{ const s = JSON.parse(Module.dumpState()); return {condition}; }})()"


def case_whole_game_by_taps(server, game, res, shots):
    """A landscape phone at ratio 3 with touch only: START, takes and drops beside their targets
    (the assist moves them), an explosion, SOUND down and up and the sound off and on from the
    touch bar, ENDE, a name tapped letter by letter, ENTER, and a game type from the menu."""
    b = Browser(844, 390)
    try:
        b.resize(844, 390, 3, mobile=True)
        b.open(server.url + "?seed=8")
        check(wait_started(b) == "ok", "the game did not start")
        b.wait_for("Module.frameCount() > 12", what="the first board")
        check(b.eval("document.body.classList.contains('touch')"), "the page did not take touch")
        finger = Finger(b)
        if shots:
            b.screenshot().save(os.path.join(shots, "page-phone-landscape.png"))
        finger.tap(51 + 9, 200 - 8)  # START, a little off
        b.wait_for(state_is("s.GameRunning"), timeout=5, what="START by touch")
        b.wait_for("!!document.fullscreenElement", timeout=5, what="the first tap's full screen")
        b.wait_for("Module.frameCount() >= 575", what="the storage to fill")
        carrying = state_is("s.Carried.some((c) => c !== 0)")
        for take, drop in (((150, 132), (157, 426)), ((180, 132), (157, 426)),
                           ((210, 132), (136, 414))):
            finger.tap(take[0] + 7, take[1] + 12)
            b.wait_for(carrying, timeout=5, what=f"the row at {take} taken by touch")
            finger.next_ticks()
            finger.tap(*drop)
            b.wait_for("!" + carrying, timeout=5, what=f"the stones dropped by touch at {drop}")
            finger.next_ticks(6)
        b.wait_for(state_is("s.Kills >= 1"), timeout=10, what="an explosion")
        if shots:
            b.screenshot().save(os.path.join(shots, "page-touch-bar.png"))

        volume = dump(b)["Volume"]
        finger.tap_element('[data-console="0"]')
        b.wait_for(state_is(f"s.Volume < {volume}"), timeout=5, what="SOUND down by touch")
        finger.tap_element('[data-console="1"]')
        b.wait_for(state_is(f"s.Volume == {volume}"), timeout=5, what="SOUND up by touch")
        finger.tap_element("#mute")
        b.wait_for(state_is("!s.SoundOn"), timeout=5, what="the sound off by touch")
        finger.tap_element("#mute")
        b.wait_for(state_is("s.SoundOn"), timeout=5, what="the sound on by touch")
        audio = b.eval("Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state")
        check(audio == "running", f"the sound did not start by touch: {audio}")

        finger.tap(54 - 6, 546 + 10)  # ENDE
        b.wait_for(state_is("s.ScreenState === 4"), timeout=5, what="the entry screen")
        for letter in "RUX":
            x = 80 + 20 * (ord(letter) - ord("A")) + 25
            finger.tap(x + 5, 370 - 6)
            b.wait_for(state_is(f"s.EntryName.endsWith({json.dumps(letter)})"), timeout=5,
                       what=f"the letter {letter} by touch")
        finger.tap(52 + 8, 398 + 8)  # ENTER
        b.wait_for(state_is("s.ScreenState !== 4"), timeout=5, what="ENTER by touch")
        names = [w["WinnerName"] for table in dump(b)["ScoreTable"] for w in table]
        check("RUX" in names, f"RUX not among the winners: {names[:10]}")
        finger.tap(700 + 6, 100 + 3)  # the menu's third line
        b.wait_for(state_is("s.GameType === 3"), timeout=5, what="a game type by touch")

        b.resize(390, 844, 3, mobile=True)
        b.wait_for("getComputedStyle(document.getElementById('turn')).display === 'flex'",
                   timeout=5, what="the request to turn the phone")
        if shots:
            b.screenshot().save(os.path.join(shots, "page-phone-portrait.png"))
    finally:
        b.close()


def case_loading_errors_and_offline(server, game, res, shots):
    """A first load sends at most 1.4 MB; what stops the game is a sentence in the page; after one
    visit the page loads and plays with the network off."""
    b = Browser(1280, 720)
    try:
        before = server.httpd.bytes_sent
        b.open(server.url + "?seed=2")
        check(wait_started(b) == "ok", "the game did not start")
        b.wait_for("!!navigator.serviceWorker.controller", what="the service worker")
        b.wait_for("caches.keys().then((k) => k.length > 0)", what="the files kept")
        time.sleep(0.5)  # the service worker's own fetches included
        sent = server.httpd.bytes_sent - before
        print(f"  first load: {sent / 1e6:.2f} MB over the wire, the service worker's included")
        check(sent <= 1.4e6, f"the first load sent {sent / 1e6:.2f} MB")
        for query, words in (("?script=cases/none.txt", "ließ sich nicht laden"),
                             ("?script=index.html", "lässt sich nicht abspielen"),
                             ("?seed=zwei", "keine ganze Zahl")):
            b.open(server.url + query)
            b.wait_for("window.Module && Module.problem", what=f"the sentence for {query}")
            shown = b.eval("document.getElementById('notice').innerText")
            check(words in shown and b.eval("getComputedStyle(document.getElementById('notice'))"
                                            ".display") == "flex", f"{query}: {shown!r}")
        if shots:
            b.screenshot().save(os.path.join(shots, "page-error.png"))

        b.call("Network.emulateNetworkConditions", offline=True, latency=0,
               downloadThroughput=-1, uploadThroughput=-1)
        b.open(server.url + "?seed=2")
        check(wait_started(b) == "ok", "the game did not start offline")
        b.wait_for("Module.frameCount() > 40", what="the game to tick offline")
        click_start(b)
        if shots:
            b.screenshot().save(os.path.join(shots, "page-offline.png"))
    finally:
        b.close()


def case_end_seed_and_recording(server, game, res, shots):
    """The seed and a link to the same game; the recording so far replays headless on the desktop
    to the page's very dump; EXIT, JA shows the end, and its button starts again."""
    b = Browser(1280, 720)
    try:
        b.open(server.url + "?seed=77")
        check(wait_started(b) == "ok", "the game did not start")
        b.wait_for("Module.frameCount() > 12", what="the first board")
        link = b.eval("[document.getElementById('seed').innerText,"
                      " document.getElementById('seed').getAttribute('href')]")
        check(link == ["Spiel 77", "?seed=77"], f"the seed shown: {link}")
        # The start screen stands still: the game ticks, the page paints nothing.
        paints, ticks = b.eval("[Module.paints, Module.frameCount()]")
        time.sleep(1)
        now = b.eval("[Module.paints, Module.frameCount()]")
        check(now[1] >= ticks + 20 and now[0] == paints,
              f"still start screen: {now[0] - paints} paints in {now[1] - ticks} ticks")
        # INFO tells of the page, not of the desktop's options; SPIEL goes back.
        mouse = Mouse(b)
        for x, y in ((350, 27), (153, 27)):
            mouse.move(x, y)
            mouse.press("left", True)
            mouse.press("left", False)
            if x == 350:
                b.wait_for(state_is("s.Texts.some((t) => t.text === 'ALLES AUF DIESER SEITE:')"),
                           timeout=5, what="the page's info lines")
                if shots:
                    b.screenshot().save(os.path.join(shots, "page-info.png"))
        b.wait_for(state_is("s.ScreenState === 1"), timeout=5, what="SPIEL after INFO")
        click_start(b)
        b.wait_for(f"Module.frameCount() > {b.eval('Module.frameCount()') + 60}")
        b.key("p", "KeyP", 80)
        b.wait_for("Module.holds() === 1", what="P to pause")
        held = b.eval("Module.frameCount()")
        time.sleep(0.3)
        check(b.eval("Module.frameCount()") == held, "the game ticked while paused")
        if shots:
            b.screenshot().save(os.path.join(shots, "page-paused.png"))
        recording, page_dump = b.eval("[Module.recording(), Module.dumpState()]")
        work = tempfile.mkdtemp(prefix="miralux3-recording-")
        try:
            path = os.path.join(work, "recording.txt")
            with open(path, "w") as out:
                out.write(recording)
            native = native_run(game, res, path, held)
        finally:
            shutil.rmtree(work)
        check(native["dump"] == page_dump.encode(), "the recording replays to another dump")
        b.key("p", "KeyP", 80)
        b.wait_for("Module.holds() === 0", what="P to go on")

        mouse = Mouse(b)
        mouse.move(54, 52)  # EXIT
        mouse.press("left", True)
        b.wait_for(state_is("s.ConfirmOpen"), timeout=5, what="the exit question")
        mouse.press("left", False)
        b.wait_for(f"Module.frameCount() >= {b.eval('Module.frameCount()') + 2}")
        mouse.move(323, 348)  # JA: the game ends at once
        mouse.press("left", True)
        mouse.press("left", False)
        b.wait_for("getComputedStyle(document.getElementById('end')).display === 'flex'",
                   timeout=5, what="the end screen")
        check("SPIEL BEENDET" in b.eval("document.getElementById('end').innerText"), "no end text")
        if shots:
            b.screenshot().save(os.path.join(shots, "page-end.png"))
        b.eval("document.getElementById('again').click()")
        b.wait_for("Module.frameCount() > 12 && getComputedStyle(document.getElementById('end'))"
                   ".display === 'none'", what="a new game after the end")
    finally:
        b.close()


def case_server_compresses_and_finds_a_port(server, game, res, shots):
    """The page's server sends a file's precompressed copy with its Content-Encoding, as the
    browser accepts it, and takes the next free port when the asked one is taken."""
    import urllib.request
    for accepted, encoding in (("br, gzip", "br"), ("gzip", "gzip"), ("identity", None)):
        request = urllib.request.Request(server.url + "miralux3.wasm",
                                         headers={"Accept-Encoding": accepted})
        with urllib.request.urlopen(request) as reply:
            body = reply.read()
            got = reply.headers.get("Content-Encoding")
            kind = reply.headers.get("Content-Type")
        copy = os.path.join(server.root, "miralux3.wasm" + {"br": ".br", "gzip": ".gz", None: ""}[encoding])
        if not os.path.exists(copy):
            continue  # no brotli tool on this machine: gzip only
        want_size = os.path.getsize(copy)
        check(got == encoding and len(body) == want_size and kind == "application/wasm",
              f"{accepted}: {got}, {len(body)} bytes of {kind}")
    taken = server.httpd.server_address[1]
    other = make_server(server.root, taken)
    try:
        check(other.server_address[1] != taken, "the taken port was asked for again")
    finally:
        other.server_close()


# Two tabs played by hand at once, each press timed against its tab's own ticks: on a loaded
# machine a press may land a tick late and a game miss its entry, so the case gets a second,
# whole attempt (said in a line); a page that loses a winner fails both.
PLAYED_BY_HAND_AT_ONCE = {case_two_tabs_keep_both_winners}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("www")
    parser.add_argument("game")
    parser.add_argument("res")
    parser.add_argument("--shots")
    parser.add_argument("--only", help="run only the cases whose names hold this")
    args = parser.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    server = Server(args.www)
    failed = 0
    try:
        for case in (case_play_with_the_mouse, case_seeded_script_as_native,
                     case_language_switch, case_settings_kept, case_name_typed,
                     case_refused_storage,
                     case_hidden_tab_stands_still,
                     case_every_pixel_ratio_and_zoom, case_whole_game_by_taps,
                     case_loading_errors_and_offline, case_end_seed_and_recording,
                     case_server_compresses_and_finds_a_port,
                     case_two_tabs_keep_both_winners, case_long_fast_runs):
            if args.only and args.only not in case.__name__:
                continue
            started = time.time()
            attempts = 2 if case in PLAYED_BY_HAND_AT_ONCE else 1
            for attempt in range(1, attempts + 1):
                try:
                    case(server, args.game, args.res, args.shots)
                    print(f"ok    {case.__name__} ({time.time() - started:.1f} s)")
                    break
                except BrowserMissing:
                    raise
                except Exception as problem:  # a broken page fails its case, the others run
                    if attempt < attempts:
                        print(f"again {case.__name__}: {problem}")
                        continue
                    failed += 1
                    print(f"FAIL  {case.__name__}: {problem}")
    except BrowserMissing as problem:
        print(f"SKIP  the browser tests: {problem}")
        return 77
    finally:
        server.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
