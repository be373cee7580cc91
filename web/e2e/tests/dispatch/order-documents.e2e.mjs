import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { actAsDesktopHost, seeOnePagePdfAndClose, TINY_PDF } from "../../support/in-app-viewer.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";
import { chooseOrderMenuEntry } from "../sales/orderMenu.mjs";

const fx = standInAndBrowserPerFile();

// Seed: the poArrived enquiry of Aarav Engineering Works, whose universal note asks to deliver to site gate 2.
const PO_ARRIVED_ENQUIRY = "65a1c0de0000000000000e05";

const dialogTitled = (page, title) => page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: title, exact: true }) });


describe("the documents of a sales order", () => {
  it("as admin: adds an additional attachment and views it, saves the order's note beside the enquiry's, and opens the delivery history", async () => {
    await fx.control("reset");
    const { context, page, errors, requests } = await openSignedInPage(fx, "admin", "/enquiry/orders");
    try {
      await page.getByRole("heading", { name: /^Sales Orders/ }).waitFor();
      const converted = await requests.post("orders/convert-from-enquiry", { enquiryId: PO_ARRIVED_ENQUIRY });
      assert.equal(converted.status, 200);
      const orderId = converted.json.data.orderId;
      await page.goto(`${fx.url}/enquiry/orders/${orderId}`);
      await page.getByRole("button", { name: "Order actions" }).waitFor();

      await chooseOrderMenuEntry(page, "Additional Attachments");
      const files = dialogTitled(page, "Additional Attachments");
      await files.getByText("No additional attachments yet.").waitFor();
      await files.getByLabel("Add attachments").setInputFiles({ name: "packing-list.pdf", mimeType: "application/pdf", buffer: TINY_PDF });
      await page.getByText("Files uploaded").first().waitFor();
      const row = files.getByRole("row").filter({ hasText: "packing-list.pdf" });
      assert.match(await row.textContent(), /KB.*Firm Administrator/);
      await actAsDesktopHost(page);
      await row.getByRole("button", { name: "View packing-list.pdf" }).click();
      await seeOnePagePdfAndClose(page);
      await files.getByRole("button", { name: "Close", exact: true }).click();
      await files.waitFor({ state: "detached" });

      await chooseOrderMenuEntry(page, "Universal Notes");
      const notes = dialogTitled(page, "Universal Notes");
      await notes.getByRole("region", { name: "From the enquiry" }).getByText("Deliver to site gate 2", { exact: false }).waitFor();
      await notes.getByRole("region", { name: "Sales order notes" }).locator('[contenteditable="true"]').click();
      await page.keyboard.type("Pack the pipes in crates");
      await notes.getByRole("button", { name: "Save Note" }).click();
      await page.getByText("Note saved").first().waitFor();
      await notes.waitFor({ state: "detached" });
      const saved = await requests.post("orders/notes/get", { orderId });
      assert.match(saved.json.data.note.html, /Pack the pipes in crates/);
      assert.match(saved.json.data.note.carriedHtml, /site gate 2/);

      await chooseOrderMenuEntry(page, "View Delivery History", "Delivery");
      const history = dialogTitled(page, "Delivery History");
      await history.getByText(/^Aarav Engineering Works · \d+ (entry|entries)$/).waitFor();
      await history.getByRole("tab", { name: "Delivery Notes" }).click();
      await history.getByText("No delivery notes linked to this order yet.").waitFor();
      await history.getByRole("button", { name: "Close", exact: true }).click();
      await history.waitFor({ state: "detached" });
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
