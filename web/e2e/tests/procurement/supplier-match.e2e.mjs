import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { serviceRequests, waitForToken } from "../../support/service-requests.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";
import { chooseEnquiryMenuEntry } from "../sales/enquiryMenu.mjs";
import { FIRM_MAIL_ACCOUNT, releasedRfq, staffQuotation } from "./releasedRfq.mjs";

const fx = standInAndBrowserPerFile();

// Seed records: enquiry 1001 asks for 120 of MSP-25NB-HEAVY (head MS Pipes, make Tata Steel) in
// one line; Deccan Steel Traders carries MS Pipes and Tata Steel, Western Tube Company MS Pipes
// only. Enquiry 1002 has one edit logged: its mode of enquiry went from Mail to Whatsapp.
const ENQUIRY = "65a1c0de0000000000000e01";
const ENQUIRY_LINE = "65a1c0de0000000000000e11";
const EDITED_ENQUIRY = "65a1c0de0000000000000e02";
const deccan = { supplierId: "65a1c0de0000000000000011", supplierContactPersonId: "65a1c0de0000000000000018" };
const westernTube = { supplierId: "65a1c0de0000000000007c01", supplierContactPersonId: "65a1c0de0000000000007c02" };
const line = {
  idOfProductCode: "65a1c0de0000000000000019",
  productHeadId: "65a1c0de000000000000000b",
  makes: ["65a1c0de0000000000000007"],
  quantity: 120,
  description: "<p>25 NB heavy class</p>",
  sourceEnquiryId: ENQUIRY,
  sourceEnquiryProductOid: ENQUIRY_LINE,
};


async function openEnquiry(username) {
  const opened = await openSignedInPage(fx, username, `/enquiry/view/${ENQUIRY}`);
  await opened.page.getByRole("button", { name: "Enquiry actions" }).waitFor();
  await waitForToken(opened.session);
  return { ...opened, requests: serviceRequests(fx, opened.context, opened.session) };
}

