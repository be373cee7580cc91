import assert from "node:assert/strict";

// The seeded firm's mail account, which may send enquiries.
export const FIRM_MAIL_ACCOUNT = "65a1c0de0000000000005e01";

/**
 * Adds `lines` (bodies of `cart/add-line` without their suppliers) to the cart for `suppliers`,
 * releases it and marks every RFQ mail sent. Answers the event and, per supplier in the cart's
 * order, its invitation and the ids of its event lines.
 */
export async function releasedRfq(fx, post, lines, suppliers) {
  for (const line of lines) {
    const added = await post("cart/add-line", { ...line, suppliers });
    assert.equal(added.status, 200, added.json.message);
  }
  const cart = (await post("cart/view", {})).json.data;
  const released = await post("event/release", { eventId: cart.eventId, emailAccountId: FIRM_MAIL_ACCOUNT });
  assert.equal(released.status, 200, released.json.message);
  for (const mail of await fx.control("rfq-queue-pdfs")) await fx.control("quotation-queue-status", { queueId: mail.queueId, status: "SUCCESS" });
  return {
    eventId: cart.eventId,
    vendors: cart.suppliers.map((vendor) => ({ supplierId: vendor.supplierId, invitationId: vendor.invitationId, lineIds: vendor.lines.map((line) => line.lineItemId) })),
  };
}

/** A staff-entered quotation numbered `quotationNo`; each line [lineItemId, rate] at 18 %, a rate of null bidding nothing. */
export const staffQuotation = (quotationNo, lines) => ({
  currency: "INR",
  paymentTerms: "30 days",
  deliveryDays: 7,
  validityDays: 15,
  notes: "",
  attachments: [],
  quotationNo,
  dateOfOffer: null,
  lines: lines.map(([lineItemId, rate]) => ({
    lineItemId,
    rate: rate ?? 0,
    taxRatePercent: rate === null ? 0 : 18,
    discountPercent: 0,
    deliveryDays: null,
    remarks: "",
    isNoBid: rate === null,
  })),
});
