import { compareVersions, isVersionNewer, isVersionOlder } from "./versionCompare";

describe("dotted version comparison", () => {
  it.each([
    ["1.1.77", "1.1.77", 0],
    ["1.1.7", "1.1.77", -1],
    ["1.1.78", "1.1.77", 1],
    ["1.2", "1.1.77", 1],
    ["2", "1.1.77", 1],
    ["1.1.77.1", "1.1.77", 1],
    ["1.1.77.0", "1.1.77", 0],
    ["1.x.5", "1.0.5", 0],
    ["1.10", "1.9", 1],
  ])("%s against %s gives %i", (a, b, expected) => {
    expect(compareVersions(a, b)).toBe(expected);
  });

  it("treats an empty version as neither older nor newer", () => {
    expect(isVersionOlder("", "1.1.77")).toBe(false);
    expect(isVersionNewer("", "1.1.77")).toBe(false);
    expect(isVersionNewer(undefined, "1.1.77")).toBe(false);
  });

  it("mirrors older and newer", () => {
    expect(isVersionOlder("1.1.76", "1.1.77")).toBe(true);
    expect(isVersionNewer("1.1.76", "1.1.77")).toBe(false);
    expect(isVersionNewer("1.1.77", "1.1.76")).toBe(true);
    expect(isVersionOlder("1.1.77", "1.1.77")).toBe(false);
  });
});
