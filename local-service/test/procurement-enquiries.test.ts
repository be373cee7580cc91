import assert from "node:assert/strict";
import { describe, it } from "node:test";
import {
  adminUser,
  analyticsEvent,
  followUpEvent,
  deccan,
  deccanContact,
  metre,
  msp25,
  pendingEnquiry,
  pvcElbow,
  pvcFittings,
  westernTube,
  westernTubePurchase,
  westernTubeSales,
} from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;

const list = "/api/v1/procurement/event/list";
const groups = "/api/v1/procurement/event/groups";
const releasedAt = Date.UTC(2026, 3, 24, 6, 30);

/** One event of one line with one vendor invitation, stored as a release leaves it. */
function storedEvent(status: string, code: string, supplierId: string, contactId: string, patch: Record<string, unknown> = {}) {
  const firmId = store().get("SourcingEvent", analyticsEvent)!.firmId;
  const lineId = `65a1c0de00000000000${String(Math.floor(Math.random() * 1e5)).padStart(5, "0")}`;
  const event = store().insert("SourcingEvent", {
    firmId,
    notes: "",
    sourceEnquiries: [pendingEnquiry],
    lineItems: [{ _id: lineId, idOfProductCode: code, make: [], unit: metre, quantity: 4, description: "" }],
    currentStatus: status,
    awards: [],
    createdBy: adminUser,
    auditLog: [],
    ...patch,
  });
  const invitation = store().insert("VendorInvitation", {
    firmId,
    eventId: event._id,
    supplierId,
    supplierContactPersonId: contactId,
    lineItemIds: [lineId],
    status: status === "closed" ? "cancelled" : "emailed",
    letterIndex: 0,
    followUpsSent: 2,
    createdBy: adminUser,
  });
  return { eventId: event._id, invitationId: invitation._id, lineId };
}

/** A released elbow RFQ to Western Tube's sales desk, a later closed pipe RFQ to its purchase desk, and an open cart. */
/** The seed's vendor follow-up RFQ, which no case of this list names, taken out of the store. */
function withoutFollowUpSeed() {
  for (const invitation of store().findAll("VendorInvitation", (row) => row.eventId === followUpEvent))
    store().remove("VendorInvitation", invitation._id);
  store().remove("SourcingEvent", followUpEvent);
}

function threeEvents() {
  withoutFollowUpSeed();
  const elbow = storedEvent("released", pvcElbow, westernTube, westernTubeSales, { rfqNo: { base: 41 }, releasedAt, releasedBy: adminUser });
  const pipes = storedEvent("closed", msp25, westernTube, westernTubePurchase, {
    rfqNo: { base: 42 },
    releasedAt: releasedAt + 86_400_000,
    closedAt: releasedAt + 2 * 86_400_000,
    closedBy: adminUser,
    closeReason: "Customer dropped it",
    hasBeenReopened: true,
    awards: [{ lineItemId: "x", revertedAt: 5 }],
  });
  const cart = storedEvent("draft", msp25, deccan, deccanContact);
  return { elbow: elbow.eventId, pipes: pipes.eventId, pipesInvitation: pipes.invitationId, cart: cart.eventId };
}

const idsOf = (reply: { json: { data: { rows: Array<{ _id: string }> } } }) => reply.json.data.rows.map((row) => row._id);

describe("procurement enquiries list", () => {
  it("lists every placed RFQ, latest release first, and never the open cart unless asked", async () => {
    const { elbow, pipes, cart } = threeEvents();
    const all = await asAdmin(list, { page: 0, limit: 20, sortBy: "released_desc" });
    assert.equal(all.status, 200);
    assert.deepEqual(idsOf(all), [pipes, elbow, analyticsEvent]);
    assert.equal(all.json.data.total, 3);

    const cases: Array<[string, Record<string, unknown>, string[]]> = [
      ["drafts asked for", { statuses: ["draft"] }, [cart]],
      ["two statuses", { statuses: ["closed", "quoted"] }, [pipes, analyticsEvent]],
      ["supplier", { supplierId: westernTube }, [pipes, elbow]],
      ["contact person", { supplierContactPersonId: westernTubeSales }, [elbow]],
      ["product head", { productHeadId: pvcFittings }, [elbow]],
      ["product code", { productCodeId: msp25 }, [pipes, analyticsEvent]],
      ["supplier and code together", { supplierId: westernTube, productCodeId: msp25 }, [pipes]],
      ["second page of one", { page: 1, limit: 1 }, [elbow]],
    ];
    for (const [label, body, expected] of cases) assert.deepEqual(idsOf(await asAdmin(list, body)), expected, label);
    assert.equal((await asAdmin(list, { page: 1, limit: 1 })).json.data.total, 3);
  });

  it("answers a row with its RFQ number, names and times", async () => {
    const { pipes } = threeEvents();
    const [row] = (await asAdmin(list, { statuses: ["closed"] })).json.data.rows;
    assert.deepEqual(
      { ...row, createdAt: typeof row.createdAt },
      {
        _id: pipes,
        rfqNoFormatted: "2026-00042",
        supplierNames: ["Western Tube Company"],
        supplierContactPersonNames: ["Nilesh Patel"],
        productHeadNames: ["MS Pipes"],
        productCodeNames: ["MSP-25NB-HEAVY"],
        currentStatus: "closed",
        releasedAt: releasedAt + 86_400_000,
        closingDate: null,
        createdAt: "number",
      },
    );
  });

  it("refuses the sales user (403) and a status that is not one (400)", async () => {
    assert.equal((await asSales(list, {})).status, 403);
    assert.equal((await asSales(groups, { eventId: analyticsEvent })).status, 403);
    assert.equal((await asAdmin(list, { statuses: ["foo"] })).status, 400);
  });
});

describe("event detail groups", () => {
  it("answers the event's facts and one group per vendor with its lines", async () => {
    const { pipes, pipesInvitation } = threeEvents();
    const reply = await asAdmin(groups, { eventId: pipes });
    assert.equal(reply.status, 200);
    const { event, groups: vendors } = reply.json.data;
    assert.equal(typeof event.createdAt, "number");
    assert.deepEqual(
      { ...event, createdAt: 0 },
      {
        _id: pipes,
        rfqNoFormatted: "2026-00042",
        eventNo: null,
        currentStatus: "closed",
        releasedAt: releasedAt + 86_400_000,
        releasedByName: null,
        closingDate: null,
        createdByName: "Firm Administrator",
        createdAt: 0,
        effectiveAwards: 0,
        lineItemCount: 1,
        closedAt: releasedAt + 2 * 86_400_000,
        closedByName: "Firm Administrator",
        closeReason: "Customer dropped it",
        notes: "",
        hasBeenReopened: true,
      },
    );
    assert.deepEqual(vendors, [
      {
        invitationId: pipesInvitation,
        supplierName: "Western Tube Company",
        contactPersonName: "Nilesh Patel",
        contactPersonEmail: vendors[0].contactPersonEmail,
        status: "cancelled",
        followUpsSent: 2,
        lines: [{ lineItemId: vendors[0].lines[0].lineItemId, productCodeName: "MSP-25NB-HEAVY", quantity: 4, unitName: "Metre", makes: [] }],
      },
    ]);
    assert.equal((await asAdmin(groups, { eventId: "65a1c0de0000000000000000" })).status, 404);
  });
});
