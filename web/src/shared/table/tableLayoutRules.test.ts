import { describe, expect, it } from "vitest";
import { paginationItems, serialNumber } from "./pagination";
import { moveKey, orderedColumns, parseStoredLayouts, registerColumns } from "./tableLayoutRules";

const cols = (...keys: string[]) => keys.map((key) => ({ key, label: key.toUpperCase() }));

describe("column registration", () => {
  it("merges a stored order and visibility with the page's declared columns", () => {
    const stored = { columns: [], columnOrder: ["b", "a"], visibleColumns: ["b"], expandedRows: [] };
    const state = registerColumns(stored, cols("a", "b", "c"));
    expect(orderedColumns(state).map((c) => c.key)).toEqual(["b", "a", "c"]);
    expect(state.visibleColumns).toEqual(["b", "c"]);
  });

  it("uses the declared defaults when nothing is stored, and keeps a hidden new column hidden", () => {
    const state = registerColumns(undefined, [...cols("a", "b"), { key: "c", label: "C", defaultVisible: false }]);
    expect(state.columnOrder).toEqual(["a", "b", "c"]);
    expect(state.visibleColumns).toEqual(["a", "b"]);
  });

  it("leaves no data columns when every stored visible key is gone and no new column is default-visible", () => {
    const stored = { columns: [], columnOrder: ["x"], visibleColumns: ["x"], expandedRows: [] };
    const state = registerColumns(stored, [{ key: "a", label: "A", defaultVisible: false }]);
    expect(state.visibleColumns).toEqual([]);
    expect(state.columnOrder).toEqual(["a"]);
  });

  it("moves a key from the registered order and ignores absent or unmoved keys", () => {
    const state = registerColumns(undefined, cols("a", "b", "c"));
    expect(moveKey({ ...state, columnOrder: [] }, "c", 0)).toEqual(["c", "a", "b"]);
    expect(moveKey(state, "z", 0)).toBeNull();
    expect(moveKey(state, "a", 0)).toBeNull();
  });
});

describe("stored layouts", () => {
  it.each(["{not json", "[]", "null", "42", ""])("reads %o as an empty map", (text) => {
    expect(parseStoredLayouts(text)).toEqual({});
  });

  it("drops malformed entries and lists", () => {
    expect(parseStoredLayouts(JSON.stringify({ t: { visibleColumns: "a", columnOrder: ["a", 1] }, u: 5 }))).toEqual({
      t: { visibleColumns: [], columnOrder: [] },
    });
  });
});

describe("pagination strip and serial numbers", () => {
  it.each([
    [5, 10, "1 … 4 5 6 … 10"],
    [1, 10, "1 2 … 10"],
    [10, 10, "1 … 9 10"],
    [3, 5, "1 2 3 4 5"],
    [1, 2, "1 2"],
  ])("page %i of %i shows %s", (current, total, expected) => {
    const shown = paginationItems(current, total)
      .map((item) => (item === "ellipsis" ? "…" : String(item)))
      .join(" ");
    expect(shown).toBe(expected);
  });

  it("counts across pages, or from an explicit offset", () => {
    expect(serialNumber(0, { currentPage: 3, pageSize: 20 })).toBe("41");
    expect(serialNumber(0, { currentPage: 3, pageSize: 20, serialOffset: 5 })).toBe("06");
    expect(serialNumber(8)).toBe("09");
  });
});
