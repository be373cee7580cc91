import { labelFileName, labelSheetFileName, safeFileNamePart } from "./labelFileNames";
import type { LabelLocation } from "./labelLocation";

const at = (name: string, locationType: LabelLocation["locationType"] = "godown"): LabelLocation => ({
  _id: "65a1c0de0000000000000001",
  name,
  locationType,
});

describe("label file names", () => {
  it.each([
    ["Main Store", "Main Store"],
    ["../../etc/passwd", "_.._etc_passwd"],
    ["..\\..\\Windows\\win.ini", "_.._Windows_win.ini"],
    ["C:\\temp", "C_temp"],
    ['a<b>c:"d"|e?f*g', "a_b_c_d_e_f_g"],
    ["tab\there\nnew\u0000line", "tab_here_new_line"],
    ["   ", "label"],
    ["...", "label"],
    ["///", "label"],
    [" .hidden. ", "hidden"],
    ["गोदाम १", "गोदाम १"],
    ["x".repeat(300), "x".repeat(100)],
  ])("makes %j safe as %j", (name, safe) => {
    expect(safeFileNamePart(name)).toBe(safe);
  });

  it("names one location's files after its type and name, never with a separator", () => {
    expect(labelFileName(at("Rack/7", "rack"), "png")).toBe("rack-Rack_7-qr.png");
    expect(labelFileName(at("Back Room", "room"), "svg")).toBe("room-Back Room-qr.svg");
    expect(labelSheetFileName([at("North", "godown")])).toBe("godown-North-qr.pdf");
  });

  it("names a sheet of several after the first location's type", () => {
    expect(labelSheetFileName([at("A1", "rack"), at("A2", "rack"), at("Main", "godown")])).toBe("racks-qr-bulk.pdf");
    expect(labelSheetFileName([at("North"), at("South")])).toBe("godowns-qr-bulk.pdf");
  });
});
