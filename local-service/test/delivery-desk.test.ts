import assert from "node:assert/strict";
import { describe, it } from "node:test";
import {
  coastal,
  coastalOrder,
  coastalPendingDelivery,
  coastalRejectedDelivery,
  deletedPendingLog,
  deletedReturnLog,
  mainGodown,
  msp25,
  msPipes,
  pvcTee,
  rackA1,
  roomA,
} from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;

const approvals = async (body: Record<string, unknown>) => {
  const reply = await asAdmin("/api/v1/inventory/delivery/view-approvals", { page: 1, limit: 20, ...body });
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  return reply.json.data as { docs: any[]; total: number; pages: number };
};
const ids = (docs: { _id: string }[]) => docs.map((doc) => doc._id);
const dayStart = (day: string) => Date.parse(`${day}T00:00:00.000Z`);
const dayEnd = (day: string) => Date.parse(`${day}T23:59:59.999Z`);

describe("delivery entries of the dispatch desk", () => {
  it("lists pending entries with their order's customer, PO and priced lines", async () => {
    const { docs, total, pages } = await approvals({ status: "pending" });
    assert.deepEqual(ids(docs), [coastalPendingDelivery]);
    assert.equal(total, 1);
    assert.equal(pages, 1);
    const [entry] = docs;
    assert.equal(entry.customerName, "Coastal Agro Industries");
    assert.equal(entry.idOfCustomer, coastal);
    assert.equal(entry.poNumber, "CAI/PO/2026/0042");
    assert.deepEqual(entry.deliveredBy, { _id: "65a1c0de0000000000000013", name: "Firm Administrator" });
    const [line] = entry.products;
    assert.equal(line.productCodeName, "MSP-25NB-HEAVY");
    assert.equal(line.make.name, "Tata Steel");
    assert.equal(line.lineTotal, line.quantity * line.pricePerUnit);
    assert.ok(line.pricePerUnit > 0);
    assert.deepEqual([line.fromGodown._id, line.fromRoom._id, line.fromRack._id], [mainGodown, roomA, rackA1]);
  });

  it("applies each filter of the desk and of an order's history", async () => {
    const cases: Array<[string, Record<string, unknown>, (found: string[]) => boolean]> = [
      ["one order", { orderId: coastalOrder }, (found) => found.length === 2],
      ["customer", { customerId: coastal }, (found) => found.length === 2],
      ["code", { productCodeId: pvcTee }, (found) => found.length === 1 && found[0] === coastalRejectedDelivery],
      ["head", { productHeadId: msPipes, customerId: coastal }, (found) => found.length === 1 && found[0] === coastalPendingDelivery],
      [
        "upload day, to its last millisecond",
        { startDate: dayStart("2026-11-02"), endDate: dayEnd("2026-11-02") },
        (found) => found.includes(coastalPendingDelivery),
      ],
      [
        "delivery day as text bounds",
        { startDeliveryDate: String(dayStart("2026-10-20")), endDeliveryDate: String(dayEnd("2026-10-20")) },
        (found) => found.length === 1 && found[0] === coastalRejectedDelivery,
      ],
      ["a PO date range that misses", { customerId: coastal, endOrderDate: dayEnd("2020-01-01") }, (found) => found.length === 0],
    ];
    for (const [name, filter, holds] of cases) assert.ok(holds(ids((await approvals(filter)).docs)), name);
  });

  it("files an entry uploaded at 01:00 in India under that day of the firm", async () => {
    standIn.fx.service.context.store.update("DeliveryEntry", coastalPendingDelivery, { createdAt: "2026-03-09T19:30:00.000Z" });
    const uploadedOn = async (day: string) => ids((await approvals({ startDate: dayStart(day), endDate: dayEnd(day) })).docs);
    assert.deepEqual(await uploadedOn("2026-03-10"), [coastalPendingDelivery]);
    assert.deepEqual(await uploadedOn("2026-03-09"), []);
  });

  it("sorts by the chosen date, newest first unless asked otherwise", async () => {
    const byDelivery = await approvals({ customerId: coastal, sortBy: "deliveryDate" });
    assert.deepEqual(ids(byDelivery.docs), [coastalPendingDelivery, coastalRejectedDelivery]);
    const ascending = await approvals({ customerId: coastal, sortBy: "deliveryDate", sort: "asc" });
    assert.deepEqual(ids(ascending.docs), [coastalRejectedDelivery, coastalPendingDelivery]);
  });

  it("gives each reader the entries its pages show: one order's to those who follow it, the desk's tabs by their own rights", async () => {
    assert.equal((await asSales("/api/v1/inventory/delivery/view-approvals", { page: 1, limit: 20, status: "pending" })).status, 403);
    assert.equal((await asSales("/api/v1/inventory/delivery/deleted-logs", { page: 1, limit: 20 })).status, 403);
    // The dispatcher sees pending deliveries only: an order's history, not the desk's approvals or history.
    const dispatcher = { sessiontoken: (await standIn.fx.session("dispatcher")).token };
    const asDispatcher = (path: string, body: unknown) => standIn.fx.post(path, body, dispatcher);
    const cases: Array<[Record<string, unknown>, number]> = [
      [{ orderId: coastalOrder }, 200],
      [{ status: "approved" }, 403],
      [{}, 403],
      [{ status: "pending" }, 403],
    ];
    for (const [filter, status] of cases) {
      assert.equal(
        (await asDispatcher("/api/v1/inventory/delivery/view-approvals", { page: 1, limit: 20, ...filter })).status,
        status,
        JSON.stringify(filter),
      );
    }
    assert.equal((await asDispatcher("/api/v1/inventory/delivery/deleted-logs", { page: 1, limit: 20 })).status, 403);
  });

  it("refuses a sort or status it does not know", async () => {
    for (const body of [{ sortBy: "price" }, { sort: "up" }, { status: "lost" }, { startDate: "yesterday" }]) {
      assert.equal((await asAdmin("/api/v1/inventory/delivery/view-approvals", { page: 1, ...body })).status, 400, JSON.stringify(body));
    }
  });
});

