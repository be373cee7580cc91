import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { purchaseOrderRead } from "@vornhal/model/records/purchaseOrderRecords";
import {
  adminUser,
  analyticsEvent,
  deccan,
  deccanContact,
  deccanInvitation,
  metre,
  msp25,
  pendingEnquiry,
  pendingEnquiryLine,
  salesUser,
  tataSteel,
  westernTube,
  westernTubeSales,
} from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;
const api = (path: string) => `/api/v1/procurement/purchase-order/${path}`;
const freight = "65a1c0de00000000000c0001";

type Body = Record<string, any>;

const fixtures = async (body: Record<string, unknown> = {}) => {
  const reply = await standIn.fx.post("/__test/purchase-order-fixtures", body);
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  return reply.json.data as Record<string, string>;
};
const orderOf = (id: string) => store().get("PurchaseOrder", id)!;
const logsOf = (id: string) => store().findAll("PurchaseOrderEditLogs", (log) => log.purchaseOrderId === id);
const auditOf = () => store().get("SourcingEvent", analyticsEvent)!.auditLog as Array<Record<string, any>>;
const grantSales = (procurement: Record<string, boolean>) => store().update("User", salesUser, { permissions: { procurement } });

/** The line Deccan quoted on the seeded RFQ: 120 m of MSP-25NB-HEAVY at 405 less 2 %, 18 % tax. */
const quotedLine = () => ({
  idOfProductCode: msp25,
  make: [tataSteel],
  unit: metre,
  quantity: 120,
  pricePerUnit: 405,
  hsnCode: 7306,
  discountInPercentage: 2,
  taxRateInPercentage: 18,
  description: "<p>ISI marked</p>",
  sourceEnquiryId: pendingEnquiry,
  sourceEnquiryProductOid: pendingEnquiryLine,
});
const generateBody = (changes: Body = {}): Body => ({
  idOfSupplier: deccan,
  idOfSupplierContactPerson: deccanContact,
  dateOfPo: Date.now(),
  poNumber: "",
  supplierQuotationNo: "DST/Q/118",
  offerDate: null,
  products: [quotedLine()],
  sourcingEventId: analyticsEvent,
  vendorInvitationId: deccanInvitation,
  ...changes,
});

/** An order as the edit form sends it back: view-one's fields, the save body dropping the rest. */
async function formBodyOf(id: string): Promise<Body> {
  const order = (await asAdmin(api("view-one"), { _id: id })).json.data;
  return { ...order, supplierQuotationNo: order.supplierQuotationNo ?? "", offerDate: order.offerDate ?? null };
}

async function setNumbering(autoMode: boolean) {
  const { format } = (await asAdmin("/api/v1/records/po-number-config/get")).json.data;
  assert.equal((await asAdmin("/api/v1/records/po-number-config/update-format", { format, autoMode })).status, 200);
}

const westernInvitation = "65a1c0de0000000000006c23";

/** A second vendor on the seeded RFQ, asked for a line of its own and quoting it. */
function westernQuotesAnotherLine() {
  const event = store().get("SourcingEvent", analyticsEvent)!;
  const otherLine = { ...(event.lineItems as Body[])[0], _id: "65a1c0de0000000000006c12", sourceEnquiryProductOid: "65a1c0de0000000000006c13" };
  store().update("SourcingEvent", analyticsEvent, { lineItems: [...(event.lineItems as Body[]), otherLine] });
  const invitation = store().get("VendorInvitation", deccanInvitation)!;
  const quotation = invitation.quotation as Body;
  store().insert("VendorInvitation", {
    ...invitation,
    _id: westernInvitation,
    supplierId: westernTube,
    supplierContactPersonId: westernTubeSales,
    lineItemIds: [otherLine._id],
    quotation: { ...quotation, lines: [{ ...quotation.lines[0], lineItemId: otherLine._id }] },
  });
  return otherLine;
}

