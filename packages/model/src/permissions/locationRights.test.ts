import { mayOfferRackWrites, maySeeWarehouses, mayWriteGodowns, mayWriteRacksIn, mayWriteRoomsIn } from "./locationRights";

const G1 = "godown-1";
const G2 = "godown-2";
const R1 = "room-1";

const users = {
  admin: { admin: { isAdmin: true } },
  manageOnly: { inventory: { manageGodown: true } },
  godownsAll: { inventory: { crudGodown: true, crudGodownScope: ["all"] } },
  godownOne: { inventory: { crudGodown: true, crudGodownScope: [G1] } },
  godownNoScope: { inventory: { crudGodown: true } },
  roomOne: { inventory: { crudRoom: true, crudRoomScope: [R1] } },
  roomEmpty: { inventory: { crudRoom: true, crudRoomScope: [] } },
  scopeWithoutFlag: { inventory: { crudGodownScope: ["all"], crudRoomScope: ["all"] } },
  none: { enquiry: { view: true } },
} as const;

describe("location rights", () => {
  // [user, sees, godowns, rooms in G1, rooms in G2, offers racks, racks of R1 in G2, racks of another room in G2]
  it.each([
    ["admin", true, true, true, true, true, true, true],
    ["manageOnly", true, false, false, false, false, false, false],
    ["godownsAll", true, true, true, true, true, true, true],
    ["godownOne", true, false, true, false, true, false, false],
    ["godownNoScope", true, false, false, false, true, false, false],
    ["roomOne", true, false, false, false, true, true, false],
    ["roomEmpty", true, false, false, false, false, false, false],
    ["scopeWithoutFlag", false, false, false, false, false, false, false],
    ["none", false, false, false, false, false, false, false],
  ] as const)("%s", (name, sees, godowns, roomsG1, roomsG2, offersRacks, racksR1, racksOther) => {
    const tree = users[name];
    expect(maySeeWarehouses(tree)).toBe(sees);
    expect(mayWriteGodowns(tree)).toBe(godowns);
    expect(mayWriteRoomsIn(tree, G1)).toBe(roomsG1);
    expect(mayWriteRoomsIn(tree, G2)).toBe(roomsG2);
    expect(mayOfferRackWrites(tree)).toBe(offersRacks);
    expect(mayWriteRacksIn(tree, R1, G2)).toBe(racksR1);
    expect(mayWriteRacksIn(tree, "room-9", G2)).toBe(racksOther);
  });

  it("reads a missing tree, or a scope that is not a list, as no rights", () => {
    expect(maySeeWarehouses(undefined)).toBe(false);
    expect(mayWriteGodowns({ inventory: { crudGodown: true, crudGodownScope: "all" } })).toBe(false);
  });
});
