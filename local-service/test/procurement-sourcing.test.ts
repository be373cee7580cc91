import assert from "node:assert/strict";
import { describe, it } from "node:test";
import {
  analyticsEvent,
  deccan,
  deccanInvitation,
  deccanContact,
  easternInvitation,
  followUpKonkanInvitation,
  followUpEvent,
  followUpMalwaInvitation,
  jindal,
  metre,
  msp25,
  msPipes,
  pendingEnquiry,
  pvcElbow,
  salesUser,
  supreme,
  tataSteel,
  westernTube,
  westernTubePurchase,
  westernTubeSales,
} from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;

const addLine = "/api/v1/procurement/cart/add-line";
const searchSuppliers = "/api/v1/procurement/cart/search-suppliers";
const pendingLine = "65a1c0de0000000000000e11";

const line = (patch: Record<string, unknown> = {}) => ({
  idOfProductCode: msp25,
  productHeadId: msPipes,
  makes: [tataSteel],
  quantity: 12.5,
  description: "<p>Heavy class</p>",
  suppliers: [{ supplierId: deccan, supplierContactPersonId: deccanContact }],
  ...patch,
});

// The seed's own events (the quoted one read by the pricing analytics, the one awaiting follow-ups) are not part of any cart here.
const seededSourcing = new Set([
  analyticsEvent,
  deccanInvitation,
  easternInvitation,
  followUpEvent,
  followUpKonkanInvitation,
  followUpMalwaInvitation,
]);
const events = () => store().findAll("SourcingEvent", (event) => !seededSourcing.has(event._id));
const invitations = () => store().findAll("VendorInvitation", (invitation) => !seededSourcing.has(invitation._id));

describe("add to cart", () => {
  it("finds the head's suppliers that carry every chosen make, with their contact counts", async () => {
    const cases: Array<[string[], string[]]> = [
      [[], ["Deccan Steel Traders", "Western Tube Company"]],
      [[tataSteel], ["Deccan Steel Traders"]],
      [[tataSteel, supreme], []],
    ];
    for (const [makes, names] of cases) {
      const reply = await asAdmin(searchSuppliers, { productHeadId: msPipes, makes, limit: 200 });
      assert.equal(reply.status, 200);
      assert.deepEqual(
        reply.json.data.map((supplier: { name: string }) => supplier.name),
        names,
        `makes ${makes.join(",")}`,
      );
    }
    const all = (await asAdmin(searchSuppliers, { productHeadId: msPipes, makes: [] })).json.data;
    assert.deepEqual(
      all.map((supplier: { contactPersonCount: number }) => supplier.contactPersonCount),
      [1, 2],
    );
    assert.equal((await asAdmin(searchSuppliers, { productHeadId: msPipes, makes: [], limit: 201 })).status, 400);
  });

  it("makes the firm's draft event with one invitation per ticked contact, lettered in cart order", async () => {
    const first = await asAdmin(addLine, {
      ...line({ sourceEnquiryId: pendingEnquiry, sourceProductIndex: 0, sourceEnquiryProductOid: pendingLine }),
      suppliers: [
        { supplierId: westernTube, supplierContactPersonId: westernTubeSales },
        { supplierId: westernTube, supplierContactPersonId: westernTubePurchase },
        { supplierId: westernTube, supplierContactPersonId: westernTubeSales },
      ],
    });
    assert.equal(first.status, 200);
    const second = await asAdmin(addLine, line({ makes: [jindal], quantity: 3 }));
    assert.equal(second.status, 200);

    const [event, ...others] = events();
    assert.equal(others.length, 0, "both lines go into the one open cart");
    assert.equal(event!.currentStatus, "draft");
    assert.deepEqual(event!.sourceEnquiries, [pendingEnquiry]);
    const lines = event!.lineItems as Array<Record<string, unknown>>;
    assert.deepEqual(
      lines.map((item) => [item.idOfProductCode, item.unit, item.quantity, item.sourceEnquiryProductOid, item.hsnCode]),
      [
        [msp25, metre, 12.5, pendingLine, 7306],
        [msp25, metre, 3, null, 7306],
      ],
      "the unit is the code's",
    );
    assert.deepEqual(
      invitations().map((invitation) => [invitation.supplierContactPersonId, invitation.letterIndex, invitation.status, invitation.lineItemIds]),
      [
        [westernTubeSales, 0, "invited", [lines[0]!._id]],
        [westernTubePurchase, 1, "invited", [lines[0]!._id]],
        [deccanContact, 2, "invited", [lines[1]!._id]],
      ],
    );

    // The same enquiry line again replaces the earlier one; a contact already invited takes the line into its invitation.
    await asAdmin(addLine, {
      ...line({ quantity: 7, sourceEnquiryId: pendingEnquiry, sourceProductIndex: 0, sourceEnquiryProductOid: pendingLine }),
    });
    const [after] = events();
    assert.deepEqual(
      (after!.lineItems as Array<{ quantity: number }>).map((item) => item.quantity),
      [7, 3],
    );
    assert.deepEqual(invitations().find((invitation) => invitation.supplierContactPersonId === deccanContact)!.lineItemIds, [
      lines[1]!._id,
      lines[0]!._id,
    ]);
  });

  it("refuses a bad line with 400 and keeps the cart as it was", async () => {
    const cases: Array<[string, Record<string, unknown>, RegExp]> = [
      [
        "a contact of another supplier",
        line({ suppliers: [{ supplierId: westernTube, supplierContactPersonId: deccanContact }] }),
        /does not belong to the supplier/,
      ],
      ["a code outside the head", line({ idOfProductCode: pvcElbow }), /does not belong to the chosen product head/],
      ["a quantity of 0", line({ quantity: 0 }), /Quantity must be > 0/],
      ["a negative quantity", line({ quantity: -2 }), /Quantity must be > 0/],
      ["no recipient", line({ suppliers: [] }), /Tick at least one supplier/],
      [
        "a line of another enquiry",
        line({ sourceEnquiryId: pendingEnquiry, sourceEnquiryProductOid: "65a1c0de0000000000000e12" }),
        /no such product line/,
      ],
    ];
    for (const [label, body, message] of cases) {
      const reply = await asAdmin(addLine, body);
      assert.equal(reply.status, 400, label);
      assert.match(reply.json.message, message, label);
    }
    assert.equal(events().length, 0);
    assert.equal(invitations().length, 0);
  });

  it("lets a buyer who may add to the cart read the heads, codes, suppliers and contacts the page needs", async () => {
    store().update("User", salesUser, { permissions: { procurement: { addToCart: true } } });
    const reads: Array<[string, Record<string, unknown>]> = [
      ["product-head", { type: "id", value: msPipes }],
      ["product-code", { type: "id", value: msp25 }],
      ["supplier", { type: "id", value: westernTube }],
      ["supplier-contact-person", { type: "index", supplierId: westernTube, index: { start: 0, end: 5 } }],
    ];
    for (const [kind, body] of reads) assert.equal((await asSales(`/api/v1/records/${kind}/view`, body)).status, 200, kind);
    assert.equal((await asSales(addLine, line())).status, 200);
  });

  it("refuses the sales user, who holds no procurement right, with 403", async () => {
    assert.equal((await asSales(addLine, line())).status, 403);
    assert.equal((await asSales(searchSuppliers, { productHeadId: msPipes, makes: [] })).status, 403);
    assert.equal(events().length, 0);
  });
});

