import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { actAsDesktopHost, seeOnePagePdfAndClose, TINY_PDF } from "../../support/in-app-viewer.mjs";
import { serviceRequests, waitForToken } from "../../support/service-requests.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";
import { releasedRfq } from "./releasedRfq.mjs";

const fx = standInAndBrowserPerFile();

// Seed records: "Deccan Steel Traders" (one contact person) supplies "MS Pipes", whose codes
// include MSP-25NB-HEAVY and MSP-50NB-MEDIUM.
const msPipes = "65a1c0de000000000000000b";
const codes = ["65a1c0de0000000000000019", "65a1c0de000000000000001a"];
const deccan = { supplierId: "65a1c0de0000000000000011", supplierContactPersonId: "65a1c0de0000000000000018" };
const pdf = Buffer.from("%PDF-1.4\n1 0 obj << >> endobj\ntrailer << >>\n%%EOF\n");

/** Procurement requests of the signed-in page's session. */
function requestsOf(fx, context, session) {
  const requests = serviceRequests(fx, context, session);
  return {
    post: (path, data) => requests.post(`procurement/${path}`, data),
    upload: (name, buffer, mimeType) => requests.postForm("procurement/quotation/upload-attachment", { files: { name, mimeType, buffer } }),
  };
}

/** A released RFQ of two lines to Deccan, its mail marked sent. */
async function releasedRfqToDeccan(requests) {
  const lines = codes.map((code) => ({ idOfProductCode: code, productHeadId: msPipes, makes: [], quantity: 10, description: "<p>Heavy class</p>" }));
  const rfq = await releasedRfq(fx, requests.post, lines, [deccan]);
  const [vendor] = rfq.vendors;
  return { eventId: rfq.eventId, invitationId: vendor.invitationId, lineIds: vendor.lineIds };
}

const staffQuotation = (lineIds, attachments) => ({
  currency: "INR",
  paymentTerms: "30 days net from invoice date",
  deliveryDays: 7,
  validityDays: 15,
  notes: "",
  attachments,
  quotationNo: "DST/Q/201",
  dateOfOffer: null,
  lines: [
    { lineItemId: lineIds[0], rate: 120, taxRatePercent: 18, discountPercent: 0, deliveryDays: null, remarks: "", isNoBid: false },
    { lineItemId: lineIds[1], rate: 0, taxRatePercent: 0, discountPercent: 0, deliveryDays: null, remarks: "", isNoBid: true },
  ],
});

describe("staff quotation entry", () => {
  it("records an emailed vendor's quotation with a PDF on its page, then a revision, on a released RFQ", async () => {
    await fx.control("reset");
    const { context, page, errors, session } = await openSignedInPage(fx, "admin", "/procurement/enquiries");
    try {
      await waitForToken(session);
      const requests = requestsOf(fx, context, session);
      const rfq = await releasedRfqToDeccan(requests);
      await page.goto(`${fx.url}/procurement/event/${rfq.eventId}/vendor/${rfq.invitationId}`);
      await page.getByRole("heading", { name: /Deccan Steel Traders/ }).waitFor();

      // Staff type what the supplier sent by mail: 120 at 18 % on the first line, no bid on the second, and its PDF.
      await page.getByRole("button", { name: "Vendor actions" }).click();
      await page.getByRole("menuitem", { name: /^Fill Quotation/ }).click();
      const form = page.getByRole("dialog").filter({ hasText: "Fill Quotation" });
      await form.getByLabel("Rate").first().fill("120");
      await form.getByLabel("Tax %").first().selectOption("18");
      await form.getByRole("checkbox", { name: "No-bid MSP-50NB-MEDIUM" }).check();
      await form.getByLabel("Quotation No").fill("DST/Q/201");
      await form.getByLabel("Attach files").setInputFiles({ name: "offer.pdf", mimeType: "application/pdf", buffer: TINY_PDF });
      await form.getByText("1 / 10 files").waitFor();
      const [submitted] = await Promise.all([
        page.waitForResponse((res) => res.url().endsWith("/api/v1/procurement/quotation/submit-staff")),
        form.getByRole("button", { name: "Submit Quotation" }).click(),
      ]);
      const sent = submitted.request().postDataJSON().quotation;
      assert.deepEqual(
        sent.lines.map((line) => [line.rate, line.taxRatePercent, line.isNoBid]),
        [
          [120, 18, false],
          [0, 0, true],
        ],
      );
      await page.getByText("Quotation saved").waitFor();
      await form.waitFor({ state: "detached" });
      const card = page.getByRole("region", { name: "Quotation Submitted" });
      await card.getByText("Staff", { exact: true }).waitFor();
      await page.getByRole("cell", { name: "₹120 +18%" }).waitFor();
      await actAsDesktopHost(page);
      await card.getByRole("button", { name: /^offer\.pdf/ }).click();
      await seeOnePagePdfAndClose(page);

      const file = { id: sent.attachments[0] };
      const revised = await requests.post("quotation/submit-staff", { vendorInvitationId: rfq.invitationId, quotation: { ...staffQuotation(rfq.lineIds, [file.id]), quotationNo: "DST/Q/202" } });
      assert.equal(revised.status, 200, revised.json.message);

      const lifecycle = await requests.post("event/lifecycle", { eventId: rfq.eventId, vendorInvitationId: rfq.invitationId });
      const submits = lifecycle.json.data.entries.filter((entry) => entry.action === "quotation-submit");
      assert.deepEqual(
        submits.map((entry) => [entry.fromStatus, entry.toStatus]),
        [
          ["emailed", "quoted"],
          ["quoted", "quoted"],
        ],
      );
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it("refuses the sales user the quotation requests", async () => {
    await fx.control("reset");
    const { context, session } = await openSignedInPage(fx, "sales", "/");
    try {
      await waitForToken(session);
      const requests = requestsOf(fx, context, session);
      const quotation = staffQuotation(["65a1c0de0000000000006c11", "65a1c0de0000000000006c12"], []);
      assert.equal((await requests.post("quotation/submit-staff", { vendorInvitationId: "65a1c0de0000000000006c21", quotation })).status, 403);
      assert.equal((await requests.upload("offer.pdf", pdf, "application/pdf")).status, 403);
    } finally {
      await context.close();
    }
  });
});
