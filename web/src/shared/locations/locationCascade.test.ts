import { rackViewRequest, roomViewRequest } from "@vornhal/model/requests";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { roomsOfGodown, stockedGodown } from "./locationCascade";
import { scopedPlaces } from "./locationScopes";
import type { StockTree } from "./stockTree";

const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });
const stock: StockTree = [
  {
    godownId: "g1",
    totalQty: 9,
    rooms: [
      {
        roomId: "r1",
        totalQty: 9,
        racks: [
          { rackId: "k1", qty: 9 },
          { rackId: "k2", qty: 0 },
        ],
      },
      { roomId: "r2", totalQty: 0, racks: [] },
    ],
  },
  { godownId: "g2", totalQty: -1, rooms: [] },
];
const places = (...ids: string[]) => ids.map((id) => ({ _id: id, name: id.toUpperCase() }));
/** Rooms and racks as the service lists them. */
const rooms = (...ids: string[]) => places(...ids).map((room) => ({ ...room, description: "", parentGodown: "g1", rackCount: 0 }));
const racks = (...ids: string[]) => places(...ids).map((rack) => ({ ...rack, description: "", parentRoom: "r1" }));

describe("the location cascade", () => {
  beforeEach(() => {
    serveByPath({ [roomViewRequest.path]: ok(rooms("r1", "r2")), [rackViewRequest.path]: ok(racks("k1", "k2", "k3")) });
  });

  it("chooses the godown, room and rack that alone hold stock", async () => {
    expect(stockedGodown(places("g1", "g2", "g3"), stock)).toBe("g1");
    expect(stockedGodown(places("g1", "g2"), [])).toBeUndefined();
    const choice = await roomsOfGodown("g1", stock, scopedPlaces({ admin: { isAdmin: true } }));
    expect(choice).toMatchObject({ roomId: "r1", rackId: "k1" });
    expect(choice.racks.map((rack) => rack._id)).toEqual(["k1", "k2", "k3"]);
  });

  it("never offers or picks a rack outside the user's scope, even the one holding the stock", async () => {
    const keeper = scopedPlaces({ inventory: { manageGodownScope: ["all"], manageRoomScope: ["r1"], manageRackScope: ["k2", "k3"] } });
    const choice = await roomsOfGodown("g1", stock, keeper);
    expect(choice.rooms.map((room) => room._id)).toEqual(["r1"]);
    expect(choice.racks.map((rack) => rack._id)).toEqual(["k2", "k3"]);
    expect(choice.rackId).toBe("");
  });

  it("leaves the lists empty when the places cannot be loaded", async () => {
    serveByPath({});
    expect(await roomsOfGodown("g1", stock, scopedPlaces({ admin: { isAdmin: true } }))).toEqual({ rooms: [], roomId: "", racks: [], rackId: "" });
  });
});
