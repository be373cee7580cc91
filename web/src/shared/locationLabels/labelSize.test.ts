import { labelPixels, parseLabelSize, stepLabelSize } from "./labelSize";

describe("label size", () => {
  it.each([
    ["abc", 2],
    ["", 2],
    ["  ", 2],
    ["1.5", 1.5],
    ["0.1", 0.5],
    ["12", 8],
    ["Infinity", 2],
    [Number.NaN, 2],
  ])("reads %j as %s inches", (entry, size) => {
    expect(parseLabelSize(entry)).toBe(size);
  });

  it("steps by a quarter inch and stops at the limits", () => {
    expect(stepLabelSize(2, 1)).toBe(2.25);
    expect(stepLabelSize(0.5, -1)).toBe(0.5);
    expect(stepLabelSize(8, 1)).toBe(8);
  });

  it("draws 300 pixels an inch for print, 96 on screen, and caps the preview at 220", () => {
    expect([labelPixels.print(2), labelPixels.screen(2), labelPixels.preview(2)]).toEqual([600, 192, 192]);
    expect(labelPixels.preview(3)).toBe(220);
    expect(labelPixels.print(1.25)).toBe(375);
  });
});
