import assert from "node:assert/strict";
import { after, before, beforeEach, describe, it } from "node:test";
import { startFixture, type Fixture } from "./support/service-fixture.ts";

const PIECE = "65a1c0de0000000000000003";
const TATA = "65a1c0de0000000000000007";

let fx: Fixture;
let admin: Record<string, string>;
let sales: Record<string, string>;

before(async () => {
  fx = await startFixture();
});
beforeEach(async () => {
  await fx.post("/__test/reset");
  admin = { sessiontoken: (await fx.session("admin")).token };
  sales = { sessiontoken: (await fx.session("sales")).token };
});
after(() => fx.close());

const unitNames = async () =>
  (await fx.post("/api/v1/records/product-unit/view", { type: "index", index: { start: 0, end: 9999 }, neededFields: "name shortform _id" }, admin)).json.data.map(
    (unit: { name: string; shortform: string }) => `${unit.name} (${unit.shortform})`,
  );

describe("product units", () => {
  it("adds and renames a unit with its texts trimmed", async () => {
    const added = await fx.post("/api/v1/records/product-unit/add", { name: "  Square metre ", shortform: " m2 " }, admin);
    assert.equal(added.status, 200);
    assert.ok((await unitNames()).includes("Square metre (m2)"));
    const updated = await fx.post("/api/v1/records/product-unit/update", { _id: added.json.data._id, name: "Sq. metre", shortform: "sqm" }, admin);
    assert.equal(updated.json.success, true);
    assert.ok((await unitNames()).includes("Sq. metre (sqm)"));
  });

  it("refuses blank texts, a name another unit has, and users who cannot keep products", async () => {
    const cases: Array<[string, string, unknown, Record<string, string>, number, RegExp]> = [
      ["blank name", "add", { name: "  ", shortform: "x" }, admin, 400, /Display name is required/],
      ["missing shortform", "add", { name: "Box" }, admin, 400, /Shortform is required/],
      ["same name, other case", "add", { name: "piece", shortform: "pc" }, admin, 409, /already exists/],
      ["rename onto another unit", "update", { _id: PIECE, name: "Metre", shortform: "m" }, admin, 409, /already exists/],
      ["unknown unit", "update", { _id: "65a1c0de00000000000000ff", name: "Box", shortform: "bx" }, admin, 404, /not found/],
      ["sales user", "add", { name: "Box", shortform: "bx" }, sales, 403, /permission/],
    ];
    for (const [label, action, body, who, status, message] of cases) {
      const reply = await fx.post(`/api/v1/records/product-unit/${action}`, body, who);
      assert.equal(reply.status, status, label);
      assert.match(reply.json.message, message, label);
    }
    // Keeping its own name is not a clash.
    const same = await fx.post("/api/v1/records/product-unit/update", { _id: PIECE, name: "Piece", shortform: "nos" }, admin);
    assert.equal(same.status, 200);
  });

  it("keeps a unit a product head still uses when it is deleted", async () => {
    const reply = await fx.post("/api/v1/records/product-unit/delete", { unitId: PIECE }, admin);
    assert.equal(reply.status, 409);
    assert.ok((await unitNames()).some((name: string) => name.startsWith("Piece")));
  });
});

describe("makes", () => {
  it("adds a make and renames it in place", async () => {
    const added = await fx.post("/api/v1/records/make/add", { name: " Havells " }, admin);
    assert.equal(added.status, 200);
    const renamed = await fx.post("/api/v1/records/make/update", { _id: TATA, name: "Tata Steel Ltd" }, admin);
    assert.equal(renamed.json.message, "Manufacturer updated");
    const found = await fx.post("/api/v1/records/make/search", { query: "havells", neededFields: "name", limit: 30 }, admin);
    assert.deepEqual(found.json.data.map((make: { name: string }) => make.name), ["Havells"]);
    const byId = await fx.post("/api/v1/records/make/view", { type: "id", value: TATA, neededFields: "name" }, admin);
    assert.equal(byId.json.data.name, "Tata Steel Ltd");
  });

  it("refuses a blank name and users without product or supplier rights", async () => {
    assert.equal((await fx.post("/api/v1/records/make/add", { name: "   " }, admin)).status, 400);
    assert.equal((await fx.post("/api/v1/records/make/update", { _id: TATA, name: "X" }, sales)).status, 403);
  });
});