/** A cart of two vendors (Western Tube's two contacts), sent: the release request sets these states. */
async function releasedEvent(): Promise<{ eventId: string; sales: string; purchase: string }> {
  const reply = await asAdmin(addLine, {
    ...line(),
    makes: [],
    suppliers: [
      { supplierId: westernTube, supplierContactPersonId: westernTubeSales },
      { supplierId: westernTube, supplierContactPersonId: westernTubePurchase },
    ],
  });
  const eventId = reply.json.data.eventId as string;
  store().update("SourcingEvent", eventId, { currentStatus: "released" });
  const [sales, purchase] = invitations();
  store().update("VendorInvitation", sales!._id, { status: "emailed" });
  store().update("VendorInvitation", purchase!._id, { status: "quoted" });
  return { eventId, sales: sales!._id, purchase: purchase!._id };
}

const statusOf = (kind: string, id: string) => store().get(kind, id)!.status ?? store().get(kind, id)!.currentStatus;
const tomorrow = () => Date.now() + 86_400_000;

describe("event and vendor lifecycle", () => {
  it("closes an event cancelling its open vendors, and reopens it to where it was with a new closing date", async () => {
    const { eventId, sales, purchase } = await releasedEvent();
    assert.equal((await asAdmin("/api/v1/procurement/invitation/close", { eventId, vendorInvitationId: sales })).status, 200);
    assert.equal(statusOf("VendorInvitation", sales), "cancelled");

    assert.equal((await asAdmin("/api/v1/procurement/event/close", { eventId, reason: "Customer dropped it" })).status, 200);
    assert.equal(statusOf("SourcingEvent", eventId), "closed");
    assert.equal(statusOf("VendorInvitation", purchase), "cancelled");

    const past = await asAdmin("/api/v1/procurement/event/reopen", { eventId, closingDate: Date.now() - 60_000 });
    assert.equal(past.status, 400);
    assert.equal(past.json.message, "Closing date must be in the future.");
    assert.equal(statusOf("SourcingEvent", eventId), "closed");

    const closingDate = tomorrow();
    assert.equal((await asAdmin("/api/v1/procurement/event/reopen", { eventId, closingDate })).status, 200);
    const event = store().get("SourcingEvent", eventId)!;
    assert.deepEqual([event.currentStatus, event.closingDate, event.hasBeenReopened], ["released", closingDate, true]);
    assert.equal(statusOf("VendorInvitation", purchase), "quoted", "the vendor the event close cancelled comes back");
    assert.equal(statusOf("VendorInvitation", sales), "cancelled", "a vendor closed on its own stays closed");

    assert.equal((await asAdmin("/api/v1/procurement/invitation/reopen", { eventId, vendorInvitationId: sales })).status, 200);
    assert.equal(statusOf("VendorInvitation", sales), "emailed");
  });

  it("refuses each transition from a state that does not allow it (409) and changes nothing", async () => {
    const { eventId, sales, purchase } = await releasedEvent();
    store().update("VendorInvitation", purchase, { status: "no-bid" });
    const draftCart = async () => {
      store().update("SourcingEvent", eventId, { currentStatus: "draft" });
    };
    const cases: Array<[string, string, Record<string, unknown>, () => unknown]> = [
      ["reopen of a released event", "event/reopen", { eventId, closingDate: tomorrow() }, () => undefined],
      ["reopen of an emailed vendor", "invitation/reopen", { eventId, vendorInvitationId: sales }, () => undefined],
      ["close of a no-bid vendor", "invitation/close", { eventId, vendorInvitationId: purchase }, () => undefined],
      ["close of an event already closed", "event/close", { eventId }, () => store().update("SourcingEvent", eventId, { currentStatus: "closed" })],
      ["close of a vendor of a closed event", "invitation/close", { eventId, vendorInvitationId: sales }, () => undefined],
      ["close of the open cart", "event/close", { eventId }, draftCart],
      ["close of a vendor of the unsent cart", "invitation/close", { eventId, vendorInvitationId: sales }, () => undefined],
    ];
    for (const [label, path, body, arrange] of cases) {
      await arrange();
      const before = store().get("SourcingEvent", eventId)!;
      const reply = await asAdmin(`/api/v1/procurement/${path}`, body);
      assert.equal(reply.status, 409, label);
      assert.equal(reply.json.code, "INVALID_SOURCING_STATE", label);
      assert.deepEqual(store().get("SourcingEvent", eventId)!.auditLog, before.auditLog, label);
    }
    assert.deepEqual([statusOf("VendorInvitation", sales), statusOf("VendorInvitation", purchase)], ["emailed", "no-bid"]);
    assert.equal((await asSales("/api/v1/procurement/event/close", { eventId })).status, 403);
  });

  it("answers the lifecycle flattened, the whole event's or one vendor's", async () => {
    const { eventId, sales, purchase } = await releasedEvent();
    await asAdmin("/api/v1/procurement/invitation/close", { eventId, vendorInvitationId: purchase });
    await asAdmin("/api/v1/procurement/event/close", { eventId, reason: "  " });
    const closingDate = tomorrow();
    await asAdmin("/api/v1/procurement/event/reopen", { eventId, closingDate, reason: "Customer is back" });

    const whole = await asAdmin("/api/v1/procurement/event/lifecycle", { eventId });
    assert.equal(whole.status, 200);
    const rows = whole.json.data.entries.map(({ at, ...rest }: { at: number }) => (assert.equal(typeof at, "number"), rest));
    const admin = "Firm Administrator";
    assert.deepEqual(rows, [
      { action: "create", byName: admin, scope: "event", vendorLabel: null, fromStatus: null, toStatus: "draft", reason: null, closingDate: null },
      {
        action: "matrix-change",
        byName: admin,
        scope: "event",
        vendorLabel: null,
        fromStatus: "draft",
        toStatus: "draft",
        reason: null,
        closingDate: null,
      },
      {
        action: "close",
        byName: admin,
        scope: "invitation",
        vendorLabel: "Western Tube Company · Nilesh Patel",
        fromStatus: "quoted",
        toStatus: "cancelled",
        reason: null,
        closingDate: null,
      },
      {
        action: "close",
        byName: admin,
        scope: "event",
        vendorLabel: null,
        fromStatus: "released",
        toStatus: "closed",
        reason: null,
        closingDate: null,
      },
      {
        action: "reopen",
        byName: admin,
        scope: "event",
        vendorLabel: null,
        fromStatus: "closed",
        toStatus: "released",
        reason: "Customer is back",
        closingDate,
      },
    ]);

    const ofSales = (await asAdmin("/api/v1/procurement/event/lifecycle", { eventId, vendorInvitationId: sales })).json.data.entries;
    assert.deepEqual(
      ofSales.map((entry: { action: string; scope: string }) => [entry.action, entry.scope]),
      [
        ["close", "event"],
        ["reopen", "event"],
      ],
    );
    const ofPurchase = (await asAdmin("/api/v1/procurement/event/lifecycle", { eventId, vendorInvitationId: purchase })).json.data.entries;
    assert.deepEqual(
      ofPurchase.map((entry: { action: string; scope: string }) => [entry.action, entry.scope]),
      [["close", "invitation"]],
    );
    assert.equal((await asAdmin("/api/v1/procurement/event/lifecycle", { eventId, vendorInvitationId: deccanContact })).status, 404);
  });
});
