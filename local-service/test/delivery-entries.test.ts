import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { fetchFile } from "./support/fetch-file.ts";
import {
  aarav,
  aaravLastLine,
  aaravLastOrder,
  adminUser,
  coastalPendingDelivery,
  coastalTeeLine,
  jindal,
  kirloskar,
  mainGodown,
  partlyDeliveredLine,
  partlyDeliveredOrder,
  partlyDeliveredSecondLine,
  rackA1,
  rackA2,
  rackA3,
  rackB1,
  roomA,
  roomB,
  supreme,
  tataSteel,
  twoMakeLine,
  twoMakeOrder,
  coastalOrder,
} from "./support/seed-ids.ts";
import type { SessionHeaders } from "./support/signed-in-service.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const D = "/api/v1/inventory/delivery";
const day = 24 * 60 * 60 * 1000;
const pdfBytes = new TextEncoder().encode("%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n");

type Line = { productId: string; quantity: number; fromGodownId: string; fromRoomId: string; fromRackId: string; makeId?: string; note?: string };
const at = (rackId: string, roomId = roomA) => ({ fromGodownId: mainGodown, fromRoomId: roomId, fromRackId: rackId });
const teeLine = (quantity: number): Line => ({ productId: coastalTeeLine, quantity, ...at(rackA2), makeId: supreme });
const delivery = (orderId: string, products: Line[], extra: Record<string, unknown> = {}) => ({
  orderId,
  deliveryDate: Date.now(),
  products,
  transportName: " Blue Dart ",
  invoiceNumber: "INV-7",
  ...extra,
});

const withoutAttachmentRule = () => asAdmin("/api/v1/firms/misc-settings/update", { deliveryReceiptAttachmentRequired: false });

/** Posts an entry as a multipart form, its nested values as text and one `files` part per file. */
async function sendEntry(path: string, entry: Record<string, unknown>, files: Array<[string, Uint8Array]>, headers: SessionHeaders = standIn.admin) {
  const form = new FormData();
  for (const [name, value] of Object.entries(entry)) form.append(name, typeof value === "string" ? value : JSON.stringify(value));
  for (const [name, bytes] of files) form.append("files", new Blob([bytes as BlobPart], { type: "text/plain" }), name);
  const res = await fetch(`${standIn.fx.url}${D}/${path}`, { method: "POST", body: form, headers });
  return { status: res.status, json: await res.json() };
}

const signedInAs = async (user: "storekeeper") => ({ sessiontoken: (await standIn.fx.session(user)).token });
const stockAt = async (lineId: string, rackId: string, makeId?: string) => {
  const tree = (await asAdmin(`${D}/stock-by-location`, { orderProductId: lineId, makeId })).json.data;
  for (const godown of tree) for (const room of godown.rooms) for (const rack of room.racks) if (rack.rackId === rackId) return rack.qty as number;
  return 0;
};
const deliveredOf = async (orderId: string, lineId: string) =>
  (await asAdmin("/api/v1/orders/view-one", { orderId })).json.data.products.find((line: { _id: string }) => line._id === lineId).deliveredQty;

