import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { actAsDesktopHost, seeOnePagePdfAndClose, TINY_PDF } from "../../support/in-app-viewer.mjs";
import { masterPiecesPerFile } from "./masterPiecesPage.mjs";

const fx = standInAndBrowserPerFile();
const openMasterPieces = masterPiecesPerFile(fx);

async function openDocumentsOfTata(page) {
  await page.getByRole("button", { name: "Documents of Tata Steel" }).click();
  const modal = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Documents" }) });
  await modal.getByText("No documents attached. Click 'Add Files' to upload.").waitFor();
  return modal;
}

/** Holds upload requests until `release` is called, so their progress stays on screen until the test has seen it. */
async function holdUploads(page) {
  let release;
  const released = new Promise((resolve) => (release = resolve));
  await page.route(
    (url) => url.pathname.endsWith("/attachments/add"),
    async (route) => {
      await released;
      await route.continue();
    },
  );
  return { release };
}

describe("the documents of a make", () => {
  it("uploads a small PDF with visible progress, views it in the file viewer and removes it", async () => {
    await fx.control("reset");
    const { context, page } = await openMasterPieces();
    const uploads = await holdUploads(page);
    const modal = await openDocumentsOfTata(page);

    await modal.getByLabel("Add Files").setInputFiles({ name: "datasheet.pdf", mimeType: "application/pdf", buffer: TINY_PDF });
    await page.getByText("Uploading...").waitFor();
    await page.getByText(/^\d{1,3}%$/).first().waitFor();
    uploads.release();
    await page.getByText("Files uploaded successfully").waitFor();
    const row = modal.getByRole("row").filter({ hasText: "datasheet.pdf" });
    await row.waitFor();
    assert.match(await row.textContent(), /0\.00 MB.*Firm Administrator/);

    await actAsDesktopHost(page);
    await row.getByRole("button", { name: "View datasheet.pdf" }).click();
    // The desktop viewer draws the PDF itself, page by page.
    await seeOnePagePdfAndClose(page);

    await row.getByRole("button", { name: "Remove datasheet.pdf" }).click();
    await modal.getByRole("alertdialog", { name: "Remove this file?" }).getByRole("button", { name: "Remove" }).click();
    await page.getByText("Attachment removed").waitFor();
    await modal.getByText("No documents attached. Click 'Add Files' to upload.").waitFor();
    await context.close();
  });

  it("keeps an HTML attachment as plain bytes: viewing saves it, and its script never reaches the page", async () => {
    await fx.control("reset");
    const { context, page } = await openMasterPieces();
    const modal = await openDocumentsOfTata(page);
    const hostile =
      "<!doctype html><title>inner</title><p>hello</p><script>" +
      "try { parent.document.title = 'taken'; } catch (e) {}" +
      "try { parent.localStorage.setItem('taken', '1'); } catch (e) {}" +
      "try { localStorage.setItem('taken', '1'); } catch (e) {}" +
      "</script>";
    await modal.getByLabel("Add Files").setInputFiles({ name: "page.html", mimeType: "text/html", buffer: Buffer.from(hostile) });
    await page.getByText("Files uploaded successfully").waitFor();
    const titleBefore = await page.title();
    const framesAttached = [];
    page.on("frameattached", (frame) => framesAttached.push(frame.url()));

    await actAsDesktopHost(page);
    // The save picker stands in for the user's choice; it records what it was asked to save.
    await page.evaluate(() => {
      window.showSaveFilePicker = async ({ suggestedName }) => {
        window.__savedName = suggestedName;
        throw new DOMException("The user aborted a request.", "AbortError");
      };
    });
    await modal.getByRole("button", { name: "View page.html" }).click();
    // The save picker is the last step of viewing such a file: once it was asked, the file had
    // every chance to be rendered, and a frame of it would have been attached on the way.
    await page.waitForFunction(() => window.__savedName === "page.html");
    assert.deepEqual(framesAttached, [], "nothing of it is rendered");
    assert.equal(await page.locator("iframe").count(), 0);
    assert.equal(await page.title(), titleBefore);
    assert.equal(await page.evaluate(() => localStorage.getItem("taken")), null);
    await context.close();
  });
});
