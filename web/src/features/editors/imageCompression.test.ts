import { describe, expect, it } from "vitest";
import { compressWithEncoder, dataUrlByteSize, type ImageEncoder } from "./imageCompression";

/** A data URL of exactly `bytes` bytes. */
const dataUrlOf = (bytes: number) => {
  const groups = Math.ceil(bytes / 3);
  const padding = groups * 3 - bytes;
  return `data:image/jpeg;base64,${"A".repeat(groups * 4 - padding)}${"=".repeat(padding)}`;
};

/** An encoder whose output size is given by a rule of the requested size and quality; it records every call. */
const fakeEncoder = (width: number, height: number, sizeOf: (w: number, h: number, q: number) => number) => {
  const calls: Array<[number, number, number]> = [];
  const encoder: ImageEncoder = {
    width,
    height,
    encode(w, h, q) {
      calls.push([w, h, q]);
      return dataUrlOf(sizeOf(w, h, q));
    },
  };
  return { encoder, calls };
};

describe("image compression", () => {
  it("counts data-URL bytes from the base64 part and its padding", () => {
    expect(dataUrlByteSize("data:image/png;base64,AAAA")).toBe(3);
    expect(dataUrlByteSize("data:image/png;base64,AAA=")).toBe(2);
    expect(dataUrlByteSize("data:image/png;base64,AA==")).toBe(1);
    expect(dataUrlByteSize(dataUrlOf(524_289))).toBe(524_289);
  });

  it("scales 4000 × 3000 to 1600 × 1200 at quality 0.85 and stops when it fits", () => {
    const { encoder, calls } = fakeEncoder(4000, 3000, () => 100_000);
    compressWithEncoder(encoder);
    expect(calls).toEqual([[1600, 1200, 0.85]]);
  });

  it("tries lower qualities in turn, stopping at the first that fits", () => {
    const { encoder, calls } = fakeEncoder(800, 600, (_w, _h, q) => (q > 0.6 ? 600_000 : 500_000));
    compressWithEncoder(encoder);
    expect(calls.map((call) => call[2])).toEqual([0.85, 0.75, 0.65, 0.55]);
  });

  it("then shrinks to 80 % at quality 0.6 while too big and the longer side is above 400 px", () => {
    const { encoder, calls } = fakeEncoder(1000, 500, (w) => (w > 700 ? 900_000 : 400_000));
    compressWithEncoder(encoder);
    expect(calls.slice(6)).toEqual([
      [800, 400, 0.6],
      [640, 320, 0.6],
    ]);
  });

  it("refuses a result still above 1 MiB with its size in KB, and accepts one between 0.5 and 1 MiB", () => {
    const { encoder } = fakeEncoder(2000, 2000, () => 1_200_000);
    expect(() => compressWithEncoder(encoder)).toThrow("Image too large after compression (1172 KB)");
    const { encoder: small, calls } = fakeEncoder(300, 200, () => 700_000);
    expect(dataUrlByteSize(compressWithEncoder(small))).toBe(700_000);
    expect(calls).toHaveLength(6);
  });

  it("refuses a picture without dimensions", () => {
    expect(() => compressWithEncoder(fakeEncoder(0, 100, () => 1).encoder)).toThrow("Invalid image dimensions");
  });
});
