import { formatBytes, formatStoragePercent } from "./formatBytes";

it.each([
  [1023, "1023 B"],
  [1024, "1.00 KB"],
  [1_610_612_736, "1.50 GB"],
  [5 * 1024 ** 5, "5120.00 TB"],
  [0, "0 B"],
  [-5, "0 B"],
  [Number.NaN, "0 B"],
  [Number.POSITIVE_INFINITY, "0 B"],
])("formatBytes(%d) is %s", (bytes, text) => {
  expect(formatBytes(bytes)).toBe(text);
});

it("shows the used share with one decimal", () => {
  expect(formatStoragePercent(0.9876)).toBe("98.8%");
});
