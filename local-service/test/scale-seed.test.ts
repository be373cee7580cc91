import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { configFromEnvironment, defaultConfig } from "../src/config.ts";
import { prepareSeed, type PreparedSeed } from "../src/store/seed-loader.ts";
import { generateScaleFirm, scaleSizes, type ScaleSizes } from "../src/store/scale-seed/scale-firm.ts";
import { startFixture, type Fixture } from "./support/service-fixture.ts";

const smallSizes: ScaleSizes = {
  customers: 40,
  suppliers: 20,
  heads: 10,
  codesPerHead: 5,
  racks: 12,
  enquiries: 200,
  orders: 100,
  rfqs: 60,
  purchaseOrders: 100,
  movements: 1500,
};

const generatedOf = (seed: PreparedSeed, kind: string) =>
  seed.entries.filter((entry) => entry.kind === kind && entry.record._id?.startsWith("5ca1ed"));
const counterOf = (seed: PreparedSeed, name: string) =>
  seed.entries.find((entry) => entry.kind === "DocumentCounter" && entry.record.name === name)?.record.value;
const numbers = (values: unknown[]) => values.filter((value): value is number => typeof value === "number");

describe("scale seed generator", () => {
  let demo: PreparedSeed;
  before(async () => {
    demo = await prepareSeed(defaultConfig.seedFile);
  });

  it("makes the same records from the same seed number and others from another", () => {
    const first = generateScaleFirm(demo, 1, smallSizes);
    assert.deepEqual(generateScaleFirm(demo, 1, smallSizes).entries, first.entries);
    assert.notDeepEqual(generateScaleFirm(demo, 2, smallSizes).entries, first.entries);
  });

  it("adds each kind in its size to the whole demo seed and moves the counters past the numbers it issued", () => {
    const scale = generateScaleFirm(demo, 1, smallSizes);
    assert.deepEqual(
      scale.entries.slice(0, demo.entries.length).map((entry) => entry.record._id),
      demo.entries.map((entry) => entry.record._id),
    );
    const expected: Array<[string, number]> = [
      ["Customer", smallSizes.customers],
      ["Supplier", smallSizes.suppliers],
      ["ProductHead", smallSizes.heads],
      ["ProductCode", smallSizes.heads * smallSizes.codesPerHead],
      ["Rack", smallSizes.racks],
      ["Enquiry", smallSizes.enquiries],
      ["Order", smallSizes.orders],
      ["SourcingEvent", smallSizes.rfqs],
      ["PurchaseOrder", smallSizes.purchaseOrders],
      ["StockMovement", smallSizes.movements],
    ];
    for (const [kind, count] of expected) assert.equal(generatedOf(scale, kind).length, count, kind);
    for (const kind of ["ContactPerson", "SupplierContactPerson", "VendorInvitation", "DeliveryEntry", "StockArrival", "PurchaseOrderQueue"]) {
      assert.ok(generatedOf(scale, kind).length > 0, `${kind} generated`);
    }
    const statuses = new Set(generatedOf(scale, "Enquiry").map((entry) => entry.record.currentStatus));
    assert.deepEqual([...statuses].sort(), ["lost", "pending", "poArrived", "regret", "submitted"]);

    const quotationBases = numbers(generatedOf(scale, "Enquiry").map((entry) => (entry.record.quotationNo as { base?: number } | undefined)?.base));
    const rfqBases = numbers(generatedOf(scale, "SourcingEvent").map((entry) => (entry.record.rfqNo as { base: number }).base));
    const poBases = numbers(generatedOf(scale, "PurchaseOrder").map((entry) => (entry.record.poNumberData as { base?: number }).base));
    assert.equal(counterOf(scale, "quotation"), Math.max(...quotationBases));
    assert.ok(Math.min(...quotationBases) > Number(counterOf(demo, "quotation")), "generated quotations follow the demo's");
    assert.equal(counterOf(scale, "rfq"), Math.max(...rfqBases));
    assert.equal(counterOf(scale, "purchaseOrder"), Math.max(...poBases));
    assert.equal(new Set(scale.entries.map((entry) => entry.record._id)).size, scale.entries.length, "ids are unique");
  });

  it("is chosen by VORNHAL_SEED and VORNHAL_SEED_NUMBER, and refuses other values", () => {
    assert.deepEqual(
      [configFromEnvironment({}, []), configFromEnvironment({ VORNHAL_SEED: "scale", VORNHAL_SEED_NUMBER: "7" }, [])].map(({ seed, seedNumber }) => ({
        seed,
        seedNumber,
      })),
      [
        { seed: "demo", seedNumber: 1 },
        { seed: "scale", seedNumber: 7 },
      ],
    );
    for (const env of [{ VORNHAL_SEED: "big" }, { VORNHAL_SEED_NUMBER: "-1" }, { VORNHAL_SEED_NUMBER: "1.5" }]) {
      assert.throws(() => configFromEnvironment(env, []), /VORNHAL_SEED/);
    }
  });
});

