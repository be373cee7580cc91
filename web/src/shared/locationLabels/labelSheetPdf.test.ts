// @vitest-environment node
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { getDocument } from "pdfjs-dist/legacy/build/pdf.mjs";
import { buildLabelSheetPdf } from "./labelSheetPdf";
import type { LabelLocation } from "./labelLocation";
import { qrPaperByKey, type QrPaperKey } from "./qrPaperSizes";

// A 2 × 2 red PNG stands in for a drawn code.
const PNG = Uint8Array.from(
  Buffer.from("iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEElEQVR4nGP4z8AARAwQCgAf7gP9i18U1AAAAABJRU5ErkJggg==", "base64"),
);
const POINTS_PER_MM = 72 / 25.4;
const FONT = {
  bold: readFileSync(createRequire(import.meta.url).resolve("@expo-google-fonts/noto-sans-devanagari/700Bold/NotoSansDevanagari_700Bold.ttf")),
};

// The PDF reader expects Promise.withResolvers, which Node 20 lacks.
if (typeof Promise.withResolvers !== "function") {
  Object.assign(Promise, {
    withResolvers<T>() {
      let resolve!: (value: T | PromiseLike<T>) => void;
      let reject!: (reason?: unknown) => void;
      const promise = new Promise<T>((yes, no) => {
        resolve = yes;
        reject = no;
      });
      return { promise, resolve, reject };
    },
  });
}

const places = (count: number, locationType: LabelLocation["locationType"], prefix: string): LabelLocation[] =>
  Array.from({ length: count }, (_, index) => ({ _id: `id-${index}`, name: `${prefix} ${index + 1}`, locationType }));

async function openPdf(bytes: ArrayBuffer) {
  return getDocument({ data: new Uint8Array(bytes), verbosity: 0 }).promise;
}

async function pageText(pdf: Awaited<ReturnType<typeof openPdf>>, pageNumber: number): Promise<string[]> {
  const content = await (await pdf.getPage(pageNumber)).getTextContent();
  return content.items.map((item) => ("str" in item ? item.str : "")).filter((text) => text.trim() !== "");
}

async function sheet(locations: LabelLocation[], sizeInches: number, paper: QrPaperKey) {
  const drawn: string[] = [];
  const bytes = await buildLabelSheetPdf({
    locations,
    sizeInches,
    paper: qrPaperByKey(paper),
    codeImage: async (location) => {
      drawn.push(location._id);
      return PNG;
    },
    font: FONT,
  });
  return { pdf: await openPdf(bytes), drawn };
}

describe("label sheet PDF", () => {
  it.each([
    [20, 2, "a4", 3, 210, 297],
    [9, 2, "a4", 1, 210, 297],
    [3, 8, "custom", 3, 76, 76],
    [12, 1, "a4-half", 1, 210, 148.5],
  ] as const)("%s labels of %s in on %s give %s pages of %s × %s mm", async (count, inches, paper, pages, width, height) => {
    const { pdf, drawn } = await sheet(places(count, "godown", "Store"), inches, paper);
    expect(pdf.numPages).toBe(pages);
    expect(drawn).toHaveLength(count);
    const [, , pageWidth, pageHeight] = (await pdf.getPage(1)).view;
    expect(pageWidth! / POINTS_PER_MM).toBeCloseTo(width, 1);
    expect(pageHeight! / POINTS_PER_MM).toBeCloseTo(height, 1);
  });

  it("prints each name and its type in capitals, in the given order, page by page", async () => {
    const { pdf } = await sheet(places(11, "rack", "Rack"), 2, "a4");
    const first = await pageText(pdf, 1);
    expect(first.filter((text) => text.startsWith("Rack "))).toEqual(Array.from({ length: 9 }, (_, index) => `Rack ${index + 1}`));
    expect(first.filter((text) => text === "RACK")).toHaveLength(9);
    expect(await pageText(pdf, 2)).toEqual(expect.arrayContaining(["Rack 10", "Rack 11", "RACK"]));
  });

  it("prints names in any script the app shows, whole", async () => {
    const names = ["गोदाम नमस्ते", "Store ₹ 12 m² ±1", "Bay 👍 end"];
    const { pdf } = await sheet(
      names.map((name, index) => ({ _id: `n${index}`, name, locationType: "godown" })),
      2,
      "a4",
    );
    // A sign the font lacks is drawn in Helvetica beside its neighbours: a piece of text of its own.
    const text = (await pageText(pdf, 1)).join("");
    for (const name of ["गोदाम नमस्ते", "Store ₹ 12 m²±1", "Bay ? end"]) expect(text).toContain(name);
  });

  it("keeps a long name to two lines above its code", async () => {
    const name = "Very long rack name that goes on and on well past the width of any label cell";
    const { pdf } = await sheet([{ _id: "x", name, locationType: "rack" }], 1, "a4");
    const lines = (await pageText(pdf, 1)).filter((text) => text !== "RACK");
    expect(lines).toHaveLength(2);
    expect(lines[1]).toMatch(/\.\.\.$/);
  });

  it("refuses an empty list", async () => {
    await expect(
      buildLabelSheetPdf({ locations: [], sizeInches: 2, paper: qrPaperByKey("a4"), codeImage: async () => PNG, font: FONT }),
    ).rejects.toThrow();
  });
});