function deccanBidsNothing() {
  const quotation = store().get("VendorInvitation", deccanInvitation)!.quotation as Body;
  store().update("VendorInvitation", deccanInvitation, {
    quotation: { ...quotation, lines: quotation.lines.map((line: Body) => ({ ...line, isNoBid: true })) },
  });
}

describe("purchase-order/add", () => {
  it("is refused to sales; automatic numbering stores no number, even a previewed one; manual numbering needs one", async () => {
    assert.equal((await asSales(api("add"), generateBody())).status, 403);

    const { previewed } = (await asAdmin("/api/v1/records/po-number-config/peek-next")).json.data;
    const automatic = await asAdmin(api("add"), generateBody({ poNumber: previewed }));
    assert.equal(automatic.status, 200, JSON.stringify(automatic.json));
    assert.deepEqual([orderOf(automatic.json.data._id).poNumber, orderOf(automatic.json.data._id).poNumberData], ["", { revision: 0 }]);

    await setNumbering(false);
    const unnumbered = await asAdmin(api("add"), generateBody({ poNumber: "  " }));
    assert.deepEqual([unnumbered.status, unnumbered.json.message], [400, "PO Number is required."]);
    const typed = await asAdmin(api("add"), generateBody({ poNumber: " DST-PO-7 " }));
    assert.equal(orderOf(typed.json.data._id).poNumber, "DST-PO-7");
  });

  it("stores a generated order as a named draft with its totals, linked to the vendor, and notes it on the RFQ", async () => {
    const reply = await asAdmin(api("add"), generateBody());
    assert.equal(reply.status, 200, JSON.stringify(reply.json));
    const order = orderOf(reply.json.data._id);
    assert.ok(purchaseOrderRead.safeParse(order).success);
    assert.equal(order.nameOfSupplier, "Deccan Steel Traders");
    assert.match(String(order.nameOfSupplierContactPerson), /Ravi Reddy/);
    assert.equal((order.supplierCpDetails as Body).email, store().get("SupplierContactPerson", deccanContact)!.email);
    // 120 × 405 less 2 % is 47,628; with 18 % tax 56,201.04.
    assert.equal(order.productsSubtotal, 47_628);
    assert.ok(Math.abs(Number(order.totalAmount) - 56_201.04) < 1e-6);
    assert.deepEqual(
      [order.currentStatus, order.currentVersion, order.createdBy, order.vendorInvitationId, order.sourcingEventId],
      ["draft", 1, adminUser, deccanInvitation, analyticsEvent],
    );
    assert.ok(order.nameOfCreatedBy);
    assert.deepEqual(auditOf().at(-1)!.meta, { vendorInvitationId: deccanInvitation, purchaseOrderId: order._id });
    assert.equal(auditOf().at(-1)!.action, "po-generated");

    // The vendor page finds the supplier's drafts through the list.
    const drafts = await asAdmin(api("list"), { supplierId: deccan, statuses: ["draft"], page: 0, limit: 5 });
    assert.deepEqual(
      drafts.json.data.rows.map((row: Body) => row._id),
      [order._id],
    );
  });

  it("refuses what the firm or the quotation does not hold", async () => {
    const westernLine = westernQuotesAnotherLine();
    const cases: Array<[string, () => Body, number, RegExp]> = [
      ["a contact of another supplier", () => generateBody({ idOfSupplierContactPerson: westernTubeSales }), 400, /does not belong to this supplier/],
      [
        "a unit the code does not allow",
        () => generateBody({ products: [{ ...quotedLine(), unit: "65a1c0de0000000000000003" }] }),
        400,
        /Product 1: The unit/,
      ],
      [
        "a line another vendor quoted",
        () => generateBody({ products: [quotedLine(), { ...quotedLine(), sourceEnquiryProductOid: westernLine.sourceEnquiryProductOid }] }),
        400,
        /Product 2: This line is not one the vendor quoted/,
      ],
      ["another supplier's quotation", () => generateBody({ vendorInvitationId: westernInvitation }), 400, /not from the chosen supplier/],
      ["a vendor named without its RFQ", () => generateBody({ sourcingEventId: null }), 400, /both its RFQ and its vendor/],
      [
        "a vendor that sent no quotation",
        () => generateBody({ vendorInvitationId: "65a1c0de0000000000006c22" }),
        409,
        /^Vendor has no quotable lines/,
      ],
      [
        "a quotation of no-bids only",
        () => (deccanBidsNothing(), generateBody()),
        409,
        /^Vendor has no quotable lines — every line is no-bid or unquoted\.$/,
      ],
    ];
    for (const [name, body, status, message] of cases) {
      const reply = await asAdmin(api("add"), body());
      assert.equal(reply.status, status, name);
      assert.match(reply.json.message, message, name);
    }
    assert.equal(store().findAll("PurchaseOrder", () => true).length, 0);
    assert.ok(!auditOf().some((entry) => entry.action === "po-generated"));
  });
});

