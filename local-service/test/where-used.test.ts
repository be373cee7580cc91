import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { aarav, coastal, kirloskar, metre, msPipes, set, tataSteel } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

// Seed records: the make "Tata Steel" is allowed by the head "MS Pipes" and supplied by "Deccan Steel Traders".

const standIn = signedInService();
const { asAdmin, asSales } = standIn;

describe("where-used", () => {
  it("counts the references of a record by source and lists the first rows", async () => {
    const summary = await asAdmin("/api/v1/common/where-used", { target: "Make", ids: [tataSteel] });
    assert.equal(summary.status, 200);
    assert.deepEqual(summary.json.data.buckets, [
      { sourceKey: "ProductHead", total: 1 },
      { sourceKey: "Supplier", total: 1 },
    ]);
    const details = await asAdmin("/api/v1/common/where-used-details", {
      target: "Make",
      id: tataSteel,
      sourceKey: "Supplier",
      limit: 5,
      offset: 0,
    });
    assert.equal(details.json.data.total, 1);
    assert.equal(details.json.data.rows[0].name, "Deccan Steel Traders");
    assert.match(details.json.data.rows[0]._id, /^[0-9a-f]{24}$/);
  });

  it("refuses unknown targets, bad ids and users who may not read the target", async () => {
    assert.equal((await asAdmin("/api/v1/common/where-used", { target: "Nonsense", ids: [tataSteel] })).status, 400);
    assert.equal((await asAdmin("/api/v1/common/where-used", { target: "Make", ids: ["../etc"] })).status, 400);
    const refused = await asSales("/api/v1/common/where-used", { target: "Supplier", ids: [tataSteel] });
    assert.equal(refused.status, 403);
  });
});

describe("deletes of referenced master records", () => {
  it("answers 409 with the refusal codes and leaves the record in place", async () => {
    const cases: Array<[path: string, body: object, code: string, mode?: string]> = [
      ["/api/v1/records/make/delete", { makeId: tataSteel }, "HAS_REFERENCES", "informational"],
      ["/api/v1/records/product-unit/delete", { unitId: metre }, "HAS_REFERENCES", "block"],
      ["/api/v1/records/product-head/delete", { headId: msPipes }, "HAS_CHILD_CODES"],
      ["/api/v1/records/customer/delete", { customerId: aarav }, "CUSTOMER_HAS_CONTACT_PERSONS"],
    ];
    for (const [path, body, code, mode] of cases) {
      const reply = await asAdmin(path, body);
      assert.equal(reply.status, 409, path);
      assert.equal(reply.json.code, code, path);
      if (mode) {
        assert.equal(reply.json.data.mode, mode, path);
        assert.ok(reply.json.data.breakdown.buckets.some((bucket: { total: number }) => bucket.total > 0), path);
      }
    }
    const customer = await asAdmin("/api/v1/common/where-used", { target: "Customer", ids: [aarav] });
    assert.equal(customer.json.data.buckets[0].total, 1);
    const stillThere = await asAdmin("/api/v1/records/make/view", { type: "id", value: tataSteel });
    assert.equal(stillThere.json.data.name, "Tata Steel");
  });

  it("deletes with allowCascade where the refusal allows it, and takes the id out of the lists that named it", async () => {
    const blocked = await asAdmin("/api/v1/records/product-unit/delete", { unitId: metre, allowCascade: true });
    assert.equal(blocked.status, 409);

    const cascaded = await asAdmin("/api/v1/records/make/delete", { makeId: tataSteel, allowCascade: true });
    assert.equal(cascaded.status, 200);
    assert.equal((await asAdmin("/api/v1/records/make/view", { type: "id", value: tataSteel })).status, 404);
    const head = await asAdmin("/api/v1/records/product-head/view", { type: "id", value: msPipes });
    assert.ok(!head.json.data.allowedMakes.includes(tataSteel));
  });

  it("deletes unreferenced records at once and checks the right to delete", async () => {
    assert.equal((await asAdmin("/api/v1/records/product-unit/delete", { unitId: set })).status, 409); // PVC Fittings allows "Set"
    assert.equal((await asAdmin("/api/v1/records/customer/delete", { customerId: coastal })).status, 200);
    assert.equal((await asAdmin("/api/v1/records/customer/delete", { customerId: coastal })).status, 404);
    const refused = await asSales("/api/v1/records/make/delete", { makeId: kirloskar });
    assert.equal(refused.status, 403);
  });
});
