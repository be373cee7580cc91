import { serveByPath } from "@/core/service/serveByPath.testing";
import { stockByProductCodeRequest } from "@vornhal/model/requests";
import { fetchStockByProductCode } from "./stockByProductCode";
import { makeLocationScopeMatcher, pickForInflow, pickForOutflow } from "./stockLocationAutoFill";
import type { StockTree } from "./stockTree";

/** One godown, one room, racks k1, k2, … holding the given quantities in that order. */
const racks = (...quantities: number[]): StockTree => [
  { godownId: "g", totalQty: 0, rooms: [{ roomId: "r", totalQty: 0, racks: quantities.map((qty, index) => ({ rackId: `k${index + 1}`, qty })) }] },
];
const rackOf = (choice: { rackId: string } | undefined) => choice?.rackId;

describe("choosing a rack by its stock", () => {
  it.each([
    ["outflow", [5, 9, 9], "k2"],
    ["outflow", [0, -3], undefined],
    ["inflow", [-2, 4, -7], "k3"],
    ["inflow", [0, 4, 4], "k2"],
    ["inflow", [0, 0], "k1"],
    ["inflow", [], undefined],
  ] as const)("%s over %j picks %s", (direction, quantities, expected) => {
    const pick = direction === "outflow" ? pickForOutflow : pickForInflow;
    expect(rackOf(pick(racks(...quantities)))).toBe(expected);
  });

  it("never picks a rack outside the user's scope, even the one holding the most", () => {
    const keeper = makeLocationScopeMatcher(false, ["all"], ["r"], ["k1", "k3"]);
    expect(rackOf(pickForOutflow(racks(2, 50, 1), keeper))).toBe("k1");
    expect(rackOf(pickForInflow(racks(2, -50, 1), keeper))).toBe("k1");
    expect(rackOf(pickForOutflow(racks(2, 50), makeLocationScopeMatcher(false, ["other"], ["all"], ["all"])))).toBeUndefined();
    expect(rackOf(pickForOutflow(racks(2, 50), makeLocationScopeMatcher(true, [], [], [])))).toBe("k2");
  });

  it("reads an empty tree when the lookup fails or answers a reply without locations", async () => {
    serveByPath({ [stockByProductCodeRequest.path]: { status: 200, data: { success: true, data: {} } } });
    expect(await fetchStockByProductCode("c1")).toEqual([]);
    serveByPath({});
    expect(await fetchStockByProductCode("c1")).toEqual([]);
  });
});