describe("purchase-order/update", () => {
  it("revises a sent order only with the revise right: back to draft, the next revision and version, both states logged", async () => {
    const { sent } = await fixtures();
    const before = orderOf(sent!);
    const body = await formBodyOf(sent!);
    body.products[0].quantity = 77;

    grantSales({ editPurchaseOrder: true });
    assert.equal((await asSales(api("update"), body)).status, 403);
    assert.equal(orderOf(sent!).currentStatus, "sent");

    grantSales({ reviseSentPurchaseOrder: true });
    const reply = await asSales(api("update"), body);
    assert.equal(reply.status, 200, JSON.stringify(reply.json));
    const revised = orderOf(sent!);
    assert.deepEqual(
      [revised.currentStatus, revised.poNumber, revised.poNumberData, revised.currentVersion],
      ["draft", before.poNumber, { ...(before.poNumberData as Body), revision: 2 }, 2],
    );
    assert.deepEqual(
      (revised.products as Body[]).map((line) => line._id),
      (before.products as Body[]).map((line) => line._id),
    );

    const [log, ...more] = logsOf(sent!);
    assert.equal(more.length, 0);
    assert.deepEqual([log!.version, log!.updatedBy], [1, salesUser]);
    const [oldState, newState] = [log!.oldSnapshot as Body, log!.newSnapshot as Body];
    assert.deepEqual([oldState.currentStatus, newState.currentStatus], ["sent", "draft"]);
    assert.deepEqual([oldState.products[0].quantity, newState.products[0].quantity], [10, 77]);
    assert.ok(
      newState.nameOfSupplier && newState.products[0].nameOfProductCode && newState.products[0].shortformOfUnit,
      JSON.stringify(newState.products[0]),
    );
  });

  it("edits drafts and sent orders only", async () => {
    const ids = await fixtures();
    const expected: Record<string, number> = { draft: 200, sent: 200, partiallyArrived: 409, arrived: 409, cancelled: 409 };
    for (const [status, code] of Object.entries(expected)) {
      const reply = await asAdmin(api("update"), await formBodyOf(ids[status]!));
      assert.equal(reply.status, code, status);
      assert.equal(orderOf(ids[status]!).currentVersion, code === 200 ? 2 : 1, status);
    }
  });
});

