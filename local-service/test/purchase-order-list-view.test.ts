import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { purchaseOrderArrivalLines } from "@vornhal/model/records/purchaseOrderArrivalLines";
import { signedInService, type SessionHeaders } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const api = (path: string) => `/api/v1/procurement/${path}`;
const store = () => standIn.fx.service.context.store;
const fixtures = async () => {
  const reply = await standIn.fx.post("/__test/purchase-order-fixtures", {});
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  return reply.json.data as Record<string, string>;
};
const listed = async (body: Record<string, unknown>) => {
  const reply = await asAdmin(api("purchase-order/list"), body);
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  return reply.json.data as { rows: Array<{ _id: string; poNumber: string | null; productsSubtotal: number; totalAmount: number }>; total: number };
};
const listedIds = async (body: Record<string, unknown>) => (await listed(body)).rows.map((row) => row._id).sort();

describe("purchase-order list filters", () => {
  // 5 December 2026 in India (UTC+05:30): the page sends its first and last millisecond.
  const istDay = (day: number, h = 0, m = 0, s = 0, ms = 0) => Date.UTC(2026, 11, day, h, m, s, ms) - 330 * 60_000;

  it("includes an order dated late on the range's last day, up to that day's last millisecond", async () => {
    const ids = await fixtures();
    store().update("PurchaseOrder", ids.draft!, { dateOfPo: istDay(5, 23, 40) });
    store().update("PurchaseOrder", ids.sent!, { dateOfPo: istDay(6) });
    const firstToFifth = { dateOfPoFrom: istDay(1), dateOfPoTo: istDay(5, 23, 59, 59, 999) };
    assert.deepEqual(await listedIds(firstToFifth), [ids.draft]);
    assert.deepEqual(await listedIds({ ...firstToFifth, dateOfPoTo: istDay(5, 23, 39, 59, 999) }), []);
  });

  it("matches a PO number as literal text, and refuses unknown statuses and overlong numbers", async () => {
    const ids = await fixtures();
    store().update("PurchaseOrder", ids.sent!, { poNumber: "PO.*7" });
    assert.deepEqual(await listedIds({ poNumber: ".*" }), [ids.sent]);
    assert.deepEqual(await listedIds({ poNumber: " po.* " }), [ids.sent]);
    assert.equal((await listed({ poNumber: "(" })).total, 0);
    for (const body of [{ statuses: ["lost"] }, { poNumber: "x".repeat(101) }]) {
      assert.equal((await asAdmin(api("purchase-order/list"), body)).status, 400, JSON.stringify(body));
    }
  });

  it("narrows by status, contact person, head and code, and totals each row from its lines", async () => {
    const ids = await fixtures();
    const draft = store().get("PurchaseOrder", ids.draft!)!;
    const [line] = draft.products as Array<Record<string, unknown>>;
    const five = Object.values(ids).sort();
    assert.deepEqual(await listedIds({ statuses: ["cancelled"] }), [ids.cancelled]);
    assert.deepEqual(await listedIds({ supplierContactPersonId: draft.idOfSupplierContactPerson }), five);
    assert.deepEqual(await listedIds({ supplierContactPersonId: "65a1c0de0000000000000fff" }), []);
    assert.deepEqual(await listedIds({ productHeadId: line!.idOfProductHead, productCodeId: line!.idOfProductCode }), five);
    assert.deepEqual(await listedIds({ productCodeId: "65a1c0de0000000000000fff" }), []);
    const row = (await listed({ statuses: ["draft"] })).rows[0]!;
    const lines = draft.products as Array<{ quantity: number; pricePerUnit: number; taxRateInPercentage: number }>;
    const net = lines.reduce((sum, one) => sum + one.quantity * one.pricePerUnit, 0);
    assert.equal(row.productsSubtotal, net);
    assert.equal(
      row.totalAmount,
      lines.reduce((sum, one) => sum + one.quantity * one.pricePerUnit * (1 + one.taxRateInPercentage / 100), 0),
    );
  });

  it("refuses users without any purchase-order right", async () => {
    await fixtures();
    assert.equal((await asSales(api("purchase-order/list"), { statuses: ["draft"] })).status, 403);
  });
});

