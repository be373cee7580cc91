import assert from "node:assert/strict";
import { describe, it } from "node:test";
import {
  deccan,
  deccanInvitation,
  easternInvitation,
  msp25,
  pendingEnquiry,
  pendingEnquiryLine,
  salesUser,
  submittedEnquiry,
} from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;
const comparison = "/api/v1/procurement/enquiry-thread/supplier-comparison";
const linked = "/api/v1/procurement/enquiry-thread/linked-purchase-orders";

describe("supplier comparison across an enquiry", () => {
  it("gives every line sent for quotation with its line and code when no line is chosen", async () => {
    const reply = await asAdmin(comparison, { sourceEnquiryId: pendingEnquiry, sourceEnquiryProductOid: null });
    assert.equal(reply.status, 200, JSON.stringify(reply.json));
    const products = reply.json.data.products as Array<{
      sourceEnquiryProductOid: string;
      productCodeId: string;
      suppliers: Array<{ status: string }>;
    }>;
    assert.deepEqual(
      products.map((product) => [product.sourceEnquiryProductOid, product.productCodeId, product.suppliers.map((s) => s.status)]),
      [[pendingEnquiryLine, msp25, ["quoted", "no-bid"]]],
    );
    const none = await asAdmin(comparison, { sourceEnquiryId: submittedEnquiry, sourceEnquiryProductOid: null });
    assert.deepEqual(none.json.data.products, [], "an enquiry never sent for quotation compares nothing");
  });

  it("leaves out suppliers never sent the RFQ and closed ones that never quoted", async () => {
    const firmId = store().get("Enquiry", pendingEnquiry)!.firmId;
    const seeded = store().get("VendorInvitation", deccanInvitation)!;
    const eventWith = (currentStatus: string) =>
      store().insert("SourcingEvent", {
        firmId,
        currentStatus,
        lineItems: [
          {
            _id: `line-${currentStatus}`,
            sourceEnquiryId: pendingEnquiry,
            sourceEnquiryProductOid: pendingEnquiryLine,
            idOfProductCode: msp25,
            quantity: 120,
          },
        ],
      });
    const invite = (event: { _id: string; lineItems?: unknown }, fields: Record<string, unknown>) =>
      store().insert("VendorInvitation", {
        firmId,
        eventId: event._id,
        supplierId: deccan,
        lineItemIds: [(event.lineItems as Array<{ _id: string }>)[0]!._id],
        ...fields,
      })._id;
    const cart = eventWith("draft");
    invite(cart, { status: "invited" });
    const released = eventWith("released");
    const mailed = invite(released, { status: "invited", dispatchQueueId: "queued-mail" });
    invite(released, { status: "invited" });
    invite(released, { status: "cancelled", dispatchQueueId: "queued-mail" });
    const closedAfterQuoting = invite(released, {
      status: "cancelled",
      quotation: {
        ...(seeded.quotation as object),
        lines: [{ ...(seeded.quotation as { lines: object[] }).lines[0]!, lineItemId: "line-released" }],
      },
    });

    const reply = await asAdmin(comparison, { sourceEnquiryId: pendingEnquiry, sourceEnquiryProductOid: null });
    const suppliers = reply.json.data.products[0].suppliers as Array<{ invitationId: string; status: string }>;
    assert.deepEqual(
      suppliers.map((supplier) => [supplier.invitationId, supplier.status]),
      [
        [deccanInvitation, "quoted"],
        [easternInvitation, "no-bid"],
        [mailed, "pending"],
        [closedAfterQuoting, "quoted"],
      ],
    );
  });

  it("answers the enquiry and order views to the cart or placed-enquiry right, and the edit page to the enquiry right", async () => {
    const wholeEnquiry = { sourceEnquiryId: pendingEnquiry, sourceEnquiryProductOid: null };
    assert.equal((await asSales(comparison, wholeEnquiry)).status, 403);
    for (const procurement of [{ viewCart: true }, { viewAlreadyPlacedEnquiries: true }]) {
      const permissions = store().get("User", salesUser)!.permissions as Record<string, unknown>;
      store().update("User", salesUser, { permissions: { ...permissions, procurement } });
      assert.equal((await asSales(comparison, wholeEnquiry)).status, 200, JSON.stringify(procurement));
    }
    const editPage = await asSales(comparison, {
      sourceEnquiryId: pendingEnquiry,
      sourceEnquiryProductOid: pendingEnquiryLine,
      idOfProductCode: msp25,
    });
    assert.equal(editPage.status, 200);
    const noLine = await asAdmin(comparison, { sourceEnquiryId: pendingEnquiry, idOfProductCode: msp25 });
    assert.equal(noLine.status, 400, "the edit page always names its line");
  });
});

