import { planUpload } from "./attachments/attachmentLimits";
import { gstSlabOptions, taxRateFromChoice } from "./gstSlabs";
import { States, stateNames } from "./states";
import { splitUnitLabel } from "./unitLabel";

const MB = 1024 * 1024;
/** A file that reports a size without holding the bytes. */
function fileOfSize(name: string, bytes: number): File {
  const file = new File(["x"], name);
  Object.defineProperty(file, "size", { value: bytes });
  return file;
}

describe("unit labels", () => {
  it.each([
    ["Square metre (m2)", "Square metre", "m2"],
    ["Kilogram", "Kilogram", ""],
    ["Pipe (GI) length (m)", "Pipe (GI) length", "m"],
    ["  Set ( set ) ", "Set", "set"],
  ])("%j splits into %j and %j", (label, name, shortform) => {
    expect(splitUnitLabel(label)).toEqual({ name, shortform });
  });
});

describe("GST slabs", () => {
  it("offers the five slabs in order with their labels", () => {
    expect(gstSlabOptions.map((option) => [option.id, option.label, option.value])).toEqual([
      ["0", "0% — Exempt", 0],
      ["5", "5% — GST", 5],
      ["12", "12% — GST", 12],
      ["18", "18% — GST", 18],
      ["28", "28% — GST", 28],
    ]);
  });

  it.each([
    [0, 0],
    ["12", 12],
    [{ id: "28", value: 28 }, 28],
    [7, 18],
    ["", 18],
    [null, 18],
    ["abc", 18],
  ])("a choice of %j stores %d", (choice, rate) => {
    expect(taxRateFromChoice(choice)).toBe(rate);
  });
});

it("lists the 28 states and 8 union territories in order with their capitals", () => {
  expect(States).toHaveLength(36);
  expect(States[0]).toEqual({ name: "Andhra Pradesh", capital: "Amaravati" });
  expect(stateNames.slice(27, 29)).toEqual(["West Bengal", "Andaman and Nicobar Islands"]);
  expect(States.at(-1)).toEqual({ name: "Puducherry", capital: "Puducherry" });
});

describe("upload plan", () => {
  it("skips a file over 50 MB by name and keeps the rest", () => {
    const plan = planUpload([fileOfSize("huge.mp4", 60 * MB), fileOfSize("note.pdf", 1 * MB)], []);
    expect(plan.skippedText).toBe("Max size per file is 50 MB. Skipped: huge.mp4");
    expect(plan.send.map((file) => file.name)).toEqual(["note.pdf"]);
  });

  it("takes a file of exactly 50 MB", () => {
    expect(planUpload([fileOfSize("edge.bin", 50 * MB)], []).send).toHaveLength(1);
  });

  it("refuses everything when the overall limit would be passed", () => {
    const attached = [{ _id: "a", filename: "old.pdf", size: 9.5 * MB }];
    const plan = planUpload([fileOfSize("new.pdf", 1 * MB)], attached, 10);
    expect(plan.send).toEqual([]);
    expect(plan.refusal).toBe("Cannot upload: 9.5 MB already attached, adding 1.0 MB would exceed the 10 MB limit.");
    expect(planUpload([fileOfSize("new.pdf", 0.5 * MB)], attached, 10).send).toHaveLength(1);
  });
});
