import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { jindal, kilogram, metre, msp25, msPipes, piece, pumps, pvcElbow, pvcFittings, set, supreme, tataSteel } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

// Seed: "MS Pipes" allows Metre and Kilogram, the makes Tata Steel and Jindal (both list its two codes),
// fixes HSN 7306 and tax 18; "PVC Fittings" allows Piece and Set, the make Supreme, and fixes nothing.

const standIn = signedInService();
const { asAdmin, asSales, view } = standIn;

const msPipesForm = {
  _id: msPipes,
  name: "MS Pipes",
  externalDisplayHead: "Mild Steel Pipes",
  allowedUnit: [metre, kilogram],
  allowedMakes: [tataSteel, jindal],
  defaultDescription: "<p>ERW mild steel pipe, IS 1239.</p>",
  defaultHSNcode: 7306,
  isHSNcodeSameForAllCodes: true,
  defaultTaxRate: 18,
  isTaxRateSameForAllCodes: true,
};
const updateHead = (patch: object) => asAdmin("/api/v1/records/product-head/update", { ...msPipesForm, ...patch });

describe("product heads", () => {
  it("adds a head and refuses bad forms and users without the right", async () => {
    const form = { ...msPipesForm, _id: undefined, name: "Valves", externalDisplayHead: "Valves", allowedMakes: [] };
    const added = await asAdmin("/api/v1/records/product-head/add", form);
    assert.equal(added.status, 200);
    assert.deepEqual((await view("product-head", added.json.data._id)).allowedUnit, [metre, kilogram]);

    const bad: Array<[object, string]> = [
      [{ allowedUnit: [] }, "At least one unit is required"],
      [{ name: "  " }, "Name is required"],
      [{ defaultHSNcode: -1 }, "HSN code is required"],
      [{ defaultTaxRate: 7 }, "Tax rate must be one of 0, 5, 12, 18 or 28"],
      [{ allowedUnit: ["65a1c0de00000000000000ff"] }, "One of the chosen units does not exist."],
    ];
    for (const [patch, message] of bad) {
      const reply = await asAdmin("/api/v1/records/product-head/add", { ...form, ...patch });
      assert.equal(reply.status, 400, message);
      assert.equal(reply.json.message, message);
    }
    const refused = await asSales("/api/v1/records/product-head/add", form);
    assert.equal(refused.status, 403);
  });

  it("blocks removing a unit its codes use, with the removed set and the breakdown, and saves nothing", async () => {
    const reply = await updateHead({ name: "Renamed", allowedUnit: [kilogram] });
    assert.equal(reply.status, 409);
    assert.equal(reply.json.code, "UNIT_IN_USE");
    assert.deepEqual(reply.json.data.removedSet, [metre]);
    assert.deepEqual(reply.json.data.breakdown.buckets, [
      { sourceKey: "ProductHead", total: 1 },
      { sourceKey: "ProductCode", total: 2 },
    ]);
    const again = await updateHead({ name: "Renamed", allowedUnit: [kilogram], allowCascade: true });
    assert.equal(again.json.code, "UNIT_IN_USE", "a cascade never overrides a unit in use");
    assert.equal((await view("product-head", msPipes)).name, "MS Pipes");

    const unused = await updateHead({ allowedUnit: [metre] });
    assert.equal(unused.status, 200, "a unit no code uses may go");
  });

  it("warns when a removed make is still used with the head's codes, and saves on the cascade resend", async () => {
    const reply = await updateHead({ allowedMakes: [tataSteel] });
    assert.equal(reply.status, 409);
    assert.equal(reply.json.code, "MEMBER_IN_USE");
    assert.deepEqual(reply.json.data.removedSet, [jindal]);
    assert.ok(
      reply.json.data.breakdown.buckets.some((bucket: { sourceKey: string; total: number }) => bucket.sourceKey === "Supplier" && bucket.total === 1),
    );
    assert.deepEqual((await view("product-head", msPipes)).allowedMakes, [tataSteel, jindal]);

    const confirmed = await updateHead({ allowedMakes: [tataSteel], allowCascade: true });
    assert.equal(confirmed.status, 200);
    assert.deepEqual((await view("product-head", msPipes)).allowedMakes, [tataSteel]);
  });

  it("names both risks when a cascade and a make in use meet, and saves nothing until the resend agrees to both", async () => {
    const reply = await updateHead({ defaultHSNcode: 7304, allowedMakes: [tataSteel] });
    assert.equal(reply.status, 400);
    assert.equal(reply.json.code, "CASCADE_REQUIRED");
    assert.equal(reply.json.data.hsn, true);
    assert.deepEqual(reply.json.data.removedSet, [jindal], "the make in use travels with the cascade question");
    assert.ok(
      reply.json.data.breakdown.buckets.some((bucket: { sourceKey: string; total: number }) => bucket.sourceKey === "Supplier" && bucket.total === 1),
    );
    const head = await view("product-head", msPipes);
    assert.deepEqual([head.defaultHSNcode, head.allowedMakes], [7306, [tataSteel, jindal]]);
    assert.equal((await view("product-code", msp25)).hsnCode, 7306);

    const agreed = await updateHead({ defaultHSNcode: 7304, allowedMakes: [tataSteel], allowCascade: true });
    assert.equal(agreed.status, 200);
    assert.deepEqual((await view("product-head", msPipes)).allowedMakes, [tataSteel]);
    assert.equal((await view("product-code", msp25)).hsnCode, 7304);
    await standIn.reset();
  });

  it("asks for a cascade before a fixed HSN or tax rate overrides its codes, then hands it down", async () => {
    const cases: Array<[patch: object, field: string, value: number]> = [
      [{ defaultHSNcode: 7304 }, "hsnCode", 7304],
      [{ defaultTaxRate: 12 }, "defaultTaxRate", 12],
    ];
    for (const [patch, field, value] of cases) {
      const reply = await updateHead(patch);
      assert.equal(reply.status, 400, field);
      assert.equal(reply.json.code, "CASCADE_REQUIRED", field);
      assert.equal((await view("product-code", msp25))[field], field === "hsnCode" ? 7306 : 18);
      assert.equal((await updateHead({ ...patch, allowCascade: true })).status, 200);
      assert.equal((await view("product-code", msp25))[field], value);
      await standIn.reset();
    }
    // Turning "same for all" on asks too when the codes differ; a head without codes never asks.
    await asAdmin("/api/v1/records/product-code/update", { ...(await view("product-code", pvcElbow)), _id: pvcElbow, hsnCode: 3918 });
    const pvc = await view("product-head", pvcFittings);
    const turnOn = await asAdmin("/api/v1/records/product-head/update", { ...pvc, isHSNcodeSameForAllCodes: true });
    assert.equal(turnOn.json.code, "CASCADE_REQUIRED");
    const added = await asAdmin("/api/v1/records/product-head/add", { ...msPipesForm, _id: undefined, name: "Empty" });
    assert.equal(
      (await asAdmin("/api/v1/records/product-head/update", { ...msPipesForm, _id: added.json.data._id, name: "Empty", defaultHSNcode: 1 })).status,
      200,
    );
  });
});