describe("supplier match, quoted prices and the enquiry's edit history", () => {
  it("marks the cheaper of two suppliers' quotes on the enquiry and opens that vendor", async () => {
    await fx.control("reset");
    const { context, page, requests, errors } = await openEnquiry("admin");
    try {
      // Both suppliers are sent the RFQ for the enquiry's line and quote 400 and 380, each at 18 %.
      const post = (path, data) => requests.post(`procurement/${path}`, data);
      const rfq = await releasedRfq(fx, post, [line], [deccan, westernTube]);
      const vendorOf = (supplier) => rfq.vendors.find((vendor) => vendor.supplierId === supplier.supplierId);
      for (const [supplier, rate] of [
        [deccan, 400],
        [westernTube, 380],
      ]) {
        const vendor = vendorOf(supplier);
        const quoted = await post("quotation/submit-staff", { vendorInvitationId: vendor.invitationId, quotation: staffQuotation(`Q-${rate}`, [[vendor.lineIds[0], rate]]) });
        assert.equal(quoted.status, 200, quoted.json.message);
      }

      await chooseEnquiryMenuEntry(page, "Procurement", "Supplier Quoted Prices");
      const table = page.locator('[data-table-id="enquiry-supplier-comparison"]');
      const cheapest = table.getByRole("row").filter({ hasText: "Western Tube Company" });
      // The total is the line's: 120 at 380 with 18 % tax.
      await cheapest.getByText("₹53,808").waitFor();
      assert.equal(await cheapest.locator("[data-lowest]").count(), 1);
      // Deccan's two quotes (the seeded one at 405 less 2 %, and 400) are both dearer.
      assert.equal(await table.getByRole("row").filter({ hasText: "Deccan Steel Traders" }).locator("[data-lowest]").count(), 0);

      // Opened from a modal, the vendor page opens over the enquiry as a page modal.
      await cheapest.getByRole("button", { name: "View" }).click();
      await page.getByRole("dialog").getByRole("heading", { name: /Western Tube Company/ }).waitFor();
      await page.getByRole("dialog").getByText("Q-380").waitFor();
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("generates a purchase order for the matching supplier through the draft chooser", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openEnquiry("admin");
    try {
      const orders = await fx.control("purchase-order-fixtures", { supplierId: deccan.supplierId, enquiryId: ENQUIRY });
      assert.ok(orders.draft);

      await chooseEnquiryMenuEntry(page, "Procurement", "Generate Purchase Order");
      const match = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Generate Purchase Order" }) });
      const supplierRow = match.getByRole("row").filter({ hasText: "Deccan Steel Traders" });
      await supplierRow.getByText("MSP-25NB-HEAVY").waitFor();
      await supplierRow.getByRole("button", { name: "Place PO" }).click();

      const chooser = page.getByRole("dialog").filter({ has: page.getByRole("button", { name: "Create New Purchase Order" }) });
      await chooser.waitFor();
      await chooser.getByRole("button", { name: "Create New Purchase Order" }).click();
      await page.waitForURL((url) => url.pathname === `/procurement/purchase-orders/from-source/enquiry/${ENQUIRY}/${deccan.supplierId}`);
      // Both dialogs close on the way there (they leave once their closing animation ends).
      await chooser.waitFor({ state: "detached" });
      await match.waitFor({ state: "detached" });
      assert.equal(await page.getByRole("dialog").count(), 0);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("shows an edit of the enquiry as a revision compared before and after", async () => {
    await fx.control("reset");
    const { context, page, errors } = await openSignedInPage(fx, "admin", `/enquiry/view/${EDITED_ENQUIRY}`);
    try {
      await chooseEnquiryMenuEntry(page, "Logs", "Update Logs");
      const revision = page.getByRole("tab", { name: /Rev\. 2/ });
      await revision.getByText("LATEST").waitFor();
      const changed = page.getByRole("region", { name: "Enquiry Details" }).getByRole("row", { name: /Mode of Enquiry/ });
      await changed.getByRole("cell", { name: "Mail" }).waitFor();
      await changed.getByRole("cell", { name: "Whatsapp" }).waitFor();
      assert.equal(await changed.getAttribute("data-changed"), "true");
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("refuses users without procurement rights the match, the chase and the follow-up lists", async () => {
    await fx.control("reset");
    const sales = await openSignedInPage(fx, "sales", "/");
    try {
      await waitForToken(sales.session);
      const requests = serviceRequests(fx, sales.context, sales.session);
      const matches = await requests.post("procurement/po-source/supplier-matches", { sourceType: "enquiry", sourceId: ENQUIRY });
      const chase = await requests.post("procurement/vendor-followup/bulk-send", { vendorInvitationIds: ["65a1c0de0000000000006c21"], emailAccountId: FIRM_MAIL_ACCOUNT });
      assert.deepEqual([matches.status, chase.status], [403, 403]);
      // The pages are not in the navigation; opened by their address they list nothing and offer no sending.
      for (const [path, failure] of [
        ["/procurement/follow-up", "Failed to load follow-up list."],
        ["/procurement/po-follow-up", "Failed to load PO follow-up list."],
      ]) {
        await sales.page.goto(fx.url + path);
        await sales.page.getByText(failure).first().waitFor();
        assert.equal(await sales.page.locator("[data-table-id] tbody tr").filter({ has: sales.page.getByRole("checkbox") }).count(), 0, path);
        assert.equal(await sales.page.getByRole("columnheader", { name: "Select" }).count(), 0, path);
      }
      assert.equal(await sales.page.getByRole("link", { name: /Follow-Up/ }).count(), 0);
    } finally {
      await sales.context.close();
    }
    // The new hire has not finished onboarding: every address leads there instead.
    const newhire = await openSignedInPage(fx, "newhire", "/procurement/follow-up");
    try {
      await newhire.page.getByText("Your Details").waitFor();
      assert.equal(await newhire.page.getByRole("heading", { name: "Vendor Follow-Up" }).count(), 0);
    } finally {
      await newhire.context.close();
    }
  });
});
