#!/usr/bin/env python3
"""Draws the web client's icons (the application's grey rounded-square ring, the
same drawing as config/icons/make_icons.py) into web/public: favicon.ico (32x32),
logo.png, logo-192.png, logo-512.png and apple-touch-icon.png (180x180, on white,
since touch icons are shown without transparency).
Run from any folder: python3 web/scripts/make-web-icons.py"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PUBLIC = os.path.join(HERE, "..", "public")
spec = importlib.util.spec_from_file_location("make_icons", os.path.join(HERE, "..", "..", "config", "icons", "make_icons.py"))
icons = importlib.util.module_from_spec(spec)
spec.loader.exec_module(icons)


def on_white(rgba):
    out = bytearray()
    for i in range(0, len(rgba), 4):
        r, g, b, a = rgba[i:i + 4]
        out += bytes(round((c * a + 255 * (255 - a)) / 255) for c in (r, g, b)) + b"\xff"
    return bytes(out)


def main():
    os.makedirs(PUBLIC, exist_ok=True)
    files = {
        "favicon.ico": icons.ico([(16, icons.png(16, icons.draw(16))), (32, icons.png(32, icons.draw(32)))]),
        "logo.png": icons.png(256, icons.draw(256)),
        "logo-192.png": icons.png(192, icons.draw(192)),
        "logo-512.png": icons.png(512, icons.draw(512)),
        "apple-touch-icon.png": icons.png(180, on_white(icons.draw(180))),
    }
    for name, data in files.items():
        with open(os.path.join(PUBLIC, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
