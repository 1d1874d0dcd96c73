"""Finishes the page in www/ after the game is linked: the icons from the picture generator, the
decoded sizes the loading bar counts against, the service worker with its version, and each
compressible file precompressed (gzip, and brotli where the tool is installed) for the server.

    python3 web/pack.py WWW_DIR ICON_DIR"""

import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ICON_SIZES = (16, 32, 64, 128, 256)
COMPRESSED = (".html", ".js", ".wasm", ".data", ".json", ".webmanifest")


def fresh(target, source):
    return os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(source)


def write_if_changed(path, text):
    if os.path.exists(path) and open(path).read() == text:
        return
    with open(path, "w") as out:
        out.write(text)


def main():
    www, icons = sys.argv[1:3]
    os.makedirs(os.path.join(www, "icons"), exist_ok=True)
    for size in ICON_SIZES:
        source = os.path.join(icons, f"{size}x{size}", "apps", "miralux3.png")
        target = os.path.join(www, "icons", f"{size}.png")
        if not fresh(target, source):
            shutil.copyfile(source, target)
    shutil.copyfile(os.path.join(HERE, "manifest.webmanifest"), os.path.join(www, "manifest.webmanifest"))

    game = ("miralux3.js", "miralux3.wasm", "miralux3.data")
    kept = ["index.html", *game, "manifest.webmanifest", *(f"icons/{s}.png" for s in ICON_SIZES)]
    digest = hashlib.sha256()
    for f in kept:
        with open(os.path.join(www, f), "rb") as data:
            digest.update(data.read())
    version = digest.hexdigest()[:16]
    # The page puts what it loaded into the version's cache itself, so a first visit loads once.
    sizes = {f: os.path.getsize(os.path.join(www, f)) for f in game}
    write_if_changed(os.path.join(www, "sizes.json"), json.dumps({"version": version, **sizes}) + "\n")
    worker = open(os.path.join(HERE, "sw.js")).read()
    worker = worker.replace("@VERSION@", version).replace("@FILES@",
                                                          json.dumps(["./", *kept, "sizes.json"]))
    write_if_changed(os.path.join(www, "sw.js"), worker)

    brotli = shutil.which("brotli")
    for name in sorted(os.listdir(www)):
        path = os.path.join(www, name)
        if not name.endswith(COMPRESSED) or not os.path.isfile(path):
            continue
        if not fresh(path + ".gz", path):
            with open(path, "rb") as data, gzip.open(path + ".gz", "wb", compresslevel=9) as out:
                shutil.copyfileobj(data, out)
        if brotli and not fresh(path + ".br", path):
            subprocess.run([brotli, "-f", "-q", "11", "-o", path + ".br", path], check=True)


if __name__ == "__main__":
    main()