describe("purchase-order/append-from-rfq", () => {
  const appendBody = async (draftId: string, extra: Body = {}): Promise<Body> => {
    const draft = await formBodyOf(draftId);
    return { ...draft, products: [...draft.products, quotedLine()], sourcingEventId: analyticsEvent, vendorInvitationId: deccanInvitation, ...extra };
  };

  it("refuses another supplier's draft, an order that is no longer a draft, and a user who may not both edit and create", async () => {
    const western = await fixtures({ supplierId: westernTube });
    const deccanOrders = await fixtures();
    const fromSource = { sourcingEventId: null, vendorInvitationId: null };
    const cases: Array<[string, Body, number, string]> = [
      [western.draft!, {}, 409, "This draft belongs to a different supplier than the RFQ — cannot append."],
      [
        western.draft!,
        { ...fromSource, idOfSupplier: deccan, idOfSupplierContactPerson: deccanContact },
        409,
        "That draft belongs to a different supplier.",
      ],
      [deccanOrders.sent!, {}, 409, "This purchase order is no longer a draft — cannot append."],
    ];
    for (const [id, extra, status, message] of cases) {
      const reply = await asAdmin(api("append-from-rfq"), await appendBody(id, extra));
      assert.deepEqual([reply.status, reply.json.message], [status, message]);
      assert.equal(orderOf(id).currentVersion, 1);
    }
    grantSales({ editPurchaseOrder: true });
    assert.equal((await asSales(api("append-from-rfq"), await appendBody(deccanOrders.draft!))).status, 403);
    assert.equal(orderOf(deccanOrders.draft!).currentVersion, 1);
  });

  it("keeps the draft's charges exactly as read and its note, adds the quoted line and notes it on the RFQ", async () => {
    const { draft } = await fixtures();
    const charges = [
      { charge: freight, title: "Freight", amount: 100, taxRateInPercentage: 18, remark: "to site" },
      { title: "Loading", amount: 50, taxRateInPercentage: 0 },
    ];
    store().update("PurchaseOrder", draft!, { additionalCharges: charges, universalNote: "<p>Handle with care</p>" });
    const body = await appendBody(draft!);
    const draftLines = orderOf(draft!).products as Body[];
    const sentBack = (changes: Body) => ({ ...body, additionalCharges: [{ ...body.additionalCharges[0], ...changes }, body.additionalCharges[1]] });
    for (const [changes, field] of [
      [{ title: "x".repeat(201) }, "additionalCharges.0.title"],
      [{ remark: "x".repeat(301) }, "additionalCharges.0.remark"],
    ] as const) {
      const refused = await asAdmin(api("append-from-rfq"), sentBack(changes));
      assert.deepEqual([refused.status, refused.json.data.issues[0].path], [400, field]);
    }
    assert.equal(orderOf(draft!).currentVersion, 1);

    const reply = await asAdmin(api("append-from-rfq"), sentBack({ injected: "<script>" }));
    assert.equal(reply.status, 200, JSON.stringify(reply.json));
    const appended = orderOf(draft!);
    assert.deepEqual(appended.additionalCharges, charges);
    assert.equal(appended.universalNote, "<p>Handle with care</p>");
    assert.deepEqual(
      (appended.products as Body[]).map((line) => line.idOfProductCode),
      [...draftLines.map((line) => line.idOfProductCode), msp25],
    );
    // The draft's lines (10 × 100 and 20 × 200 at 18 %), the quoted line, and both charges with their own tax.
    const linesNet = 1000 + 4000 + 47_628;
    assert.equal(appended.productsSubtotal, linesNet + 150);
    assert.ok(Math.abs(Number(appended.totalAmount) - (linesNet * 1.18 + 118 + 50)) < 1e-6);
    assert.deepEqual([appended.currentStatus, appended.currentVersion, logsOf(draft!).length], ["draft", 2, 1]);
    assert.deepEqual(auditOf().at(-1)!.meta, { vendorInvitationId: deccanInvitation, purchaseOrderId: draft });
  });
});

describe("purchase-order/copy", () => {
  it("answers the order's supplier, lines and charges to prefill a new one, nothing that makes it that order", async () => {
    const { sent } = await fixtures();
    assert.equal((await asSales(api("copy"), { _id: sent })).status, 403);
    const copy = (await asAdmin(api("copy"), { _id: sent })).json.data;
    for (const field of ["_id", "poNumber", "poNumberData", "currentStatus", "currentVersion", "sentAt", "createdAt", "attachments"]) {
      assert.equal(field in copy, false, field);
    }
    assert.equal(copy.idOfSupplier, deccan);
    assert.equal(copy.products.length, 2);
    assert.ok(copy.products.every((line: Body) => !("_id" in line) && line.nameOfProductCode));
    const saved = await asAdmin(api("add"), { ...copy, dateOfPo: Date.now(), poNumber: "", supplierQuotationNo: "", offerDate: null });
    assert.equal(saved.status, 200, JSON.stringify(saved.json));
  });
});
