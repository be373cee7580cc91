import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { TINY_PDF, actAsDesktopHost, seePdfAndClose } from "../../support/in-app-viewer.mjs";
import { serviceRequests, waitForToken } from "../../support/service-requests.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";
import { DECCAN, TWO_LINE_ENQUIRY, adminWithQuotedDeccan } from "./quotedVendor.mjs";
import { FIRM_MAIL_ACCOUNT } from "./releasedRfq.mjs";
import { orderInfo, viewMenu, viewPath } from "./purchaseOrderView.mjs";

const fx = standInAndBrowserPerFile();

const METRE = "65a1c0de0000000000000004";
const TATA_STEEL = "65a1c0de0000000000000007";

/** A draft generated from Deccan's quotation: 40 m of MSP-25NB-HEAVY at 120 with 18 % tax. */
async function generatedDraft(requests, quoted) {
  const added = await requests.post("procurement/purchase-order/add", {
    idOfSupplier: DECCAN.supplierId,
    idOfSupplierContactPerson: DECCAN.supplierContactPersonId,
    dateOfPo: Date.now(),
    poNumber: "",
    supplierQuotationNo: "Q-77",
    offerDate: null,
    sourcingEventId: quoted.eventId,
    vendorInvitationId: quoted.invitationId,
    products: [
      {
        idOfProductCode: "65a1c0de0000000000000019",
        make: [TATA_STEEL],
        unit: METRE,
        quantity: 40,
        pricePerUnit: 120,
        hsnCode: 7306,
        discountInPercentage: 0,
        taxRateInPercentage: 18,
        description: "",
        sourceEnquiryId: TWO_LINE_ENQUIRY,
        sourceEnquiryProductOid: "65a1c0de0000000000000e81",
      },
    ],
  });
  assert.equal(added.status, 200, added.json.message);
  return added.json.data._id;
}

