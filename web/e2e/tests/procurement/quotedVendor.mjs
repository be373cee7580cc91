import assert from "node:assert/strict";
import { serviceRequests, waitForToken } from "../../support/service-requests.mjs";
import { openSignedInPage } from "../../support/sign-in.mjs";
import { releasedRfq, staffQuotation } from "./releasedRfq.mjs";

// Seed records: enquiry 1008 asks for 40 of MSP-25NB-HEAVY and 60 of MSP-50NB in two lines of the
// head MS Pipes; Deccan Steel Traders and its one contact Ravi Reddy supply both, of the make Tata Steel.
export const TWO_LINE_ENQUIRY = "65a1c0de0000000000000e08";
export const DECCAN = { supplierId: "65a1c0de0000000000000011", supplierContactPersonId: "65a1c0de0000000000000018" };
const MS_PIPES = "65a1c0de000000000000000b";
const TATA_STEEL = "65a1c0de0000000000000007";
const enquiryLines = [
  { idOfProductCode: "65a1c0de0000000000000019", sourceEnquiryProductOid: "65a1c0de0000000000000e81", quantity: 40 },
  { idOfProductCode: "65a1c0de000000000000001a", sourceEnquiryProductOid: "65a1c0de0000000000000e82", quantity: 60 },
];

/**
 * Sends Deccan the RFQ for both lines of enquiry 1008 and enters its quotation "Q-77": 120 at
 * 18 % for the first line and no bid for the second. Answers the event and the invitation.
 */
export async function quotedDeccan(fx, requests) {
  const post = (path, data) => requests.post(`procurement/${path}`, data);
  const lines = enquiryLines.map((line) => ({ ...line, productHeadId: MS_PIPES, makes: [TATA_STEEL], description: "", sourceEnquiryId: TWO_LINE_ENQUIRY }));
  const rfq = await releasedRfq(fx, post, lines, [DECCAN]);
  const [vendor] = rfq.vendors;
  const quoted = await post("quotation/submit-staff", {
    vendorInvitationId: vendor.invitationId,
    quotation: staffQuotation("Q-77", [
      [vendor.lineIds[0], 120],
      [vendor.lineIds[1], null],
    ]),
  });
  assert.equal(quoted.status, 200, quoted.json.message);
  return { eventId: rfq.eventId, invitationId: vendor.invitationId };
}

export const vendorPath = ({ eventId, invitationId }) => `/procurement/event/${eventId}/vendor/${invitationId}`;

/** Chooses "Generate Purchase Order" in the vendor page's menu. */
export async function generateFromVendor(page) {
  await page.getByRole("button", { name: "Vendor actions" }).click();
  await page.getByRole("menuitem", { name: /^Generate Purchase Order/ }).click();
}

/** From the seed, the administrator's signed-in page with Deccan's quotation entered; also answers requests in its session. */
export async function adminWithQuotedDeccan(fx) {
  await fx.control("reset");
  const opened = await openSignedInPage(fx, "admin", "/");
  await opened.page.getByTestId("sidebar").waitFor();
  await waitForToken(opened.session);
  const requests = serviceRequests(fx, opened.context, opened.session);
  return { ...opened, requests, quoted: await quotedDeccan(fx, requests) };
}
