import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

// Seed: the poArrived enquiry of Aarav Engineering Works, whose universal note asks to deliver to site gate 2.
const PO_ARRIVED_ENQUIRY = "65a1c0de0000000000000e05";

const TINY_PDF = Buffer.from(
  "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n" +
    "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n",
);

/** Posts to the service in the page's own session; gives the status and the reply. */
async function post(context, session, path, body) {
  const res = await context.request.post(`${fx.url}/api/v1/${path}`, { data: body, headers: { sessiontoken: session.token, origin: fx.url } });
  return { status: res.status(), json: await res.json().catch(() => null) };
}

/** Chooses an entry of the order's menu, inside its group's sub-menu when it has one. */
async function chooseOrderMenuEntry(page, entry, group) {
  await page.getByRole("button", { name: "Order actions" }).click();
  const menu = page.getByRole("menu", { name: "Order actions" });
  if (!group) return menu.getByRole("menuitem", { name: new RegExp(`^${entry}`) }).click();
  await menu.getByRole("menuitem", { name: new RegExp(`^${group}`) }).click();
  await page.getByRole("menu").nth(1).getByRole("menuitem", { name: new RegExp(`^${entry}`) }).click();
}

const dialogTitled = (page, title) => page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: title, exact: true }) });

/** The in-app viewer is the desktop host's; marking the page so makes the viewer open in the page, as it does there. */
const actAsDesktopHost = (page) => page.evaluate(() => Object.assign(window, { __VORNHAL_METADATA__: { e2e: true } }));

describe("the documents of a sales order", () => {
  it("as admin: adds an additional attachment and views it, saves the order's note beside the enquiry's, and opens the delivery history", async () => {
    await fx.control("reset");
    const { context, page, errors, session } = await openSignedInPage(fx, "admin", "/enquiry/orders");
    try {
      await page.getByRole("heading", { name: /^Sales Orders/ }).waitFor();
      const converted = await post(context, session, "orders/convert-from-enquiry", { enquiryId: PO_ARRIVED_ENQUIRY });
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
      const viewer = page.getByTestId("pdf-view");
      await viewer.and(page.locator("[data-status=ready]")).waitFor();
      await page.keyboard.press("Escape");
      await viewer.waitFor({ state: "detached" });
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
      const saved = await post(context, session, "orders/notes/get", { orderId });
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
