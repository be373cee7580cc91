import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { piece, tataSteel } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;

const unitNames = async () =>
  (
    await asAdmin("/api/v1/records/product-unit/view", { type: "index", index: { start: 0, end: 9999 }, neededFields: "name shortform _id" })
  ).json.data.map((unit: { name: string; shortform: string }) => `${unit.name} (${unit.shortform})`);

describe("product units", () => {
  it("adds and renames a unit with its texts trimmed", async () => {
    const added = await asAdmin("/api/v1/records/product-unit/add", { name: "  Square metre ", shortform: " m2 " });
    assert.equal(added.status, 200);
    assert.ok((await unitNames()).includes("Square metre (m2)"));
    const updated = await asAdmin("/api/v1/records/product-unit/update", { _id: added.json.data._id, name: "Sq. metre", shortform: "sqm" });
    assert.equal(updated.json.success, true);
    assert.ok((await unitNames()).includes("Sq. metre (sqm)"));
  });

  it("refuses blank texts, a name another unit has, and users who cannot keep products", async () => {
    const cases: Array<[string, string, unknown, Record<string, string>, number, RegExp]> = [
      ["blank name", "add", { name: "  ", shortform: "x" }, standIn.admin, 400, /Display name is required/],
      ["missing shortform", "add", { name: "Box" }, standIn.admin, 400, /Shortform is required/],
      ["same name, other case", "add", { name: "piece", shortform: "pc" }, standIn.admin, 409, /already exists/],
      ["rename onto another unit", "update", { _id: piece, name: "Metre", shortform: "m" }, standIn.admin, 409, /already exists/],
      ["unknown unit", "update", { _id: "65a1c0de00000000000000ff", name: "Box", shortform: "bx" }, standIn.admin, 404, /not found/],
      ["sales user", "add", { name: "Box", shortform: "bx" }, standIn.sales, 403, /permission/],
    ];
    for (const [label, action, body, who, status, message] of cases) {
      const reply = await standIn.fx.post(`/api/v1/records/product-unit/${action}`, body, who);
      assert.equal(reply.status, status, label);
      assert.match(reply.json.message, message, label);
    }
    // Keeping its own name is not a clash.
    const same = await asAdmin("/api/v1/records/product-unit/update", { _id: piece, name: "Piece", shortform: "nos" });
    assert.equal(same.status, 200);
  });

  it("keeps a unit a product head still uses when it is deleted", async () => {
    const reply = await asAdmin("/api/v1/records/product-unit/delete", { unitId: piece });
    assert.equal(reply.status, 409);
    assert.ok((await unitNames()).some((name: string) => name.startsWith("Piece")));
  });
});

describe("makes", () => {
  it("adds a make and renames it in place", async () => {
    const added = await asAdmin("/api/v1/records/make/add", { name: " Havells " });
    assert.equal(added.status, 200);
    const renamed = await asAdmin("/api/v1/records/make/update", { _id: tataSteel, name: "Tata Steel Ltd" });
    assert.equal(renamed.json.message, "Manufacturer updated");
    const found = await asAdmin("/api/v1/records/make/search", { query: "havells", neededFields: "name", limit: 30 });
    assert.deepEqual(
      found.json.data.map((make: { name: string }) => make.name),
      ["Havells"],
    );
    const byId = await asAdmin("/api/v1/records/make/view", { type: "id", value: tataSteel, neededFields: "name" });
    assert.equal(byId.json.data.name, "Tata Steel Ltd");
  });

  it("refuses a blank name and users without product or supplier rights", async () => {
    assert.equal((await asAdmin("/api/v1/records/make/add", { name: "   " })).status, 400);
    assert.equal((await asSales("/api/v1/records/make/update", { _id: tataSteel, name: "X" })).status, 403);
  });
});
