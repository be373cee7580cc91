import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { aarav, coastal, deccan, kirloskar, metre, msPipes, set, tataSteel } from "./support/seed-ids.ts";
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

  it("counts but never lists rows of a kind the reader may not read", async () => {
    const { token } = await standIn.fx.session("clerk"); // reads customers, nothing else
    const asClerk = (path: string, body: object) => standIn.fx.post(path, body, { sessiontoken: token });
    const cases: Array<[target: string, id: string, sourceKey: string, leaked: string]> = [
      ["Customer", aarav, "ContactPerson", "email"],
      ["Make", tataSteel, "Supplier", "name"],
    ];
    for (const [target, id, sourceKey, leaked] of cases) {
      const asAdminSees = await asAdmin("/api/v1/common/where-used-details", { target, id, sourceKey, limit: 5, offset: 0 });
      assert.ok(asAdminSees.json.data.rows[0][leaked], `${sourceKey} rows carry ${leaked} for a reader with the right`);
      const reply = await asClerk("/api/v1/common/where-used-details", { target, id, sourceKey, limit: 5, offset: 0 });
      assert.equal(reply.status, 200, sourceKey);
      assert.deepEqual(reply.json.data.rows, [], sourceKey);
      assert.equal(reply.json.data.total, 1, sourceKey);
      assert.equal(reply.json.data.restricted, true, sourceKey);
    }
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
        assert.ok(
          reply.json.data.breakdown.buckets.some((bucket: { total: number }) => bucket.total > 0),
          path,
        );
      }
    }
    const customer = await asAdmin("/api/v1/common/where-used", { target: "Customer", ids: [aarav] });
    assert.equal(customer.json.data.buckets[0].total, 1);
    const stillThere = await asAdmin("/api/v1/records/make/view", { type: "id", value: tataSteel });
    assert.equal(stillThere.json.data.name, "Tata Steel");
  });

  it("deletes a make with allowCascade but leaves the references, which still read its name marked deleted", async () => {
    const blocked = await asAdmin("/api/v1/records/product-unit/delete", { unitId: metre, allowCascade: true });
    assert.equal(blocked.status, 409);

    const cascaded = await asAdmin("/api/v1/records/make/delete", { makeId: tataSteel, allowCascade: true });
    assert.equal(cascaded.status, 200);
    const head = await asAdmin("/api/v1/records/product-head/view", { type: "id", value: msPipes });
    assert.ok(head.json.data.allowedMakes.includes(tataSteel), "the head keeps its reference");
    const supplier = await asAdmin("/api/v1/records/supplier/view", { type: "id", value: deccan });
    assert.ok(supplier.json.data.makes.includes(tataSteel), "the supplier keeps its reference");
    const byId = await asAdmin("/api/v1/records/make/view", { type: "id", value: tataSteel });
    assert.deepEqual([byId.status, byId.json.data.name, byId.json.data.deleted], [200, "Tata Steel", true]);

    const listed = await asAdmin("/api/v1/records/make/view", { type: "index", index: { start: 0, end: 100 }, neededFields: "name" });
    assert.ok(!listed.json.data.some((make: { _id: string }) => make._id === tataSteel), "no longer offered");
    const found = await asAdmin("/api/v1/records/make/search", { query: "Tata", neededFields: "name" });
    assert.deepEqual(found.json.data, []);
    assert.equal((await asAdmin("/api/v1/records/make/delete", { makeId: tataSteel, allowCascade: true })).status, 404);
    assert.equal((await asAdmin("/api/v1/records/make/update", { _id: tataSteel, name: "Back" })).status, 404);
    // Its name is free for a new make.
    assert.equal((await asAdmin("/api/v1/records/make/add", { name: "tata steel" })).status, 200);
    // The head that still names it saves as it is.
    const saved = await asAdmin("/api/v1/records/product-head/update", { ...head.json.data, _id: msPipes });
    assert.equal(saved.status, 200);
  });

  it("deletes unreferenced records at once and checks the right to delete", async () => {
    assert.equal((await asAdmin("/api/v1/records/product-unit/delete", { unitId: set })).status, 409); // PVC Fittings allows "Set"
    assert.equal((await asAdmin("/api/v1/records/customer/delete", { customerId: coastal })).status, 200);
    assert.equal((await asAdmin("/api/v1/records/customer/delete", { customerId: coastal })).status, 404);
    const refused = await asSales("/api/v1/records/make/delete", { makeId: kirloskar });
    assert.equal(refused.status, 403);
  });
});
