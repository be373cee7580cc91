#!/usr/bin/env python3
"""Draws the application's mark (a white "V" on a teal rounded square) and writes the
bundle icons: 32x32.png, 128x128.png, 128x128@2x.png, icon.ico, icon.icns, 32x32.rgba
(raw 32 x 32 RGBA rows, the default window icon compiled into the host) and logo.png
(256 x 256, served to the web client as "/logo.png").
Run from any folder: python3 config/icons/make_icons.py"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
TEAL = (0x0F, 0x76, 0x6E)
WHITE = (0xFF, 0xFF, 0xFF)


def rounded_square_distance(x, y, half, radius):
    """Signed distance from (x, y) (centre-relative) to a rounded square."""
    qx = abs(x) - (half - radius)
    qy = abs(y) - (half - radius)
    outside = (max(qx, 0.0) ** 2 + max(qy, 0.0) ** 2) ** 0.5
    inside = min(max(qx, qy), 0.0)
    return outside + inside - radius


def segment_distance(x, y, ax, ay, bx, by):
    """Distance from (x, y) to the segment from (ax, ay) to (bx, by)."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return ((x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2) ** 0.5


def in_mark(x, y, size):
    """Whether (x, y) (centre-relative) lies on the "V": two strokes meeting low in the middle."""
    half_stroke = size * 0.06
    top, bottom, spread = -size * 0.2, size * 0.22, size * 0.22
    return (segment_distance(x, y, -spread, top, 0.0, bottom) <= half_stroke
            or segment_distance(x, y, spread, top, 0.0, bottom) <= half_stroke)


def draw(size):
    samples = 4
    half = size * 0.46
    radius = size * 0.2
    pixels = bytearray()
    for py in range(size):
        for px in range(size):
            covered = marked = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = px + (sx + 0.5) / samples - size / 2
                    y = py + (sy + 0.5) / samples - size / 2
                    if rounded_square_distance(x, y, half, radius) <= 0:
                        covered += 1
                        if in_mark(x, y, size):
                            marked += 1
            if not covered:
                pixels += bytes(4)
                continue
            share = marked / covered
            colour = tuple(round(t + (w - t) * share) for t, w in zip(TEAL, WHITE))
            pixels += bytes(colour + (round(255 * covered / (samples * samples)),))
    return bytes(pixels)


def png(size, rgba):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    rows = b"".join(b"\x00" + rgba[y * size * 4:(y + 1) * size * 4] for y in range(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def ico(images):
    """ICO with PNG payloads; images: list of (size, png bytes)."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, data in images:
        dim = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset + len(body))
        body += data
    return out + body


def icns(entries):
    """entries: list of (four-character type, png bytes)."""
    body = b"".join(kind + struct.pack(">I", len(data) + 8) + data for kind, data in entries)
    return b"icns" + struct.pack(">I", len(body) + 8) + body


def main():
    images = {size: draw(size) for size in (16, 32, 64, 128, 256)}
    pngs = {size: png(size, rgba) for size, rgba in images.items()}
    files = {
        "32x32.png": pngs[32],
        "128x128.png": pngs[128],
        "128x128@2x.png": pngs[256],
        "icon.ico": ico([(16, pngs[16]), (32, pngs[32]), (64, pngs[64]), (128, pngs[128]), (256, pngs[256])]),
        "icon.icns": icns([(b"ic11", pngs[32]), (b"ic12", pngs[64]), (b"ic07", pngs[128]), (b"ic08", pngs[256])]),
        "32x32.rgba": images[32],
        "logo.png": pngs[256],
    }
    for name, data in files.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