describe("product codes", () => {
  const codeForm = {
    name: "MSP-80NB",
    head: msPipes,
    allowedUnit: [metre],
    defaultDescription: "",
    hsnCode: 1,
    defaultTaxRate: 5,
    isHsnSameAlways: false,
    isTaxRateSameAlways: false,
  };

  it("keeps a code within its head: only its units, and its fixed HSN and tax rate", async () => {
    const added = await asAdmin("/api/v1/records/product-code/add", codeForm);
    assert.equal(added.status, 200);
    const stored = await view("product-code", added.json.data._id);
    assert.deepEqual([stored.hsnCode, stored.defaultTaxRate, stored.isHsnSameAlways, stored.isTaxRateSameAlways], [7306, 18, true, true]);

    const foreignUnit = await asAdmin("/api/v1/records/product-code/add", { ...codeForm, allowedUnit: [piece] });
    assert.equal(foreignUnit.status, 400);
    assert.equal(foreignUnit.json.code, "UNIT_NOT_ALLOWED");
    assert.equal((await asAdmin("/api/v1/records/product-code/add", { ...codeForm, allowedUnit: [] })).json.message, "At least one unit is required");
  });

  it("refuses moving a code by update to a head whose rules it breaks", async () => {
    const code = await view("product-code", msp25);
    const reply = await asAdmin("/api/v1/records/product-code/update", { ...code, head: pvcFittings });
    assert.equal(reply.status, 409);
    assert.equal(reply.json.code, "HEAD_REPARENT_BLOCKED");
    assert.deepEqual(reply.json.data.failedChecks, { allowedUnit: true, allowedMakes: [tataSteel, jindal], hsn: false, tax: false });
    assert.deepEqual(reply.json.data.breakdown.buckets, [{ sourceKey: "Make", total: 2 }]);
    assert.equal((await view("product-code", msp25)).head, msPipes);
  });
});

describe("moving a code to another head", () => {
  const transfer = (codeId: string, fromHeadId: string, toHeadId: string) =>
    asAdmin("/api/v1/records/product-code/transfer-head", { codeId, fromHeadId, toHeadId });

  it("names every failed check and the missing makes", async () => {
    const reply = await transfer(msp25, msPipes, pumps);
    assert.equal(reply.status, 409);
    assert.deepEqual(reply.json.data.failedChecks, { allowedUnit: true, allowedMakes: [tataSteel, jindal], hsn: true, tax: false });
    assert.deepEqual(reply.json.data.missingMakes, [{ name: "Tata Steel" }, { name: "Jindal" }]);
    assert.equal((await view("product-code", msp25)).head, msPipes);
  });

  it("moves a code whose units and makes the destination allows", async () => {
    await asAdmin("/api/v1/records/product-head/update", {
      ...(await view("product-head", pvcFittings)),
      allowedUnit: [piece, set, metre],
      allowedMakes: [supreme, tataSteel, jindal],
    });
    assert.equal((await transfer(msp25, msPipes, pvcFittings)).status, 200);
    assert.equal((await view("product-code", msp25)).head, pvcFittings);
  });

  it("refuses equal heads, a code that is not under the source head and unknown records", async () => {
    const cases: Array<[string, string, string, number]> = [
      [msp25, msPipes, msPipes, 400],
      [msp25, pvcFittings, pumps, 400],
      ["65a1c0de00000000000000ff", msPipes, pumps, 404],
      [msp25, msPipes, "not-an-id", 400],
    ];
    for (const [code, from, to, status] of cases) assert.equal((await transfer(code, from, to)).status, status, `${code} ${from} ${to}`);
  });
});