describe("sending a purchase order", () => {
  it("sends a generated draft with its PDF, shows and retries the mail, and revises the sent order", async () => {
    const { context, page, errors, requests, quoted } = await adminWithQuotedDeccan(fx);
    try {
      const orderId = await generatedDraft(requests, quoted);

      await page.goto(fx.url + viewPath(orderId));
      await orderInfo(page).getByText("Draft").waitFor();
      await viewMenu(page, "Actions", "Send Purchase Order");
      const dialog = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Generate Purchase Order" }) });
      await dialog.getByRole("button", { name: "View PO PDF" }).waitFor();

      // Without "Sr No." and with typed terms, the preview opens in the viewer.
      await dialog.getByRole("button", { name: "PDF columns" }).click();
      await page.getByRole("menuitemcheckbox", { name: "Sr No." }).click();
      await page.keyboard.press("Escape");
      await page.getByRole("menuitemcheckbox", { name: "Sr No." }).waitFor({ state: "detached" });
      const terms = dialog.locator('[contenteditable="true"]').first();
      await terms.click();
      await page.keyboard.type("Delivery within 7 days.");
      await actAsDesktopHost(page);
      const [previewed] = await Promise.all([
        page.waitForResponse((res) => res.url().endsWith("/api/v1/procurement/purchase-order/generate-preview")),
        dialog.getByRole("button", { name: "View PO PDF" }).click(),
      ]);
      const previewBody = previewed.request().postDataJSON();
      assert.equal(previewBody.columnConfig.srNo, false);
      assert.match(previewBody.terms, /Delivery within 7 days\./);
      await seePdfAndClose(page);

      // One more CC for this send, then the mail is queued and the order is sent.
      const sendStep = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Send Purchase Order" }) });
      await sendStep.getByRole("button", { name: /^Recipients/ }).click();
      const recipients = page.getByRole("dialog").filter({ hasText: "Manage Recipients" });
      await recipients.getByRole("textbox", { name: "Custom email" }).fill("accounts@partner.example");
      await recipients.getByRole("button", { name: "CC", exact: true }).click();
      await recipients.getByRole("button", { name: "Done (1 added)" }).click();
      await sendStep.getByRole("button", { name: /Recipients\s*\+1/ }).waitFor();
      await sendStep.getByRole("option", { name: "[Firm] quotes@demo-traders.example" }).waitFor({ state: "attached" });
      const [sent] = await Promise.all([
        page.waitForResponse((res) => res.url().endsWith("/api/v1/procurement/purchase-order-queue/approve-and-send")),
        sendStep.getByRole("button", { name: "Send Purchase Order" }).click(),
      ]);
      assert.deepEqual(sent.request().postDataJSON().overrideCc, ["accounts@partner.example"]);
      assert.equal(sent.request().postDataJSON().emailAccountId, FIRM_MAIL_ACCOUNT);
      await page.getByText("PO send queued — supplier will receive it shortly.").first().waitFor();
      await sendStep.waitFor({ state: "detached" });
      await orderInfo(page).getByText("Sent").waitFor();
      await page.getByRole("button", { name: "Purchase order actions" }).click();
      await page.getByRole("menuitem", { name: /^Actions/ }).click();
      await page.getByRole("menuitem", { name: /^Revise/ }).waitFor();
      await page.keyboard.press("Escape");

      // The mail's PDF opens from the send history; a failed dispatch is queued again.
      const [mail] = (await requests.post("procurement/purchase-order-queue/list", { purchaseOrderId: orderId, limit: 50 })).json.data.items;
      await fx.control("quotation-queue-status", { queueId: mail._id, status: "FAILED", lastError: "Mailbox full" });
      await viewMenu(page, "Logs", "Mail Send History");
      const history = page.getByRole("dialog").filter({ hasText: "PO Send History" });
      await history.getByText("Error: Mailbox full").waitFor();
      await history.getByRole("button", { name: /^📄/ }).click();
      await seePdfAndClose(page);
      await history.getByRole("button", { name: "Retry" }).click();
      await page.getByText("Retry queued.").first().waitFor();
      await history.getByText("QUEUED", { exact: true }).waitFor();
      assert.equal(await history.getByRole("button", { name: "Retry" }).count(), 0);
      await page.keyboard.press("Escape");
      await history.waitFor({ state: "detached" });

      // Revising the sent order saves it back to a draft, and its edit history shows the revision.
      await viewMenu(page, "Actions", "Revise");
      await page.waitForURL((url) => url.pathname === `/procurement/purchase-orders/edit/${orderId}`);
      await page.waitForFunction(() => document.querySelector('[aria-label="Product 1"] input[aria-label="Product Quantity"]')?.value === "40");
      await page.getByRole("article", { name: "Product 1" }).getByLabel("Product Quantity").fill("42");
      await page.getByRole("button", { name: "Save Changes" }).click();
      await page.getByText("Purchase order updated").first().waitFor();
      await page.waitForURL((url) => url.pathname === viewPath(orderId));
      await orderInfo(page).getByText("Draft").waitFor();
      await viewMenu(page, "Logs", "Edit History");
      await page.getByRole("tab", { name: /Rev\. 2/ }).getByText("LATEST").waitFor();
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("returns received goods of a partly arrived order from the user's one godown, room and rack", async () => {
    await fx.control("reset");
    const orders = await fx.control("purchase-order-fixtures", {});
    const { context, page, errors } = await openSignedInPage(fx, "returnclerk", viewPath(orders.partiallyArrived));
    try {
      await orderInfo(page).getByText("Partially Arrived").waitFor();
      await viewMenu(page, "Arrival", "Reverse Entry");
      const form = page.getByRole("dialog").filter({ hasText: "Reverse Entry — Return to Supplier" });
      await form.getByRole("button", { name: /Product/ }).first().click();
      await page.getByRole("option", { name: /MSP-25NB-HEAVY/ }).click();
      // The one godown, room and rack the user may use are chosen without a click.
      await form.getByText("Bhiwandi Main Godown").first().waitFor();
      await form.getByText("A-1").first().waitFor();
      // The firm asks for a file with every stock arrival: the debit note.
      await form.locator('input[type="file"]').setInputFiles({ name: "debit-note.pdf", mimeType: "application/pdf", buffer: TINY_PDF });
      await form.getByText("debit-note.pdf").waitFor();
      const [created] = await Promise.all([
        page.waitForResponse((res) => res.url().endsWith("/api/v1/inventory/arrival/generate-return")),
        form.getByRole("button", { name: "Create Reverse Entry" }).click(),
      ]);
      assert.equal(created.status(), 200, await created.text());
      await page.getByText("Reverse entry created — pending approval.").first().waitFor();
      await form.waitFor({ state: "detached" });
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("as sales: the service refuses sending an order and returning its goods", async () => {
    await fx.control("reset");
    const orders = await fx.control("purchase-order-fixtures", {});
    const { context, page, errors, session } = await openSignedInPage(fx, "sales", "/enquiry/orders");
    try {
      await page.getByRole("heading", { name: /^Sales Orders/ }).waitFor();
      await waitForToken(session);
      const requests = serviceRequests(fx, context, session);
      const send = await requests.post("procurement/purchase-order-queue/approve-and-send", { purchaseOrderId: orders.draft, emailAccountId: FIRM_MAIL_ACCOUNT });
      assert.equal(send.status, 403);
      const ret = await requests.post("inventory/arrival/generate-return", { linkedPurchaseOrderId: orders.partiallyArrived, invoiceDate: new Date().toISOString(), products: "[]" });
      assert.equal(ret.status, 403);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
