import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { dayInput, typeDay } from "../../support/day-input.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";
import { chooseEnquiryMenuEntry } from "./enquiryMenu.mjs";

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
    // The open sub-menu is drawn after the top menu; the one of the group before must have gone first.
    await page.waitForFunction(() => document.querySelectorAll('[role="menu"]').length === 2);
    const submenu = page.getByRole("menu").nth(1);
    await submenu.waitFor();
    for (const item of await submenu.getByRole("menuitem").all()) titles.push((await item.locator(".font-medium").first().textContent()) ?? "");
    await page.keyboard.press("ArrowLeft");
  }
  for (const item of await top.locator('[role="menuitem"]:not([aria-haspopup])').all()) titles.push((await item.locator(".font-medium").first().textContent()) ?? "");
  await page.keyboard.press("Escape");
  return titles;
}

/** A one-page PDF, small enough to write out here. */
const pdfBytes = Buffer.from(
  "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n" +
    "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n",
);
const pdfFile = { name: "customer-po.pdf", mimeType: "application/pdf", buffer: pdfBytes };

const choose = chooseEnquiryMenuEntry;

const statusChip = (page, status) => page.getByRole("region", { name: "Enquiry Info" }).getByText(status, { exact: true });

/** Opens the only PO file of the page in the viewer: a tab of its own in a browser. */
async function openPoFile(context, page) {
  const [viewerTab] = await Promise.all([
    context.waitForEvent("page"),
    page.getByRole("region", { name: "Purchase Order" }).getByRole("button", { name: "View file" }).click(),
  ]);
  assert.match(viewerTab.url(), /^blob:/);
  await viewerTab.close();
}

describe("the enquiry details page", () => {
  it("as sales: the menu leaves out what the rights do not give, and the service refuses it too", async () => {
    await fx.control("reset");
    const { context, page, errors, requests } = await openAs("sales", `/enquiry/view/${SUBMITTED_ENQUIRY}`);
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
      assert.equal((await requests.postForm("records/enquiry/attachments/add", { id: SUBMITTED_ENQUIRY, files: pdfFile })).status, 403);
      assert.equal((await requests.postForm("records/enquiry/notes/save", { enquiryId: SUBMITTED_ENQUIRY, html: "<p>mine</p>" })).status, 403);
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
      await statusChip(page, "PO Arrived").waitFor();
      await openPoFile(context, page);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("as admin: attaches the customer's PO, finds its charges read-only, keeps notes with a file, and sees it all after a reload", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openAs("admin", `/enquiry/view/${SUBMITTED_ENQUIRY}`);
    try {
      await statusChip(page, "Submitted").waitFor();

      await choose(page, "Documents & Charges", "Attach PO");
      const poModal = page.getByRole("dialog");
      await poModal.getByRole("heading", { name: "Attach Purchase Order" }).waitFor();
      await poModal.getByLabel("PO Number").fill("CUST/PO/77");
      await typeDay(dayInput(poModal, "PO Date"), "10/12/2026");
      await poModal.getByLabel("Add PO documents").setInputFiles(pdfFile);
      await poModal.getByRole("button", { name: "Attach PO", exact: true }).click();
      await page.getByText("PO attached successfully.").first().waitFor();
      await statusChip(page, "PO Arrived").waitFor();
      await page.getByRole("region", { name: "Purchase Order" }).getByText("CUST/PO/77").waitFor();
      await openPoFile(context, page);

      await choose(page, "Documents & Charges", "Additional Charges");
      const charges = page.getByRole("dialog");
      await charges.getByRole("button", { name: "Close", exact: true }).waitFor();
      for (const absent of ["Save", "Add Charge", "Cancel"]) assert.equal(await charges.getByRole("button", { name: absent, exact: true }).count(), 0, absent);
      await charges.getByRole("button", { name: "Close", exact: true }).click();
      await charges.waitFor({ state: "detached" });

      await choose(page, "Documents & Charges", "Universal Notes");
      const notes = page.getByRole("dialog");
      const editor = notes.locator('[contenteditable="true"]');
      await editor.click();
      await page.keyboard.type("Call the buyer before dispatch");
      await notes.getByLabel("Add note files").setInputFiles({ name: "site-plan.txt", mimeType: "text/plain", buffer: Buffer.from("Gate 3, bay 2") });
      await notes.getByText("site-plan.txt").waitFor();
      await notes.getByRole("button", { name: "Save Note" }).click();
      await page.getByText("Note saved").first().waitFor();
      await notes.waitFor({ state: "detached" });

      await page.reload();
      await statusChip(page, "PO Arrived").waitFor();
      await page.getByRole("region", { name: "Purchase Order" }).getByText("CUST/PO/77").waitFor();
      await choose(page, "Documents & Charges", "Universal Notes");
      const reopened = page.getByRole("dialog");
      await reopened.getByText("Call the buyer before dispatch").waitFor();
      await reopened.getByRole("button", { name: "View site-plan.txt" }).waitFor();
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
