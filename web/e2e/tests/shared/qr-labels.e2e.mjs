import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openPdf } from "../../support/pdf.mjs";
import { fixturePagePerFile } from "./fixtureBuild.mjs";

const fx = standInAndBrowserPerFile();

const openFixturePage = fixturePagePerFile(fx, {
  fixtureFile: "QrLabelsFixturePage.tsx",
  ready: (page) => page.getByRole("button", { name: "Label one rack" }).waitFor(),
});

/** Opens the fixture with the save picker absent, so every save ends as a browser download. */
async function openWithDownloads({ withoutLogo = false } = {}) {
  const opened = await openFixturePage();
  if (withoutLogo) {
    // The shell may have shown the logo already: reload so that the image cache is empty.
    await opened.page.route((url) => url.pathname === "/logo.png", (route) => route.fulfill({ status: 404, body: "" }));
    await opened.page.reload();
    await opened.page.getByRole("button", { name: "Label one rack" }).waitFor();
  }
  await opened.page.evaluate(() => {
    window.showSaveFilePicker = undefined;
  });
  return opened;
}

async function download(page, buttonName) {
  const [file] = await Promise.all([page.waitForEvent("download"), page.getByRole("dialog").getByRole("button", { name: buttonName, exact: true }).click()]);
  return { name: file.suggestedFilename(), bytes: await readFile(await file.path()) };
}

/** Width and height from a PNG's header. */
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString("latin1"), "PNG");
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

/** Share of dark pixels and of mid-grey pixels, decoded by the browser's own image decoder. */
function pixelShares(page, bytes) {
  return page.evaluate(async (base64) => {
    const data = Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([data], { type: "image/png" }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let dark = 0;
    for (let i = 0; i < pixels.length; i += 4) if (pixels[i + 3] > 0 && pixels[i] < 64 && pixels[i + 1] < 64 && pixels[i + 2] < 64) dark += 1;
    return dark / (pixels.length / 4);
  }, bytes.toString("base64"));
}

async function pdfFacts(bytes) {
  const pdf = await openPdf(bytes);
  const pages = [];
  for (let number = 1; number <= pdf.numPages; number += 1) {
    const page = await pdf.getPage(number);
    const text = (await page.getTextContent()).items.map((item) => item.str).filter((str) => str.trim() !== "");
    pages.push({ text, width: page.view[2], height: page.view[3] });
  }
  // Node 20 lacks what the reader needs to draw a page, so images are counted in the file itself.
  const images = bytes.toString("latin1").match(/\/Subtype\s*\/Image\b/g)?.length ?? 0;
  return { pages, images };
}

describe("location QR labels in the browser", () => {
  it("saves one rack's label as a finished PNG at 300 dots an inch and as SVG, under a safe name", async () => {
    const { context, page } = await openWithDownloads();
    await page.getByRole("button", { name: "Label one rack" }).click();
    const dialog = page.getByRole("dialog");
    await dialog.getByRole("heading", { name: "Generate QR Code" }).waitFor();
    await dialog.getByText("Rack: ../Bay 3/A:1").waitFor();
    await dialog.getByRole("img", { name: "QR code of ../Bay 3/A:1" }).waitFor();

    // The largest label: a 2400-pixel code, far slower to draw than a glance at the canvas.
    await dialog.getByLabel("QR Size (inches)").fill("8");
    await dialog.getByLabel("QR Size (inches)").blur();
    const png = await download(page, "PNG");
    assert.equal(png.name, "rack-_Bay 3_A_1-qr.png");
    assert.deepEqual(pngSize(png.bytes), [2400, 2400]);
    const dark = await pixelShares(page, png.bytes);
    assert.ok(dark > 0.2 && dark < 0.8, `a drawn code is part dark, part light (dark share ${dark})`);

    await dialog.getByLabel("QR Size (inches)").fill("2");
    const svg = await download(page, "SVG");
    assert.equal(svg.name, "rack-_Bay 3_A_1-qr.svg");
    const text = svg.bytes.toString("utf8");
    assert.match(text, /^<\?xml[^>]*>\s*<svg[^>]*width="192"[^>]*height="192"/);
    assert.match(text, /<image[^>]+href="data:image\/png;base64,/, "the grey logo sits in the middle");
    await context.close();
  });

  it("prints twenty godowns, one named in Devanagari, as a three-page A4 sheet named godowns-qr-bulk.pdf", async () => {
    const { context, page } = await openWithDownloads();
    await page.getByRole("button", { name: "Label twenty godowns" }).click();
    const dialog = page.getByRole("dialog");
    await dialog.getByRole("heading", { name: "Generate 20 QR Codes" }).waitFor();
    await dialog.getByText("+19 more").waitFor();
    await dialog.getByRole("img", { name: "QR code of Godown 1" }).waitFor();

    const pdf = await download(page, "PDF");
    assert.equal(pdf.name, "godowns-qr-bulk.pdf");
    const { pages, images } = await pdfFacts(pdf.bytes);
    assert.equal(pages.length, 3);
    assert.equal(images, 20);
    assert.deepEqual(pages.map((sheet) => sheet.text.filter((line) => line === "GODOWN").length), [9, 9, 2]);
    assert.deepEqual(pages[0].text.filter((line) => line.startsWith("Godown ")), Array.from({ length: 9 }, (_, index) => `Godown ${index + 1}`));
    assert.deepEqual(pages[2].text, ["Godown 19", "GODOWN", "गोदाम 20", "GODOWN"]);
    assert.ok(Math.abs(pages[0].width - 595.28) < 0.1 && Math.abs(pages[0].height - 841.89) < 0.1, "A4 portrait");
    await context.close();
  });

  it("draws codes without a centre image when the logo cannot be loaded", async () => {
    const { context, page } = await openWithDownloads({ withoutLogo: true });
    await page.getByRole("button", { name: "Label one rack" }).click();
    const dialog = page.getByRole("dialog");
    await dialog.getByRole("img", { name: "QR code of ../Bay 3/A:1" }).waitFor();
    const svg = await download(page, "SVG");
    assert.doesNotMatch(svg.bytes.toString("utf8"), /<image/);
    const png = await download(page, "PNG");
    const dark = await pixelShares(page, png.bytes);
    assert.ok(dark > 0.2 && dark < 0.8, `dark share ${dark}`);
    await context.close();
  });
});