describe("entry form lookups", () => {
  it("answers a line's stock by godown, room and rack, narrowed to a make when one is named", async () => {
    const msp = await asAdmin(`${D}/stock-by-location`, { orderProductId: "65a1c0de0000000000006a11" });
    assert.equal(msp.status, 200);
    assert.deepEqual(
      msp.json.data.map((g: any) => [
        g.godownId,
        g.totalQty,
        g.rooms.map((r: any) => [r.roomName, r.totalQty, r.racks.map((k: any) => [k.rackName, k.qty])]),
      ]),
      [
        [
          mainGodown,
          400,
          [
            [
              "Room A",
              380,
              [
                ["A-1", 30],
                ["A-2", 350],
              ],
            ],
            ["Room B", 20, [["B-1", 20]]],
          ],
        ],
      ],
    );
    assert.equal(await stockAt(twoMakeLine, rackA1, kirloskar), 6);
    assert.equal(await stockAt(twoMakeLine, rackA1, jindal), 0);
  });

  it("offers the order's makes of a line, else its head's, and the line's details", async () => {
    const twoMakes = (await asAdmin(`${D}/make-options`, { orderProductId: twoMakeLine })).json.data;
    assert.deepEqual(twoMakes.orderMakes.map((make: { id: string }) => make.id).sort(), [kirloskar, jindal].sort());
    const elbow = (await asAdmin(`${D}/make-options`, { orderProductId: partlyDeliveredLine })).json.data;
    assert.deepEqual(elbow.orderMakes, []);
    assert.deepEqual(elbow.headMakes, [{ id: supreme, name: "Supreme" }]);

    const details = (await asAdmin("/api/v1/orders/product-details", { orderProductId: partlyDeliveredLine })).json.data;
    assert.equal(details.productHead, "PVC Fittings");
    assert.deepEqual(details.make, []);
    assert.equal((await asAdmin(`${D}/make-options`, { orderProductId: coastalOrder })).status, 404);
  });

  it("keeps a rack that holds stock from being deleted", async () => {
    const refused = await asAdmin("/api/v1/records/warehouse/rack/delete", { _id: rackA2 });
    assert.equal(refused.status, 409);
    assert.deepEqual(refused.json.data.breakdown.buckets, [{ sourceKey: "StockMovement", total: 5 }]);
  });
});

