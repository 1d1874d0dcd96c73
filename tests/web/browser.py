"""Headless Chromium over the DevTools protocol: start it, open the page, evaluate, press the mouse,
take screenshots. Only what the page tests need."""

import base64
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket
from PIL import Image


class BrowserMissing(Exception):
    """Chromium is not installed or cannot start here."""


def find_chromium():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    raise BrowserMissing("no chromium on the PATH")


class Browser:
    def __init__(self, width, height):
        self.profile = tempfile.mkdtemp(prefix="miralux3-chromium-")
        flags = [
            "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + self.profile, "--remote-debugging-port=0",
            f"--window-size={width},{height}", "--hide-scrollbars", "--mute-audio",
            # The game must keep its pace in a page nobody looks at.
            "--disable-renderer-backgrounding", "--disable-background-timer-throttling",
        ]
        # Chromium's sandbox refuses to run as root; anyone else keeps it.
        if os.getuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen([find_chromium(), *flags, "about:blank"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if self.process.poll() is not None or time.time() > deadline:
                self.close()
                raise BrowserMissing("chromium did not start")
            time.sleep(0.05)
        port = self.port = open(port_file).read().split()[0]
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as reply:
            targets = json.load(reply)
        page = next(t for t in targets if t["type"] == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60,
                                              suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.bytes_received = 0  # over the wire, once the network is watched
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.resize(width, height)

    def resize(self, width, height, ratio=1, mobile=False):
        """The page's viewport in CSS pixels, `ratio` device pixels each; a mobile one takes
        touches."""
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=ratio, mobile=mobile,
                  screenOrientation={"type": "portraitPrimary" if height > width else
                                     "landscapePrimary", "angle": 0 if height > width else 90})
        self.call("Emulation.setTouchEmulationEnabled", enabled=mobile, maxTouchPoints=5)

    def close(self):
        if getattr(self, "ws", None):
            self.ws.close()
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

    def _event(self, message):
        if message.get("method") == "Runtime.exceptionThrown":
            print("exception", json.dumps(message["params"])[:600], file=sys.stderr)
        if message.get("method") == "Network.loadingFinished":
            self.bytes_received += message["params"]["encodedDataLength"]
        if message.get("method") == "Runtime.consoleAPICalled":
            args = message["params"]["args"]
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))

    def call(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.ws.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == ident:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self._event(message)

    def eval(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30, what=None):
        deadline = time.time() + timeout
        while time.time() < deadline:
            try:
                value = self.eval(expression)
            except RuntimeError as problem:
                # A page being replaced has no context to evaluate in for a moment.
                if "navigated" not in str(problem) and "context" not in str(problem):
                    raise
                value = None
            if value:
                return value
            time.sleep(0.01)
        raise AssertionError(f"timed out waiting for {what or expression}")

    def open(self, url):
        self.call("Page.navigate", url=url)

    def reload(self):
        self.call("Page.reload", ignoreCache=False)

    def mouse(self, kind, x, y, button="none", buttons=0, clicks=0):
        self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button, buttons=buttons,
                  clickCount=clicks)

    def tap(self, x, y):
        """A finger on (x, y) CSS pixels and off again."""
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key(self, key, code, key_code):
        for kind in ("keyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                      windowsVirtualKeyCode=key_code)

    def screenshot(self, clip=None):
        params = {"format": "png"}
        if clip:
            params["clip"] = {**clip, "scale": 1}
        data = self.call("Page.captureScreenshot", **params)["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")


class Tab(Browser):
    """Another tab of a running browser: the same profile, so the same storage."""

    def __init__(self, browser, width, height):
        self.process = None
        self.profile = None
        self.port = browser.port
        # A window of its own, so neither tab is hidden behind the other.
        self.target = browser.call("Target.createTarget", url="about:blank", newWindow=True,
                                   width=width, height=height)["targetId"]
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list") as reply:
            target = next(t for t in json.load(reply) if t["id"] == self.target)
        self.ws = websocket.create_connection(target["webSocketDebuggerUrl"], timeout=60,
                                              suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.bytes_received = 0
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.resize(width, height)

    def close(self):
        self.ws.close()
        urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/close/{self.target}").close()
