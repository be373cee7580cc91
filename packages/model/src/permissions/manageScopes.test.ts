import { describe, expect, it } from "vitest";
import { manageScopesOf } from "./manageScopes";

describe("manageScopesOf", () => {
  it('lets an administrator and an "all" scope pass every place, and a listed scope only its ids', () => {
    const admin = manageScopesOf({ admin: { isAdmin: true } });
    expect(admin.place({ godownId: "g9", roomId: "r9", rackId: "k9" })).toBe(true);

    const keeper = manageScopesOf({ inventory: { manageGodownScope: ["all"], manageRoomScope: ["r1"], manageRackScope: ["k1"] } });
    expect(keeper.godown("g9")).toBe(true);
    expect(keeper.place({ godownId: "g9", roomId: "r1", rackId: "k1" })).toBe(true);
    expect(keeper.place({ godownId: "g9", roomId: "r1", rackId: "k2" })).toBe(false);
    expect(keeper.room("r2")).toBe(false);
  });

  it("reads a missing or malformed scope as none", () => {
    const nobody = manageScopesOf({ inventory: { manageGodownScope: "all" as never } });
    expect(nobody.godown("g1")).toBe(false);
    expect(manageScopesOf(undefined).rack("k1")).toBe(false);
  });
});