describe("raising delivery and return entries", () => {
  it("refuses what the form only hides", async () => {
    const storekeeper = await signedInAs("storekeeper");
    const asStorekeeper = (path: string, body: unknown) => standIn.fx.post(path, body, storekeeper);
    const mspLine = (rackId: string, roomId: string): Line => ({
      productId: "65a1c0de0000000000006a11",
      quantity: 1,
      ...at(rackId, roomId),
      makeId: tataSteel,
    });
    const cases: Array<[string, () => ReturnType<typeof asAdmin>, number, RegExp]> = [
      ["no right to raise deliveries", () => asSales(`${D}/generate`, delivery(coastalOrder, [teeLine(1)])), 403, /permission/],
      [
        "a rack outside the user's scope",
        () => asStorekeeper(`${D}/generate`, delivery(coastalOrder, [mspLine(rackB1, roomB)])),
        403,
        /may not move stock/,
      ],
      [
        "a rack of another room",
        () => asAdmin(`${D}/generate`, delivery(coastalOrder, [mspLine(rackB1, roomA)])),
        400,
        /rack must be in the chosen room/,
      ],
      [
        "a back-dated entry without the right",
        () => asStorekeeper(`${D}/generate`, delivery(coastalOrder, [mspLine(rackA1, roomA)], { deliveryDate: Date.now() - 2 * day })),
        403,
        /only record deliveries for today/,
      ],
      [
        "a date after today",
        () => asAdmin(`${D}/generate`, delivery(coastalOrder, [teeLine(1)], { deliveryDate: Date.now() + 2 * day })),
        400,
        /after today/,
      ],
      [
        "6 of 5 over two rows",
        () =>
          asAdmin(
            `${D}/generate`,
            delivery(
              twoMakeOrder,
              [3, 3].map((quantity) => ({ productId: twoMakeLine, quantity, ...at(rackA1), makeId: kirloskar })),
            ),
          ),
        400,
        /CP-1HP-MONO: total across rows is 6, but only 5 remaining\./,
      ],
      [
        "a line with makes and none chosen",
        () => asAdmin(`${D}/generate`, delivery(twoMakeOrder, [{ productId: twoMakeLine, quantity: 1, ...at(rackA1) }])),
        400,
        /select a make/,
      ],
      [
        "a make the line does not offer",
        () => asAdmin(`${D}/generate`, delivery(twoMakeOrder, [{ productId: twoMakeLine, quantity: 1, ...at(rackA1), makeId: supreme }])),
        400,
        /select a make/,
      ],
      ["a line of another order", () => asAdmin(`${D}/generate`, delivery(twoMakeOrder, [teeLine(1)])), 400, /not a line of this order/],
      [
        "a blank invoice number",
        () => asAdmin(`${D}/generate`, delivery(coastalOrder, [teeLine(1)], { invoiceNumber: "  " })),
        400,
        /Transport name and invoice number/,
      ],
      [
        "a return of more than was delivered",
        () =>
          asAdmin(
            `${D}/generate-return`,
            delivery(partlyDeliveredOrder, [{ productId: partlyDeliveredLine, quantity: 4, ...at(rackA3), makeId: supreme }]),
          ),
        400,
        /total across rows is 4, but only 3 can be returned\./,
      ],
      [
        "the firm's attachment rule, for a delivery",
        () => asAdmin(`${D}/generate`, delivery(coastalOrder, [teeLine(1)])),
        400,
        /requires an attachment for delivery receipts\.$/,
      ],
      [
        "the firm's attachment rule, for a return",
        () =>
          asAdmin(
            `${D}/generate-return`,
            delivery(partlyDeliveredOrder, [{ productId: partlyDeliveredLine, quantity: 1, ...at(rackA3), makeId: supreme }]),
          ),
        400,
        /requires an attachment for returns\.$/,
      ],
    ];
    for (const [name, send, status, message] of cases) {
      const reply = await send();
      assert.equal(reply.status, status, `${name}: ${JSON.stringify(reply.json)}`);
      assert.match(reply.json.message, message, name);
    }
  });

  it("lets back-dating holders and administrators pick an earlier day", async () => {
    await withoutAttachmentRule();
    const reply = await asAdmin(`${D}/generate`, delivery(coastalOrder, [teeLine(1)], { deliveryDate: Date.now() - 3 * day }));
    assert.equal(reply.status, 200, JSON.stringify(reply.json));
  });

  it("stores a delivery with its files typed by their bytes, lets only its own files be read, and approval moves stock and the delivered figure", async () => {
    const sent = await sendEntry("generate", delivery(coastalOrder, [teeLine(2)]), [["proof.txt", pdfBytes]]);
    assert.equal(sent.status, 200, JSON.stringify(sent.json));
    const deliveryId = sent.json.data._id;
    const stored = standIn.fx.service.context.store.get("DeliveryEntry", deliveryId)!;
    assert.equal(stored.status, "pending");
    assert.equal(stored.transportName, "Blue Dart");
    const [fileId] = stored.attachments as string[];

    const file = await fetchFile(`${standIn.fx.url}${D}/attachment/download`, standIn.admin, { deliveryId, fileId, download: false });
    assert.equal(file.status, 200);
    assert.equal(file.type, "application/pdf");
    // A stored file of the firm that is neither this entry's nor its order's PO document.
    const foreign = await asAdmin(`${D}/attachment/download`, { deliveryId, fileId: "65a1c0de0000000000006f01" });
    assert.equal(foreign.status, 404);

    assert.equal(await stockAt(coastalTeeLine, rackA2), 540);
    assert.equal((await asSales(`${D}/approve`, { deliveryId })).status, 403);
    const approved = await asAdmin(`${D}/approve`, { deliveryId });
    assert.equal(approved.status, 200, JSON.stringify(approved.json));
    assert.equal(await stockAt(coastalTeeLine, rackA2), 538);
    assert.equal(await deliveredOf(coastalOrder, coastalTeeLine), 2);
    assert.equal((await asAdmin(`${D}/approve`, { deliveryId })).status, 409);
  });

  it("refuses an approval taking more than the rack holds, and moves nothing", async () => {
    await withoutAttachmentRule();
    const sent = await asAdmin(
      `${D}/generate`,
      delivery(partlyDeliveredOrder, [{ productId: partlyDeliveredSecondLine, quantity: 9, ...at(rackA3), makeId: supreme }]),
    );
    assert.equal(sent.status, 200, JSON.stringify(sent.json));
    const refused = await asAdmin(`${D}/approve`, { deliveryId: sent.json.data._id });
    assert.equal(refused.status, 409);
    assert.match(refused.json.message, /only 8 in stock at A-3, this delivery takes 9/);
    assert.equal(await stockAt(partlyDeliveredSecondLine, rackA3), 8);
    assert.equal(await deliveredOf(partlyDeliveredOrder, partlyDeliveredSecondLine), 0);
  });

  it("refuses an approval past the ordered quantity with the overages, approves returns back into the rack, and rejects", async () => {
    await withoutAttachmentRule();
    const line = (quantity: number) => [{ productId: partlyDeliveredLine, quantity, ...at(rackA3), makeId: supreme }];
    const first = (await asAdmin(`${D}/generate`, delivery(partlyDeliveredOrder, line(2)))).json.data._id;
    const second = (await asAdmin(`${D}/generate`, delivery(partlyDeliveredOrder, line(2)))).json.data._id;
    assert.equal((await asAdmin(`${D}/approve`, { deliveryId: first })).status, 200);
    const over = await asAdmin(`${D}/approve`, { deliveryId: second });
    assert.equal(over.status, 409);
    assert.deepEqual(over.json.data.overages, [
      { productId: partlyDeliveredLine, productName: "PVC-ELB-90-1IN", ordered: 5, alreadyDelivered: 5, thisDelivery: 2 },
    ]);

    const returned = (await asAdmin(`${D}/generate-return`, delivery(partlyDeliveredOrder, line(1)))).json.data._id;
    assert.equal((await asAdmin(`${D}/approve`, { deliveryId: returned })).status, 400);
    assert.equal((await asAdmin(`${D}/approve-return`, { deliveryId: returned })).status, 200);
    assert.equal(await stockAt(partlyDeliveredLine, rackA3), 7);
    assert.equal(await deliveredOf(partlyDeliveredOrder, partlyDeliveredLine), 4);

    assert.equal((await asSales(`${D}/reject`, { deliveryId: second })).status, 403);
    assert.equal((await asAdmin(`${D}/reject`, { deliveryId: second })).status, 200);
    assert.equal((await asAdmin(`${D}/approve`, { deliveryId: second })).status, 409);
  });
});