describe("purchase-order delete", () => {
  it("removes a draft for good, and refuses orders with stock recorded and users without the right", async () => {
    const ids = await fixtures();
    assert.equal((await asSales(api("purchase-order/delete"), { _id: ids.draft })).status, 403);
    const partial = await asAdmin(api("purchase-order/delete"), { _id: ids.partiallyArrived });
    assert.equal(partial.status, 409);
    // A sent order with an arrival still waiting for approval is held as well.
    store().insert("StockArrival", {
      firmId: store().get("PurchaseOrder", ids.sent!)!.firmId,
      status: "pending",
      linkedPurchaseOrderId: ids.sent,
      products: [],
    });
    assert.equal((await asAdmin(api("purchase-order/delete"), { _id: ids.sent })).status, 409);

    const deleted = await asAdmin(api("purchase-order/delete"), { _id: ids.draft });
    assert.equal(deleted.status, 200, JSON.stringify(deleted.json));
    assert.equal((await asAdmin(api("purchase-order/view-one"), { _id: ids.draft })).status, 404);
    assert.ok(!(await listedIds({})).includes(ids.draft!));
  });
});

describe("purchase-order attachments", () => {
  const upload = (id: string, files: Array<[string, number]>, headers: SessionHeaders = standIn.admin) => {
    const form = new FormData();
    form.append("id", id);
    for (const [name, size] of files) form.append("files", new Blob([new Uint8Array(size).fill(65)]), name);
    return fetch(`${standIn.fx.url}${api("purchase-order/attachments/add")}`, { method: "POST", body: form, headers });
  };

  it("holds one order's files to 20 MB together, for its editors only", async () => {
    const ids = await fixtures();
    const mb = 1024 * 1024;
    assert.equal((await upload(ids.draft!, [["a.txt", 12 * mb]])).status, 200);
    const over = await upload(ids.draft!, [["b.txt", 9 * mb]]);
    assert.equal(over.status, 413);
    assert.match((await over.json()).message, /20 MB/);
    assert.equal((await upload(ids.sent!, [["b.txt", 9 * mb]])).status, 200, "another order has its own 20 MB");
    assert.equal((await upload(ids.draft!, [["c.txt", 10]], standIn.sales)).status, 403);
    assert.equal((await upload(ids.arrived!, [["c.txt", 10]])).status, 409);
    const info = await asAdmin(api("purchase-order/attachments/info"), { id: ids.draft });
    assert.deepEqual(
      info.json.data.attachments.map((file: { filename: string }) => file.filename),
      ["a.txt"],
    );
  });
});

describe("arrivable and reversible lines", () => {
  const lines = async (which: "arrivable" | "reversible", purchaseOrderId: string) => {
    const reply = await asAdmin(`/api/v1/inventory/arrival/${which}-po-lines`, { purchaseOrderId });
    assert.equal(reply.status, 200, JSON.stringify(reply.json));
    const parsed = purchaseOrderArrivalLines.parse(reply.json.data);
    return parsed.products.map((line) => [line.ordered, line.arrived, line.remaining]);
  };

  it("answers per line what was ordered, what arrived and what is left on the fixture orders", async () => {
    const ids = await fixtures();
    // The fixture orders hold 10 and 20; the partial arrival brought 4 of the first line.
    const cases: Array<[string, "arrivable" | "reversible", number[][]]> = [
      ["draft", "arrivable", []],
      [
        "sent",
        "arrivable",
        [
          [10, 0, 10],
          [20, 0, 20],
        ],
      ],
      ["sent", "reversible", []],
      [
        "partiallyArrived",
        "arrivable",
        [
          [10, 4, 6],
          [20, 0, 20],
        ],
      ],
      ["partiallyArrived", "reversible", [[10, 4, 4]]],
      ["arrived", "arrivable", []],
      [
        "arrived",
        "reversible",
        [
          [10, 10, 10],
          [20, 20, 20],
        ],
      ],
    ];
    for (const [status, which, expected] of cases) assert.deepEqual(await lines(which, ids[status]!), expected, `${status} ${which}`);
  });

  it("takes approved returns off what arrived and pending returns off what is returnable, matching by code without a line id", async () => {
    const ids = await fixtures();
    const order = store().get("PurchaseOrder", ids.arrived!)!;
    const [first] = order.products as Array<{ idOfProductCode: string }>;
    const returned = (status: string, quantity: number) =>
      store().insert("StockArrival", {
        firmId: order.firmId,
        status,
        isReverseEntry: true,
        linkedPurchaseOrderId: order._id,
        products: [{ productCodeRef: first!.idOfProductCode, quantity }],
      });
    returned("approved", 3);
    returned("pending", 2);
    returned("rejected", 5);
    assert.deepEqual(await lines("arrivable", ids.arrived!), [], "an arrived order awaits nothing");
    assert.deepEqual((await lines("reversible", ids.arrived!))[0], [10, 7, 5]);
  });

  it("refuses users without the arrival or return right", async () => {
    const ids = await fixtures();
    for (const which of ["arrivable", "reversible"]) {
      assert.equal((await asSales(`/api/v1/inventory/arrival/${which}-po-lines`, { purchaseOrderId: ids.sent })).status, 403);
    }
  });
});
