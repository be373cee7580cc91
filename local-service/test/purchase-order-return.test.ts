import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { emptyGodown, mainGodown, msp25, pumpCode, rackA1, roomA } from "./support/seed-ids.ts";
import { atOnce } from "./support/at-once.ts";
import { signedInService, type SessionHeaders } from "./support/signed-in-service.ts";

const standIn = signedInService();
const store = () => standIn.fx.service.context.store;
const firmId = "65a1c0de0000000000000001";
/** Local midnight of 5 December in Asia/Kolkata, as the form sends it: still 4 December in UTC. */
const fifthOfDecember = "2025-12-04T18:30:00.000Z";

const requireAttachment = async (required: boolean) =>
  assert.equal((await standIn.asAdmin("/api/v1/firms/misc-settings/update", { stockArrivalAttachmentRequired: required })).status, 200);

type OrderIds = { draft: string; sent: string; partiallyArrived: string; arrived: string; cancelled: string };

/** The fixture orders, the partially arrived one holding exactly the approved arrival of `received` units of MSP-25NB-HEAVY. */
async function orderWithArrival(received = 5): Promise<OrderIds> {
  await requireAttachment(false);
  const reply = await standIn.fx.post("/__test/purchase-order-fixtures", {});
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  const ids: OrderIds = reply.json.data;
  for (const arrival of store().findAll("StockArrival", (record) => record.linkedPurchaseOrderId === ids.partiallyArrived))
    store().remove("StockArrival", arrival._id);
  store().insert("StockArrival", {
    firmId,
    linkedPurchaseOrderId: ids.partiallyArrived,
    status: "approved",
    isReverseEntry: false,
    products: [
      {
        productCodeRef: msp25,
        quantity: received,
        unit: null,
        pricePerUnit: 100,
        taxRateInPercentage: 18,
        intoGodownId: mainGodown,
        intoRoomId: roomA,
        intoRackId: rackA1,
      },
    ],
  });
  return ids;
}

const line = (quantity: number, extra: Record<string, unknown> = {}) => ({
  productCodeId: msp25,
  quantity,
  pricePerUnit: 100,
  unit: null,
  taxRateInPercentage: 18,
  intoGodownId: mainGodown,
  intoRoomId: roomA,
  intoRackId: rackA1,
  ...extra,
});

/** Posts a return as the form does: a multipart form, the lines as JSON text, one `files` part per file. */
async function sendReturn(fields: Record<string, unknown>, files: string[] = [], headers: SessionHeaders = standIn.admin) {
  const form = new FormData();
  for (const [name, value] of Object.entries(fields)) form.append(name, typeof value === "string" ? value : JSON.stringify(value));
  for (const name of files) form.append("files", new Blob(["debit note"], { type: "text/plain" }), name);
  const res = await fetch(`${standIn.fx.url}/api/v1/inventory/arrival/generate-return`, { method: "POST", body: form, headers });
  return { status: res.status, json: await res.json() };
}

const returnOf = (orderId: string, products: unknown[], extra: Record<string, unknown> = {}) => ({
  linkedPurchaseOrderId: orderId,
  invoiceDate: fifthOfDecember,
  products,
  ...extra,
});

/** A room and rack in Taloja Overflow Godown (empty in the seed), a place that exists but lies outside a scope. */
function talojaPlace() {
  const room = store().insert("Room", { firmId, name: "Taloja Bay 1", description: "", parentGodown: emptyGodown });
  const rack = store().insert("Rack", { firmId, name: "T-1", description: "", parentRoom: room._id });
  return { intoGodownId: emptyGodown, intoRoomId: room._id, intoRackId: rack._id };
}

/** The storekeeper allowed to raise returns in Bhiwandi Main Godown alone. */
async function mainGodownKeeper(): Promise<SessionHeaders> {
  const keeper = store().find("User", (user) => user.username === "storekeeper")!;
  store().update("User", keeper._id, {
    permissions: {
      inventory: { generateReturnArrivalRequest: true, manageGodownScope: [mainGodown], manageRoomScope: ["all"], manageRackScope: ["all"] },
      admin: { isAdmin: false },
    },
  });
  return { sessiontoken: (await standIn.fx.session("storekeeper")).token };
}