describe("one delivered figure for the pages, the gates and the checks", () => {
  const W = "/api/v1/records/warehouse";
  const approveReturn = async (orderId: string, products: Line[]) => {
    const raised = await asAdmin(`${D}/generate-return`, delivery(orderId, products));
    assert.equal(raised.status, 200, JSON.stringify(raised.json));
    return asAdmin(`${D}/approve-return`, { deliveryId: raised.json.data._id });
  };
  /** The line's delivered figure and the order's state as the orders list (and, with `isDelivered` false, the desk) shows them. */
  const listed = async (orderId: string, lineId: string, filters: Record<string, unknown>) => {
    const rows = (await asAdmin("/api/v1/orders/view", { index: { start: 0, end: 100 }, filters })).json.data;
    const row = rows.find((candidate: { _id: string }) => candidate._id === orderId);
    return row && { delivered: row.deliveryData.find((line: { _id: string }) => line._id === lineId).deliveredQty, isDelivered: row.isDelivered };
  };

  it("takes a return off an order stored as all delivered: 79 of 80 on the page, the list and the desk, 2 more refused, deletion refused", async () => {
    await withoutAttachmentRule();
    const aaravLine = (quantity: number): Line => ({ productId: aaravLastLine, quantity, ...at(rackA1), makeId: tataSteel });
    assert.deepEqual(await listed(aaravLastOrder, aaravLastLine, { customerId: aarav }), { delivered: 80, isDelivered: true });
    assert.equal((await approveReturn(aaravLastOrder, [aaravLine(1)])).status, 200);

    assert.equal(await deliveredOf(aaravLastOrder, aaravLastLine), 79);
    assert.equal((await asAdmin("/api/v1/orders/view-one", { orderId: aaravLastOrder })).json.data.isDelivered, false);
    assert.deepEqual(await listed(aaravLastOrder, aaravLastLine, { customerId: aarav }), { delivered: 79, isDelivered: false });
    assert.deepEqual(await listed(aaravLastOrder, aaravLastLine, { isDelivered: false }), { delivered: 79, isDelivered: false });
    const more = await asAdmin(`${D}/generate`, delivery(aaravLastOrder, [aaravLine(2)]));
    assert.equal(more.status, 400);
    assert.match(more.json.message, /total across rows is 2, but only 1 remaining\./);
    assert.equal((await asAdmin("/api/v1/orders/soft-delete", { orderId: aaravLastOrder })).status, 409);

    // Two entries of the last unit, each within the remainder when raised, approved at once: one goes out.
    const raised = await Promise.all([1, 2].map(() => asAdmin(`${D}/generate`, delivery(aaravLastOrder, [aaravLine(1)]))));
    const approvals = await Promise.all(raised.map((reply) => asAdmin(`${D}/approve`, { deliveryId: reply.json.data._id })));
    assert.deepEqual(approvals.map((reply) => reply.status).sort(), [200, 409]);
    assert.deepEqual(await listed(aaravLastOrder, aaravLastLine, { customerId: aarav }), { delivered: 80, isDelivered: true });
  });

  it("lets an order go once every delivered unit came back, and keeps one whose stored units are still with the customer", async () => {
    await withoutAttachmentRule();
    assert.equal(
      (await approveReturn(partlyDeliveredOrder, [{ productId: partlyDeliveredLine, quantity: 3, ...at(rackA3), makeId: supreme }])).status,
      200,
    );
    assert.equal((await asAdmin("/api/v1/orders/soft-delete", { orderId: partlyDeliveredOrder })).status, 200);
    // An order deleted before its stored 80 came back is not purged.
    standIn.fx.service.context.store.update("Order", aaravLastOrder, { deleted: true, deletedAt: new Date().toISOString(), deletedBy: adminUser });
    const purge = await asAdmin("/api/v1/orders/permanent-delete", { orderId: aaravLastOrder });
    assert.equal(purge.status, 409);
  });

  it("approves the seeded pending delivery by its order line, and its receipt counts the stored figure with it", async () => {
    const approved = await asAdmin(`${D}/approve`, { deliveryId: coastalPendingDelivery });
    assert.equal(approved.status, 200, JSON.stringify(approved.json));
    assert.equal(await deliveredOf(coastalOrder, "65a1c0de0000000000006a11"), 30);
    const receipts = (await asAdmin(`${D}/send-receipt/list`, { page: 1, limit: 20 })).json.data.docs;
    const [line] = receipts.find((row: { _id: string }) => row._id === coastalPendingDelivery).products;
    assert.deepEqual([line.thisReceiptQty, line.cumulativeDeliveredQty, line.totalQty, line.pendingQty], [5, 30, 40, 10]);
  });

  it("keeps a rack that a pending return names, and refuses the approval once the rack has moved or gone by another path", async () => {
    await withoutAttachmentRule();
    const rackK = (await asAdmin(`${W}/rack/add`, { name: "K", parentRoom: roomA })).json.data._id;
    const raised = await asAdmin(
      `${D}/generate-return`,
      delivery(partlyDeliveredOrder, [{ productId: partlyDeliveredLine, quantity: 1, ...at(rackK), makeId: supreme }]),
    );
    const deliveryId = raised.json.data._id;
    const refused = await asAdmin(`${W}/rack/delete`, { _id: rackK });
    assert.equal(refused.status, 409);
    assert.deepEqual(refused.json.data.breakdown.buckets, [{ sourceKey: "DeliveryEntry", total: 1 }]);
    assert.equal((await asAdmin(`${W}/rack/update`, { _id: rackK, name: "K", parentRoom: roomB })).status, 409);

    const store = standIn.fx.service.context.store;
    const byAnotherPath: Array<[string, () => void]> = [
      ["moved to another room", () => store.update("Rack", rackK, { parentRoom: roomB })],
      ["removed", () => store.remove("Rack", rackK)],
    ];
    for (const [name, change] of byAnotherPath) {
      change();
      const approval = await asAdmin(`${D}/approve-return`, { deliveryId });
      assert.equal(approval.status, 409, name);
      assert.match(approval.json.message, /no longer exists or has moved/, name);
    }
    assert.equal(await deliveredOf(partlyDeliveredOrder, partlyDeliveredLine), 3);
  });
});
