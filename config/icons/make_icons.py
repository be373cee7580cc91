#!/usr/bin/env python3
"""Draws the application icon (a grey ring shaped as a rounded square) and writes
the bundle icons: 32x32.png, 128x128.png, 128x128@2x.png, icon.ico, icon.icns, and
32x32.rgba (raw 32 x 32 RGBA rows, the default window icon compiled into the host).
Run from any folder: python3 config/icons/make_icons.py"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
GREY = (0x6B, 0x72, 0x80)


def rounded_square_distance(x, y, half, radius):
    """Signed distance from (x, y) (centre-relative) to a rounded square."""
    qx = abs(x) - (half - radius)
    qy = abs(y) - (half - radius)
    outside = (max(qx, 0.0) ** 2 + max(qy, 0.0) ** 2) ** 0.5
    inside = min(max(qx, qy), 0.0)
    return outside + inside - radius


def draw(size):
    samples = 4
    half_outer = size * 0.44
    thickness = size * 0.12
    radius_outer = size * 0.16
    pixels = bytearray()
    for py in range(size):
        for px in range(size):
            covered = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = px + (sx + 0.5) / samples - size / 2
                    y = py + (sy + 0.5) / samples - size / 2
                    d_outer = rounded_square_distance(x, y, half_outer, radius_outer)
                    d_inner = rounded_square_distance(x, y, half_outer - thickness,
                                                      max(radius_outer - thickness, 0.0))
                    if d_outer <= 0 and d_inner > 0:
                        covered += 1
            alpha = round(255 * covered / (samples * samples))
            pixels += bytes(GREY + (alpha,)) if alpha else bytes(4)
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
    }
    for name, data in files.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