describe("returning goods of a purchase order to the supplier", () => {
  it("keeps a pending reverse arrival on the day picked in the firm's calendar, with its line, place and files", async () => {
    const ids = await orderWithArrival();
    const reply = await sendReturn(returnOf(ids.partiallyArrived, [line(2, { remarks: "  dented  " })], { invoiceNo: " DN-7 ", notes: " " }), [
      "dn.txt",
    ]);
    assert.equal(reply.status, 200, JSON.stringify(reply.json));
    const kept = store().get("StockArrival", reply.json.data._id)!;
    const order = store().get("PurchaseOrder", ids.partiallyArrived)!;
    const orderLine = (order.products as Array<{ _id: string; idOfProductCode: string; unit: string }>).find(
      (entry) => entry.idOfProductCode === msp25,
    )!;
    assert.deepEqual(
      [kept.isReverseEntry, kept.status, kept.linkedPurchaseOrderId, kept.invoiceDay, kept.invoiceDate, kept.invoiceNo, "notes" in kept],
      [true, "pending", ids.partiallyArrived, "2025-12-05", Date.parse(fifthOfDecember), "DN-7", false],
    );
    assert.deepEqual(kept.products, [
      {
        productCodeRef: msp25,
        poLineId: orderLine._id,
        quantity: 2,
        unit: orderLine.unit,
        pricePerUnit: 100,
        taxRateInPercentage: 18,
        intoGodownId: mainGodown,
        intoRoomId: roomA,
        intoRackId: rackA1,
        remarks: "dented",
      },
    ]);
    const [fileId] = kept.attachments as string[];
    assert.equal(store().get("FileUpload", fileId!)?.firmId, firmId);
  });

  it("counts pending returns against what is left, and sums the rows of one product", async () => {
    const ids = await orderWithArrival(5);
    const split = await sendReturn(returnOf(ids.partiallyArrived, [line(3), line(4)]));
    assert.deepEqual([split.status, split.json.message], [400, "MSP-25NB-HEAVY: total across rows is 7, but only 5 returnable on this PO."]);
    const two = await sendReturn(returnOf(ids.partiallyArrived, [line(2)]));
    assert.equal(two.status, 200, JSON.stringify(two.json));
    const over = await sendReturn(returnOf(ids.partiallyArrived, [line(4)]));
    assert.deepEqual([over.status, over.json.message], [400, "MSP-25NB-HEAVY: total across rows is 4, but only 3 returnable on this PO."]);
  });

  it("refuses who may not return, what is not on the order, orders that received nothing and places out of scope", async () => {
    const ids = await orderWithArrival();
    const keeper = await mainGodownKeeper();
    const taloja = talojaPlace();
    const tomorrow = new Date(Date.now() + 86_400_000).toISOString();
    const cases: Array<[string, Record<string, unknown>, SessionHeaders, number]> = [
      ["sales", returnOf(ids.partiallyArrived, [line(1)]), standIn.sales, 403],
      ["a code not on the order", returnOf(ids.partiallyArrived, [line(1, { productCodeId: pumpCode })]), standIn.admin, 400],
      ["a sent order", returnOf(ids.sent, [line(1)]), standIn.admin, 409],
      ["a draft", returnOf(ids.draft, [line(1)]), standIn.admin, 409],
      ["a day after today", returnOf(ids.partiallyArrived, [line(1)], { invoiceDate: tomorrow }), standIn.admin, 400],
      ["a godown outside the scope", returnOf(ids.partiallyArrived, [line(1, taloja)]), keeper, 403],
      ["a rack of another room", returnOf(ids.partiallyArrived, [line(1, { intoRackId: taloja.intoRackId })]), keeper, 400],
    ];
    for (const [what, fields, headers, status] of cases) assert.equal((await sendReturn(fields, [], headers)).status, status, what);
    assert.equal((await sendReturn(returnOf(ids.partiallyArrived, [line(1)]), [], keeper)).status, 200, "inside the scope");
    assert.equal(store().findAll("StockArrival", (record) => record.isReverseEntry === true).length, 1);
  });

  it("accepts one of 20 returns of all 10 received units sent at once, and keeps only its files", async () => {
    const ids = await orderWithArrival(10);
    const filesBefore = store().list("FileUpload", firmId).length;
    const replies = await atOnce(20, (index) => sendReturn(returnOf(ids.partiallyArrived, [line(10)]), [`dn-${index}.txt`]));
    assert.deepEqual(replies.map((reply) => reply.status).sort(), [200, ...Array.from({ length: 19 }, () => 400)]);
    const returns = store().findAll("StockArrival", (record) => record.isReverseEntry === true);
    assert.equal(returns.length, 1);
    assert.deepEqual(
      store()
        .list("FileUpload", firmId)
        .slice(filesBefore)
        .map((file) => file._id),
      returns[0]!.attachments,
    );
  });

  it("asks for a file when the firm requires one with stock arrivals", async () => {
    const ids = await orderWithArrival();
    await requireAttachment(true);
    const bare = await sendReturn(returnOf(ids.partiallyArrived, [line(1)]));
    assert.deepEqual(
      [bare.status, bare.json.message],
      [400, "Please attach a file before submitting — your firm requires an attachment for stock arrivals."],
    );
    assert.equal((await sendReturn(returnOf(ids.partiallyArrived, [line(1)]), ["proof.txt"])).status, 200);
  });
});

describe("stock of a product code by place", () => {
  it("answers the ledger's godowns, rooms and racks with their names, and nothing for a code never stocked", async () => {
    const held = (await standIn.asAdmin("/api/v1/inventory/view/stock-by-product-code", { productCodeId: msp25 })).json.data.locations;
    assert.ok(held.length > 0);
    const [godown] = held;
    assert.equal(
      godown.totalQty,
      godown.rooms.reduce((sum: number, room: { totalQty: number }) => sum + room.totalQty, 0),
    );
    assert.ok(typeof godown.godownName === "string" && godown.godownName !== "");
    const none = await standIn.asAdmin("/api/v1/inventory/view/stock-by-product-code", { productCodeId: "65a1c0de000000000000ffff" });
    assert.deepEqual(none.json.data, { locations: [] });
    assert.equal((await standIn.asSales("/api/v1/inventory/view/stock-by-product-code", { productCodeId: msp25 })).status, 403);
  });
});