describe("purchase orders linked to an enquiry", () => {
  const firmId = () => store().get("Enquiry", pendingEnquiry)!.firmId;
  const line = (fromEnquiry: boolean, quantity: number, pricePerUnit: number, extra: Record<string, unknown> = {}) => ({
    idOfProductCode: msp25,
    nameOfProductCode: "MSP-25NB-HEAVY",
    quantity,
    pricePerUnit,
    discountInPercentage: 10,
    taxRateInPercentage: 18,
    ...(fromEnquiry ? { sourceEnquiryId: pendingEnquiry, sourceEnquiryProductOid: pendingEnquiryLine } : {}),
    ...extra,
  });
  const order = (fields: Record<string, unknown>) => store().insert("PurchaseOrder", { firmId: firmId(), idOfSupplier: deccan, ...fields })._id;

  it("lists the orders carrying the enquiry's lines with their share of it, filtered by status", async () => {
    const sent = order({
      poNumber: "PO/0007",
      currentStatus: "sent",
      dateOfPo: 1_790_000_000_000,
      products: [line(true, 2, 100), line(true, 1, 50), line(false, 1, 10), line(false, 1, 10), line(false, 1, 10)],
      additionalCharges: [{ title: "Freight", amount: 100, taxRateInPercentage: 0 }],
    });
    const draft = order({ poNumber: "", currentStatus: "draft", dateOfPo: 1_791_000_000_000, products: [line(true, 1, 100)] });
    order({ poNumber: "PO/0008", currentStatus: "sent", products: [line(false, 1, 100)] });
    const fromOrder = order({ poNumber: "PO/0009", currentStatus: "arrived", products: [line(false, 3, 10, { sourceOrderId: "sales-order-1" })] });

    const all = (await asAdmin(linked, { sourceEnquiryId: pendingEnquiry })).json.data as Array<Record<string, unknown>>;
    assert.deepEqual(
      all.map((row) => row._id),
      [draft, sent],
      "newest first; unrelated orders left out",
    );
    const placed = all.find((row) => row._id === sent)!;
    assert.deepEqual(
      [placed.poNumber, placed.supplierName, placed.productCount, placed.enquiryProductCount, placed.enquirySubtotal, placed.totalAmount],
      ["PO/0007", "Deccan Steel Traders", 5, 2, 225, 397.36],
    );
    assert.deepEqual(placed.enquiryProducts, [
      { productCodeName: "MSP-25NB-HEAVY", quantity: 2, pricePerUnit: 100 },
      { productCodeName: "MSP-25NB-HEAVY", quantity: 1, pricePerUnit: 50 },
    ]);

    const drafts = (await asAdmin(linked, { sourceEnquiryId: pendingEnquiry, statuses: ["draft"] })).json.data as Array<{ _id: string }>;
    assert.deepEqual(
      drafts.map((row) => row._id),
      [draft],
    );
    const withOrder = (await asAdmin(linked, { sourceEnquiryId: pendingEnquiry, orderId: "sales-order-1", statuses: ["arrived"] })).json
      .data as Array<{ _id: string }>;
    assert.deepEqual(
      withOrder.map((row) => row._id),
      [fromOrder],
      "lines sourced from the sales order count too",
    );
  });

  it("refuses unknown statuses, a missing enquiry and a user without the right to see placed orders", async () => {
    const cases: Array<[string, Promise<{ status: number }>, number]> = [
      ["unknown status", asAdmin(linked, { sourceEnquiryId: pendingEnquiry, statuses: ["shipped"] }), 400],
      ["no enquiry", asAdmin(linked, {}), 400],
      ["no right", asSales(linked, { sourceEnquiryId: pendingEnquiry }), 403],
    ];
    for (const [name, reply, status] of cases) assert.equal((await reply).status, status, name);
  });
});
