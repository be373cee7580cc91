import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { startFixture, type Fixture } from "./support/service-fixture.ts";

const DECCAN = "65a1c0de0000000000000011";
const MS_PIPES = "65a1c0de000000000000000b";
const PUMPS = "65a1c0de000000000000000d";

let fx: Fixture;
let auth: Record<string, string>;

before(async () => {
  fx = await startFixture();
  auth = { sessiontoken: (await fx.session("admin")).token };
});
after(() => fx.close());

const names = (reply: { json: any }) => reply.json.data.map((record: { name: string }) => record.name);

describe("lookups of what a supplier deals in", () => {
  it("lists and searches only the supplier's product heads", async () => {
    const view = await fx.post(
      "/api/v1/records/product-head/view-by-supplier",
      { type: "index", index: { start: 0, end: 20 }, supplierId: DECCAN, neededFields: "name _id" },
      auth,
    );
    assert.equal(view.status, 200);
    assert.deepEqual(names(view), ["MS Pipes"]);
    assert.deepEqual(Object.keys(view.json.data[0]).sort(), ["_id", "name"]);
    const search = await fx.post(
      "/api/v1/records/product-head/search-by-supplier",
      { query: "pumps", supplierId: DECCAN, limit: 20, start: 0 },
      auth,
    );
    assert.deepEqual(search.json.data, []);
  });

  it("narrows the supplier's makes to those with codes of a head, matching the query literally", async () => {
    const all = await fx.post("/api/v1/records/make/view-by-supplier", { type: "index", index: { start: 0, end: 20 }, supplierId: DECCAN }, auth);
    assert.deepEqual(names(all), ["Tata Steel", "Jindal"]);
    const ofPipes = await fx.post("/api/v1/records/make/search-by-supplier", { query: "tata", supplierId: DECCAN, productHead: MS_PIPES }, auth);
    assert.deepEqual(names(ofPipes), ["Tata Steel"]);
    const ofPumps = await fx.post(
      "/api/v1/records/make/view-by-supplier",
      { type: "index", index: { start: 0, end: 20 }, supplierId: DECCAN, productHead: PUMPS },
      auth,
    );
    assert.deepEqual(names(ofPumps), []);
    const pattern = await fx.post("/api/v1/records/make/search-by-supplier", { query: ".*", supplierId: DECCAN }, auth);
    assert.deepEqual(pattern.json.data, []);
  });

  it("refuses a malformed supplier id and answers an unknown supplier with nothing", async () => {
    const bad = await fx.post("/api/v1/records/make/search-by-supplier", { query: "a", supplierId: "../x" }, auth);
    assert.equal(bad.status, 400);
    assert.equal(bad.json.code, "INVALID_ID");
    const unknown = await fx.post("/api/v1/records/make/search-by-supplier", { query: "a", supplierId: "65a1c0de00000000000000ff" }, auth);
    assert.deepEqual(unknown.json.data, []);
  });

  it("serves enquiry folders through the shared read contract", async () => {
    const reply = await fx.post("/api/v1/records/enquiry-folder/view", { type: "index", index: { start: 0, end: 20 } }, auth);
    assert.equal(reply.status, 200);
    assert.ok(Array.isArray(reply.json.data));
  });

  it("pages through the firm's contact persons by name, whatever their customer", async () => {
    const byName = (value: unknown, end = 20) =>
      fx.post(
        "/api/v1/records/contact-person/view",
        { type: "name", value, index: { start: 0, end }, neededFields: "salutation firstName lastName _id" },
        auth,
      );
    const firstNames = (reply: { json: any }) => reply.json.data.map((person: { firstName: string }) => person.firstName);
    assert.deepEqual(firstNames(await byName("Nair")), ["Priya"]);
    assert.deepEqual(firstNames(await byName("bharatinfra")), ["Priya", "Rohan"]);
    assert.deepEqual(firstNames(await byName("bharatinfra", 1)), ["Priya"]);
    assert.deepEqual(firstNames(await byName(".*")), []);
    assert.equal((await byName(undefined)).status, 400);
  });
});
