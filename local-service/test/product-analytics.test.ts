import assert from "node:assert/strict";
import { describe, it } from "node:test";
import {
  aarav,
  aaravContact,
  aaravLastOrder,
  coastalOrder,
  coastalPoAnnexure,
  coastalPoFile,
  customerPoFile,
  deccanInvitation,
  easternInvitation,
  msp25,
  msp50,
  msPipes,
  pendingEnquiry,
  pendingEnquiryLine,
  pumpCode,
  pumps,
  lostEnquiry,
} from "./support/seed-ids.ts";
import { fetchFile } from "./support/fetch-file.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin } = standIn;

const context = { customerId: aarav, contactPersonId: aaravContact, productHeadId: msPipes, productCodeId: msp25 };
const analytics = async (name: string, body: unknown = context) => {
  const reply = await asAdmin(`/api/v1/product-analytics/${name}`, body);
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  return reply.json.data;
};

describe("pricing analytics over the seed", () => {
  it("reads purchases, stock and the cheapest supplier of a code", async () => {
    const cost = await analytics("cost");
    // The seeded arrivals (350) with the opening stock (50), all in the ledger that the racks read.
    assert.equal(cost.currentStock, 400);
    assert.equal(cost.hasAssemblyCost, false);
    assert.deepEqual(
      cost.latest.map((row: { pricePerUnit: number }) => row.pricePerUnit),
      [396, 382],
    );
    assert.deepEqual(
      cost.topRates.map((row: { invoiceNo: string }) => row.invoiceNo),
      ["DST/INV/2391", "DST/INV/2207"],
    );
    assert.deepEqual(cost.cheapestSupplier, [
      { supplierId: cost.latest[0].supplierId, supplierName: "Deccan Steel Traders", minRate: 382, lastInvoiceDate: 1791000000000 },
    ]);
    assert.equal((await analytics("cost", { ...context, customerId: aarav, productHeadId: pumps, productCodeId: pumpCode })).hasAssemblyCost, true);
  });

  it("shows every purchase rate raised by the firm's purchase-price markup", async () => {
    assert.equal((await asAdmin("/api/v1/firms/misc-settings/update", { purchasePriceMarkupPercent: 10 })).status, 200);
    const cost = await analytics("cost");
    assert.deepEqual(
      cost.latest.map((row: { pricePerUnit: number }) => row.pricePerUnit),
      [435.6, 420.2],
    );
    assert.equal(cost.cheapestSupplier[0].minRate, 420.2);
    const overview = await analytics("head-codes-purchase", { productHeadId: msPipes, productCodeIds: [] });
    assert.deepEqual(overview.latestByCode.map((row: { pricePerUnit: number }) => row.pricePerUnit).sort(), [435.6, 704]);
  });

  it("splits the head's purchases per code in the overview and gives one code's details", async () => {
    const overview = await analytics("head-codes-purchase", { productHeadId: msPipes, productCodeIds: [] });
    assert.equal(overview.mode, "overview");
    assert.deepEqual(
      overview.topByCode.map((row: { codeName: string; pricePerUnit: number }) => [row.codeName, row.pricePerUnit]),
      [
        ["MSP-50NB-MEDIUM", 640],
        ["MSP-25NB-HEAVY", 396],
      ],
    );
    const details = await analytics("head-codes-purchase", { productHeadId: msPipes, productCodeIds: [msp50] });
    assert.equal(details.mode, "details");
    assert.deepEqual(
      details.details.map((code: { codeId: string; latest: unknown[] }) => [code.codeId, code.latest.length]),
      [[msp50, 1]],
    );
  });

  it("reads supplier quotes without the declining supplier, linked to their event and invitation", async () => {
    const received = await analytics("price-received");
    assert.equal(received.latest.length, 1);
    const [quote] = received.latest;
    assert.equal(quote.rate, 405);
    assert.equal(quote.make, "Tata Steel");
    assert.equal(quote.invitationId, deccanInvitation);
    assert.notEqual(quote.invitationId, easternInvitation);
    assert.equal((await analytics("head-codes-quotation", { productHeadId: msPipes, productCodeIds: [] })).latestByCode.length, 1);
  });

  it("separates this customer's orders from the others', and drops the code when none is named", async () => {
    const won = await analytics("won-customer");
    assert.deepEqual(
      won.ordersFromCustomer.map((row: { _id: string; poNumber: string }) => [row._id, row.poNumber]),
      [[aaravLastOrder, "AEW/PO/2026/118"]],
    );
    assert.ok(won.allQuotationsToCustomer.some((row: { source: string; _id: string }) => row.source === "enquiry" && row._id === pendingEnquiry));
    const others = await analytics("won-others");
    assert.deepEqual(
      others.allOrders.map((row: { _id: string; customerName: string; poDocumentIds: string[] }) => [row._id, row.customerName, row.poDocumentIds]),
      [[coastalOrder, "Coastal Agro Industries", [coastalPoFile, coastalPoAnnexure]]],
    );
    assert.deepEqual(others.stateAvg, [{ state: "Tamil Nadu", avgRate: 468.5, sampleCount: 1 }]);
    const { productCodeId: _dropped, ...wholeHead } = context;
    const headWide = await analytics("won-others", wholeHead);
    assert.equal(headWide.allOrders.length, 1);
  });

  it("reads lost and regretted enquiries and the monthly trend", async () => {
    const lost = await analytics("lost-customer", { ...context, productHeadId: pumps, productCodeId: pumpCode });
    assert.deepEqual(
      lost.lostToCustomer.map((row: { _id: string }) => row._id),
      [lostEnquiry],
    );
    const trends = await analytics("trends");
    assert.equal(trends.monthly.length, 12);
    assert.deepEqual(trends.topCustomers.map((row: { customerName: string }) => row.customerName).sort(), [
      "Aarav Engineering Works",
      "Coastal Agro Industries",
    ]);
  });

  it("refuses a code of another head and users who do not price enquiries", async () => {
    assert.equal((await asAdmin("/api/v1/product-analytics/cost", { ...context, productHeadId: pumps })).status, 400);
    const guest = await standIn.fx.session("newhire");
    assert.equal((await standIn.fx.post("/api/v1/product-analytics/cost", context, { sessiontoken: guest.token })).status, 403);
  });
});