describe("lists on the scale firm", () => {
  let fx: Fixture;
  let headers: { sessiontoken: string };
  before(async () => {
    fx = await startFixture({ seed: "scale", seedNumber: 1 });
    headers = { sessiontoken: (await fx.session("admin")).token };
  });
  after(() => fx.close());

  it("answers the first page of every list within its contract", async () => {
    const generated = (kind: string) =>
      fx.service.seed.entries.find((entry) => entry.kind === kind && entry.record._id?.startsWith("5ca1ed"))!.record._id!;
    const [customerId, codeId, headId] = [generated("Customer"), generated("ProductCode"), generated("ProductHead")];
    const yearStart = String(Date.UTC(2025, 3, 1));
    const yearEnd = String(Date.UTC(2026, 2, 31, 23, 59, 59, 999));
    const bankPage = {
      type: "index",
      index: { start: 0, end: 20 },
      neededFields: "-products.description -commisionList -updatedAt -createdAt",
      sort: "asc",
      sortBy: "dateOfEnquiry",
      populate: ["contactPerson", "customer", "productCode"],
    };
    const lists: Array<[path: string, body: object]> = [
      ["/api/v1/records/enquiry/view", bankPage],
      ["/api/v1/records/enquiry/view", { ...bankPage, filters: { customerId, startEnquiryDate: yearStart, endEnquiryDate: yearEnd } }],
      ["/api/v1/records/enquiry/get-count", { filters: { customerId, startEnquiryDate: yearStart, endEnquiryDate: yearEnd } }],
      ["/api/v1/orders/view", { index: { start: 0, end: 20 }, filters: {} }],
      ["/api/v1/orders/view-deleted", { page: 1, limit: 20 }],
      ["/api/v1/inventory/delivery/view-approvals", { page: 1, limit: 20, status: "pending" }],
      ["/api/v1/inventory/delivery/view-approvals", { page: 1, limit: 20, status: "approved", productCodeId: codeId }],
      ["/api/v1/inventory/delivery/deleted-logs", { page: 1, limit: 20 }],
      ["/api/v1/procurement/event/list", { page: 0, limit: 20 }],
      ["/api/v1/procurement/purchase-order/list", { page: 0, limit: 20, statuses: ["sent"] }],
      ["/api/v1/records/followup/list", { filters: {}, skip: 0, limit: 10 }],
      ["/api/v1/records/product-head/view", { type: "index", index: { start: 0, end: 20 } }],
      ["/api/v1/records/product-code/view", { type: "index", index: { start: 0, end: 20 }, headId }],
      ["/api/v1/records/customer/view", { type: "index", index: { start: 0, end: 20 } }],
      ["/api/v1/records/supplier/view", { type: "index", index: { start: 0, end: 20 } }],
      ["/api/v1/common/where-used", { target: "ProductCode", ids: [codeId] }],
    ];
    for (const [path, body] of lists) {
      const reply = await fx.post(path, body, headers);
      assert.equal(reply.status, 200, `${path}: ${JSON.stringify(reply.json).slice(0, 300)}`);
    }
    const count = await fx.post("/api/v1/records/enquiry/get-count", {}, headers);
    assert.ok(count.json.data.totalCount > scaleSizes.enquiries, "the bank counts the generated enquiries beside the demo's");
  });

  it("comes back the same after a reset", async () => {
    const firstPage = async () => {
      const { token } = await fx.session("admin");
      return (await fx.post("/api/v1/procurement/purchase-order/list", { page: 0, limit: 5 }, { sessiontoken: token })).json.data;
    };
    const before = await firstPage();
    await fx.post("/__test/reset");
    assert.deepEqual(await firstPage(), before);
  });
});
