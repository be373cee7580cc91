import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { actAsDesktopHost } from "../../support/in-app-viewer.mjs";
import { afterNextPaint } from "../../support/page-signals.mjs";
import { serviceRequests } from "../../support/service-requests.mjs";
import { trackSession } from "../../support/sign-in.mjs";
import { masterPiecesPerFile } from "./masterPiecesPage.mjs";

const fx = standInAndBrowserPerFile();
const openMasterPieces = masterPiecesPerFile(fx);

const MS_PIPES = "65a1c0de000000000000000b";

async function openProducts(page) {
  await page.goto(fx.url + "/data-entry/products");
  await page.getByRole("cell", { name: "MS Pipes", exact: true }).waitFor();
}

const headRow = (page) => page.getByRole("row").filter({ has: page.getByRole("cell", { name: "MS Pipes", exact: true }) });

describe("outside content and references to deleted records", () => {
  it("keeps a document declared text/xsl and named as a PDF out of our origin: saved, never run", async () => {
    await fx.control("reset");
    const { context, page } = await openMasterPieces();
    assert.match(await page.evaluate(() => Intl.DateTimeFormat().resolvedOptions().timeZone), /Asia\/(Kolkata|Calcutta)/);
    const requests = serviceRequests(fx, context, trackSession(page));
    await openProducts(page);

    const xhtml =
      '<?xml version="1.0"?><html xmlns="http://www.w3.org/1999/xhtml"><body><p>Price list</p>' +
      '<script>localStorage.setItem("stolen", "1"); window.opener &amp;&amp; window.opener.postMessage("ran", "*");</script></body></html>';
    const uploaded = await requests.postForm("records/product-head/attachments/add", {
      id: MS_PIPES,
      files: { name: "price-list.pdf", mimeType: "text/xsl", buffer: Buffer.from(xhtml) },
    });
    const stored = uploaded.json.data.attachments[0];
    assert.equal(stored.mimeType, "application/octet-stream", "the stand-in judged the bytes, not the declared type");

    // The browser's save picker stands in for the user's choice; it records what it was asked to save.
    await page.evaluate(() => {
      window.addEventListener("message", (event) => event.data === "ran" && localStorage.setItem("stolen", "1"));
      window.showSaveFilePicker = async ({ suggestedName }) => {
        window.__savedName = suggestedName;
        throw new DOMException("The user aborted a request.", "AbortError");
      };
    });
    const pagesBefore = context.pages().length;
    const framesAttached = [];
    page.on("frameattached", (frame) => framesAttached.push(frame.url()));
    await headRow(page).getByRole("button", { name: "Documents" }).click();
    await page.getByRole("button", { name: "View price-list.pdf" }).click();
    // The save picker is the last step of viewing such a file: once it was asked, the document had
    // every chance to be opened, and a tab or frame of it would have been made on the way.
    await page.waitForFunction(() => window.__savedName === "price-list.pdf");

    assert.equal(context.pages().length, pagesBefore, "no new tab opened");
    assert.deepEqual(framesAttached, [], "no frame shows it");
    assert.equal(await page.evaluate(() => localStorage.getItem("stolen")), null, "no script of the document ran");
    assert.equal(await page.locator("iframe").count(), 0);
    await page.locator('[data-session-view="application"]').waitFor();
    assert.equal(await page.getByText("Active in another window").count(), 0, "the session is untouched");
    await context.close();
  });

  it("shows an address-type attachment in a frame where the page's script does not run", async () => {
    await fx.control("reset");
    const { context, page } = await openMasterPieces();
    const scriptRequests = [];
    await page.route("https://outside.test/**", (route) => {
      const url = route.request().url();
      if (url.endsWith("/ran")) {
        scriptRequests.push(url);
        return route.fulfill({ status: 204 });
      }
      return route.fulfill({
        status: 200,
        contentType: "text/html",
        body:
          '<p>Outside page</p><script>document.body.append("Script ran"); fetch("https://outside.test/ran"); parent.postMessage("ran", "*");</script>',
      });
    });
    await page.evaluate(() => window.addEventListener("message", (event) => event.data === "ran" && (window.__frameScriptRan = true)));
    await actAsDesktopHost(page);

    await page.getByRole("button", { name: "Open outside address" }).click();
    const frame = page.getByTestId("document-frame");
    await frame.waitFor();
    assert.equal(await frame.getAttribute("sandbox"), "");
    await page.frameLocator('[data-testid="document-frame"]').getByText("Outside page").waitFor();
    // A script runs while its page is parsed, so by the frame's load event it would have left its text.
    await (await frame.elementHandle()).contentFrame().then((content) => content.waitForLoadState("load"));
    assert.equal(await page.frameLocator('[data-testid="document-frame"]').getByText("Script ran").count(), 0);
    assert.deepEqual(scriptRequests, []);
    assert.equal(await page.evaluate(() => window.__frameScriptRan === true), false);
    await context.close();
  });

  it("lets a lone picked option be cleared: the State field stays empty after ×", async () => {
    await fx.control("reset");
    const { context, page } = await openMasterPieces();
    await page.goto(fx.url + "/data-entry/customers");
    await page.getByRole("button", { name: "Add Customer" }).click();
    const state = page.getByRole("button", { name: "State / UT" });
    await state.click();
    await page.getByRole("textbox", { name: /^Search select state or ut/ }).fill("kerala");
    await page.getByRole("option", { name: "Kerala" }).click();
    await state.filter({ hasText: "Kerala" }).waitFor();
    await page.getByRole("button", { name: "Clear selection" }).click();
    await state.filter({ hasText: "Select state or UT" }).waitFor();
    // A frame later, whatever the clearing set off has run: the field must still be empty.
    await afterNextPaint(page);
    assert.equal((await state.innerText()).trim(), "Select state or UT");
    assert.equal(await page.getByRole("button", { name: "Clear selection" }).count(), 0);
    await context.close();
  });

  it("deletes a make in use with Delete anyway, and a head that allowed it shows it as deleted", async () => {
    await fx.control("reset");
    const { context, page } = await openMasterPieces();
    await page.getByRole("button", { name: "Delete Tata Steel" }).click();
    await page.getByRole("dialog").getByRole("button", { name: "Delete", exact: true }).click();
    const modal = page.getByTestId("where-used-modal");
    await modal.getByText("This record is referenced elsewhere").waitFor();
    await modal.getByRole("button", { name: "Delete anyway" }).click();
    await page.getByText("Manufacturer deleted successfully.").waitFor();

    await openProducts(page);
    await headRow(page).getByRole("button", { name: "Edit" }).click();
    await page.getByRole("tab", { name: "Units & Makes" }).click();
    await page.getByText("Tata Steel (deleted)", { exact: true }).waitFor();
    await page.getByText("Jindal", { exact: false }).first().waitFor();
    await context.close();
  });

  it("refuses to save a head whose description does not convert, and the stored description is kept", async () => {
    await fx.control("reset");
    const { context, page } = await openMasterPieces();
    const requests = serviceRequests(fx, context, trackSession(page));
    await openProducts(page);
    const head = await requests.postForData("records/product-head/view", { type: "id", value: MS_PIPES });
    const description = '<p data-unconvertible="1">ERW mild steel pipe, kept.</p>';
    const { _id, name, externalDisplayHead, allowedUnit, allowedMakes, defaultHSNcode, isHSNcodeSameForAllCodes, defaultTaxRate, isTaxRateSameForAllCodes } = head;
    await requests.postForData("records/product-head/update", {
      _id,
      name,
      externalDisplayHead,
      allowedUnit,
      allowedMakes,
      defaultHSNcode,
      isHSNcodeSameForAllCodes,
      defaultTaxRate,
      isTaxRateSameForAllCodes,
      defaultDescription: description,
    });
    // The browser's HTML parser fails on this description, as a converter failure would.
    await context.addInitScript(() => {
      const parse = DOMParser.prototype.parseFromString;
      DOMParser.prototype.parseFromString = function (text, type) {
        if (String(text).includes("data-unconvertible")) throw new Error("cannot parse (test)");
        return parse.call(this, text, type);
      };
    });
    const updates = [];
    page.on("request", (request) => request.url().endsWith("/product-head/update") && updates.push(request.url()));
    await openProducts(page);

    await headRow(page).getByRole("button", { name: "Edit" }).click();
    await page.getByText("The stored description could not be loaded. Saving is blocked so that it is not overwritten.").first().waitFor();
    await page.getByRole("button", { name: "Save Changes" }).click();
    await page.getByRole("dialog").getByRole("alert").filter({ hasText: "The stored description could not be loaded." }).waitFor();
    assert.deepEqual(updates, []);

    await page.reload();
    await page.getByRole("cell", { name: "MS Pipes", exact: true }).waitFor();
    const after = await requests.postForData("records/product-head/view", { type: "id", value: MS_PIPES });
    assert.equal(after.defaultDescription, description);
    await context.close();
  });
});
