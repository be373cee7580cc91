import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { copyOf, RecordStore } from "../src/store/record-store.ts";

const firm = "65a1c0de0000000000000001";
const otherFirm = "65a1c0de0000000000000002";

describe("record store", () => {
  it("reads by a field through its index the records a scan finds, in order, after every kind of write", () => {
    const store = new RecordStore();
    const ids = ["a", "b", "a", "c", "a"].map(
      (code, index) => store.insert("Movement", { firmId: index === 3 ? otherFirm : firm, code, n: index })._id,
    );
    const indexed = () => store.selectWhere("Movement", firm, "code", "a").map((record) => record.n);
    const scanned = () => store.select("Movement", firm, (record) => record.code === "a").map((record) => record.n);
    assert.deepEqual(indexed(), [0, 2, 4]);
    store.update("Movement", ids[1]!, { code: "a" });
    assert.deepEqual(indexed(), scanned());
    store.remove("Movement", ids[0]!);
    store.insert("Movement", { firmId: firm, code: "a", n: 5 });
    assert.deepEqual(indexed(), [1, 2, 4, 5]);
    assert.deepEqual(indexed(), scanned());
    assert.deepEqual(
      store.selectWhere("Movement", firm, "code", "a", (record) => Number(record.n) > 2).map((record) => record.n),
      [4, 5],
    );
    store.clear();
    assert.deepEqual(indexed(), []);
  });

  it("hands out deep copies, file bytes included, and keeps what it stores from the caller's later changes", () => {
    const store = new RecordStore();
    const record = { firmId: firm, lines: [{ qty: 1, makes: ["x"] }], bytes: new Uint8Array([1, 2, 3]) };
    const stored = store.insert("Thing", record);
    record.lines[0]!.makes.push("changed");
    stored.lines = [];
    const read = store.get("Thing", stored._id)!;
    assert.deepEqual(read.lines, [{ qty: 1, makes: ["x"] }]);
    assert.deepEqual(read.bytes, new Uint8Array([1, 2, 3]));
    const copy = copyOf(store.peek("Thing", stored._id)!);
    (copy.lines as Array<{ qty: number }>)[0]!.qty = 9;
    (copy.bytes as Uint8Array)[0] = 9;
    assert.deepEqual(store.get("Thing", stored._id)!.lines, [{ qty: 1, makes: ["x"] }]);
    assert.deepEqual(store.get("Thing", stored._id)!.bytes, new Uint8Array([1, 2, 3]));
  });
});
