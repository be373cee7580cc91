import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

// Seed enquiries the walk opens.
const SUBMITTED_ENQUIRY = "65a1c0de0000000000000e02";
const PO_ARRIVED_ENQUIRY = "65a1c0de0000000000000e05";

const openAs = (username, path) => openSignedInPage(fx, username, path);

/** Opens the enquiry's menu and every group in it; gives the titles of all entries, groups included. */
async function menuTitles(page) {
  await page.getByRole("button", { name: "Enquiry actions" }).click();
  const top = page.getByRole("menu", { name: "Enquiry actions" });
  await top.waitFor();
  const titles = [];
  const groups = await top.locator('[role="menuitem"][aria-haspopup]').all();
  for (const group of groups) {
    const name = (await group.locator(".font-medium").first().textContent()) ?? "";
    titles.push(name);
    await group.click();
    // The open sub-menu is labelled by its group's row and drawn after the top menu.
    const submenu = page.getByRole("menu").nth(1);
    await submenu.waitFor();
    for (const item of await submenu.getByRole("menuitem").all()) titles.push((await item.locator(".font-medium").first().textContent()) ?? "");
    await page.keyboard.press("ArrowLeft");
  }
  for (const item of await top.locator('[role="menuitem"]:not([aria-haspopup])').all()) titles.push((await item.locator(".font-medium").first().textContent()) ?? "");
  await page.keyboard.press("Escape");
  return titles;
}

/** Posts a multipart form to the service in the page's own session; gives the HTTP status. */
async function postForm(context, session, path, multipart) {
  const res = await context.request.post(`${fx.url}/api/v1/${path}`, { multipart, headers: { sessiontoken: session.token, origin: fx.url } });
  return res.status();
}

const pdfFile = { name: "po.pdf", mimeType: "application/pdf", buffer: Buffer.from("%PDF-1.4\n%%EOF\n") };

describe("the enquiry details page", () => {
  it("as sales: the menu leaves out what the rights do not give, and the service refuses it too", async () => {
    await fx.control("reset");
    const { context, page, errors, session } = await openAs("sales", `/enquiry/view/${SUBMITTED_ENQUIRY}`);
    try {
      await page.getByRole("heading", { name: "Enquiry Details" }).waitFor();
      await page.getByRole("region", { name: "Enquiry Info" }).getByText("Submitted", { exact: true }).waitFor();
      const titles = await menuTitles(page);
      for (const shown of ["Actions", "Revise", "Send Quotation", "Copy Enquiry", "Documents & Charges", "Attach PO", "Additional Charges", "Logs"]) {
        assert.ok(titles.includes(shown), `menu lacks "${shown}": ${titles.join(", ")}`);
      }
      for (const hidden of ["Attachments", "Universal Notes", "Associated Party Expense", "Mark as Lost", "Delete", "Procurement"]) {
        assert.ok(!titles.includes(hidden), `menu shows "${hidden}"`);
      }
      assert.equal(await postForm(context, session, "records/enquiry/attachments/add", { id: SUBMITTED_ENQUIRY, files: pdfFile }), 403);
      assert.equal(await postForm(context, session, "records/enquiry/notes/save", { enquiryId: SUBMITTED_ENQUIRY, html: "<p>mine</p>" }), 403);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("as admin: the arrived purchase order's file opens in the viewer", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openAs("admin", `/enquiry/view/${PO_ARRIVED_ENQUIRY}`);
    try {
      const po = page.getByRole("region", { name: "Purchase Order" });
      await po.getByText("AEW/PO/2026/311").waitFor();
      await page.getByRole("region", { name: "Enquiry Info" }).getByText("PoArrived", { exact: true }).waitFor();
      const [viewerTab] = await Promise.all([context.waitForEvent("page"), po.getByRole("button", { name: "View file" }).click()]);
      assert.match(viewerTab.url(), /^blob:/);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