describe("deleted dispatch logs", () => {
  const logs = async (body: Record<string, unknown>) => {
    const reply = await asAdmin("/api/v1/inventory/delivery/deleted-logs", { page: 1, limit: 20, ...body });
    assert.equal(reply.status, 200, JSON.stringify(reply.json));
    return reply.json.data as { docs: any[]; total: number; pages: number };
  };

  it("lists the newest deletion first with its source and snapshot", async () => {
    const { docs, total, pages } = await logs({});
    assert.deepEqual(ids(docs), [deletedReturnLog, deletedPendingLog]);
    assert.equal(total, 2);
    assert.equal(pages, 1);
    assert.equal(docs[0].deletionSource, "manual-approved");
    assert.equal(docs[0].isReturn, true);
    assert.equal(docs[0].enriched.products[0].productCodeName, "MSP-25NB-HEAVY");
  });

  it("matches text filters literally, without regard to case, and bounds their length", async () => {
    assert.equal((await logs({ customer: "coastal agro", head: "ms pipes", code: "msp-25" })).total, 2);
    assert.equal((await logs({ customer: ".*" })).total, 0);
    assert.equal((await logs({ cp: "  " })).total, 2);
    const tooLong = await asAdmin("/api/v1/inventory/delivery/deleted-logs", { page: 1, code: "x".repeat(101) });
    assert.equal(tooLong.status, 400);
  });
});

describe("stock and pending arrivals beside the orders list", () => {
  it("sums the ledger's movements of each listed code", async () => {
    const stockOf = async (code: string) =>
      (await asAdmin("/api/v1/orders/view", { index: { start: 0, end: 20 }, filters: { customerId: coastal } })).json.stockData[code] as number;
    // The seed's own stock of the codes, then two more movements of one of them.
    const [seededMsp, seededTee] = [await stockOf(msp25), await stockOf(pvcTee)];
    const place = { godownId: mainGodown, roomId: roomA, rackId: rackA1, makeId: null, createdAt: new Date().toISOString() };
    for (const quantity of [10, -3]) {
      standIn.fx.service.context.store.insert("StockMovement", {
        ...place,
        productCodeId: msp25,
        quantity,
        firmId: "65a1c0de0000000000000001",
        source: { kind: "test", id: "" },
      });
    }
    const reply = await asAdmin("/api/v1/orders/view", { index: { start: 0, end: 20 }, filters: { customerId: coastal } });
    assert.equal(reply.status, 200);
    assert.equal(reply.json.stockData[msp25], seededMsp + 7);
    assert.equal(reply.json.stockData[pvcTee], seededTee);
    // No purchase order is open in the seed, so nothing is expected for any listed code.
    assert.deepEqual(new Set(Object.values(reply.json.pendingArrivalData)), new Set([0]));
    assert.equal(reply.json.pendingArrivalData[msp25], 0);
    const line = reply.json.data[0].products[0];
    assert.equal(line.idOfProductCode, msp25);
    assert.deepEqual(line.make, [{ _id: "65a1c0de0000000000000007", name: "Tata Steel" }]);
  });

  it("counts what sent and partly arrived purchase orders still have to bring, less their approved arrivals", async () => {
    // One order per status, each with 10 of MSP-25NB-HEAVY.
    const fixtures = await standIn.fx.post("/__test/purchase-order-fixtures", {});
    assert.equal(fixtures.status, 200);
    const orders = fixtures.json.data as Record<string, string>;
    const pendingOf = async () =>
      (
        (await asAdmin("/api/v1/orders/view", { index: { start: 0, end: 20 }, filters: { customerId: coastal } })).json.pendingArrivalData as Record<
          string,
          number
        >
      )[msp25]!;
    const before = await pendingOf();
    assert.ok(before >= 10, `the sent order's 10 are expected, got ${before}`);
    const arrival = (linkedPurchaseOrderId: string, extra: Record<string, unknown> = {}) =>
      standIn.fx.service.context.store.insert("StockArrival", {
        firmId: "65a1c0de0000000000000001",
        linkedPurchaseOrderId,
        status: "approved",
        products: [{ productCodeRef: msp25, quantity: 4 }],
        ...extra,
      });
    arrival(orders.sent!);
    arrival(orders.draft!);
    arrival(orders.sent!, { status: "pending" });
    assert.equal(await pendingOf(), before - 4);
  });
});
