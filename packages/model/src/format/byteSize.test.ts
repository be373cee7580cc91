import { describe, expect, it } from "vitest";
import { formatByteSize, type ByteUnitDecimals } from "./byteSize";

const fileSize: ByteUnitDecimals = { B: 0, KB: 1, MB: 1, GB: 2 };
const storage: ByteUnitDecimals = { B: 0, KB: 2, MB: 2, GB: 2, TB: 2 };
const attachment: ByteUnitDecimals = { KB: 1, MB: 2 };

describe("formatByteSize", () => {
  it.each([
    [fileSize, 0, "0 B"],
    [fileSize, 1023, "1023 B"],
    [fileSize, 1024, "1.0 KB"],
    [fileSize, 1536, "1.5 KB"],
    [fileSize, 1024 ** 2 - 1, "1024.0 KB"],
    [fileSize, 20 * 1024 ** 2, "20.0 MB"],
    [fileSize, 2 * 1024 ** 3, "2.00 GB"],
    [fileSize, 3 * 1024 ** 4, "3072.00 GB"],
    [storage, 1_610_612_736, "1.50 GB"],
    [storage, 5 * 1024 ** 5, "5120.00 TB"],
    [attachment, 100, "0.1 KB"],
    [attachment, 1024 ** 2, "1.00 MB"],
    [{ MB: 2 }, 512 * 1024, "0.50 MB"],
  ] as const)("with %o writes %d bytes as %s", (decimals, bytes, text) => {
    expect(formatByteSize(bytes, decimals)).toBe(text);
  });

  it.each([undefined, null, "12", -5, Number.NaN, Number.POSITIVE_INFINITY])("gives the missing text for %o", (bytes) => {
    expect(formatByteSize(bytes, fileSize)).toBe("—");
    expect(formatByteSize(bytes, storage, "0 B")).toBe("0 B");
  });
});