describe("assembly cost and supplier comparison", () => {
  it("unfolds the bill of materials and marks the component that leads back to the product", async () => {
    const reply = await asAdmin("/api/v1/inventory/assembly-cost/compute-cost", { productCodeRef: pumpCode });
    assert.equal(reply.status, 200);
    const { tree, availableMakes } = reply.json.data;
    assert.deepEqual(
      availableMakes.map((make: { name: string }) => make.name),
      ["Kirloskar"],
    );
    const branch = tree.find((node: { productCodeRef: string }) => node.productCodeRef === msp50);
    assert.equal(branch.type, "branch");
    assert.deepEqual(
      branch.children.map((node: { productCodeRef: string; isCycleLeaf: boolean }) => [node.productCodeRef, node.isCycleLeaf]),
      [[pumpCode, true]],
    );
    assert.deepEqual(tree[0].directPrice, { highest: 382, latest: 382, lowest: 382 });
  });

  it("compares the quoting and the declining supplier of an enquiry line", async () => {
    const reply = await asAdmin("/api/v1/procurement/enquiry-thread/supplier-comparison", {
      sourceEnquiryId: pendingEnquiry,
      sourceEnquiryProductOid: pendingEnquiryLine,
      idOfProductCode: msp25,
    });
    const [product] = reply.json.data.products;
    assert.equal(product.productCodeName, "MSP-25NB-HEAVY");
    assert.deepEqual(
      product.suppliers.map((s: { status: string; totalInclTax: number | null }) => [s.status, s.totalInclTax]),
      [
        ["quoted", 56_201.04],
        ["no-bid", null],
      ],
    );
  });
});

describe("order quick view", () => {
  it("serves the order with its parties filled in and only its own PO documents", async () => {
    const order = (await asAdmin("/api/v1/orders/view-one", { orderId: coastalOrder })).json.data;
    assert.equal(order.idOfCustomer.customerName, "Coastal Agro Industries");
    assert.equal(order.products[0].unit.shortform, "m");
    assert.equal(order.products[0].make.length, 1);
    assert.ok(order.products[0].make[0].name, "the line's make comes with its name");
    assert.equal(order.po.poDocumentsCount, 2);
    assert.deepEqual(
      [order.hasUniversalNote, order.enquiryId, order.originalEnquiryId, order.acknowledgmentSent, order.additionalCharges, order.attachmentsCount],
      [true, null, null, null, [], 0],
    );
    const docs = (await asAdmin("/api/v1/orders/po-docs/info", { orderId: coastalOrder })).json.data.docs;
    assert.deepEqual(
      docs.map((doc: { filename: string }) => doc.filename),
      ["CAI-PO-0042.pdf", "CAI-PO-0042-annexure.pdf"],
    );
    const stream = (body: unknown) => fetchFile(`${standIn.fx.url}/api/v1/orders/po-docs/stream`, standIn.admin, body);
    const own = await stream({ orderId: coastalOrder, fileId: coastalPoFile });
    assert.equal(own.type, "application/pdf");
    assert.match(own.text, /^%PDF-/);
    for (const [orderId, fileId] of [
      [coastalOrder, customerPoFile],
      [aaravLastOrder, coastalPoFile],
    ]) {
      assert.equal((await stream({ orderId, fileId })).status, 404, `${orderId} ${fileId}`);
    }
  });
});
