import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { RecordStore } from "../src/store/record-store.ts";
import { placeDeleteRefusal } from "../src/routes/warehouse/place-delete-refusal.ts";
import { emptyGodown, mainGodown, rackA1, roomA, roomB } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";
import type { DemoUser } from "./support/service-fixture.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const W = "/api/v1/records/warehouse";
const all = { start: 0, end: 9999 };

async function as(user: DemoUser) {
  const { token } = await standIn.fx.session(user);
  return (path: string, body: object) => standIn.fx.post(`${W}/${path}`, body, { sessiontoken: token });
}

const names = (reply: { json: { data: Array<{ name: string }> } }) => reply.json.data.map((row) => row.name);

describe("warehouse reads", () => {
  it("lists godowns with their structure, rooms with their rack counts, and racks", async () => {
    const godowns = await asAdmin(`${W}/godown/view`, { index: all });
    assert.deepEqual(
      godowns.json.data.map(({ name, roomCount, rackCount }: Record<string, unknown>) => [name, roomCount, rackCount]),
      [
        ["Bhiwandi Main Godown", 2, 4],
        ["Taloja Overflow Godown", 0, 0],
      ],
    );
    const rooms = await asAdmin(`${W}/room/view`, { parentGodown: mainGodown, index: { start: 1, end: 21 } });
    assert.deepEqual(rooms.json.data, [{ _id: roomB, name: "Room B", description: "", parentGodown: mainGodown, rackCount: 1 }]);
    assert.deepEqual(names(await asAdmin(`${W}/rack/view`, { parentRoom: roomA, index: all })), ["A-1", "A-2", "A-3"]);
  });

  it("matches search text literally, ignoring case, within the parent only", async () => {
    await asAdmin(`${W}/room/add`, { name: "Cold (A+)", parentGodown: emptyGodown });
    const cases: Array<[string, object, string[]]> = [
      ["godown/search", { query: "  taloja ", index: { start: 0, end: 30 } }, ["Taloja Overflow Godown"]],
      ["godown/search", { query: ".*", index: { start: 0, end: 30 } }, []],
      ["room/search", { query: "room", parentGodown: emptyGodown, index: { start: 0, end: 30 } }, []],
      ["room/search", { query: "(a+)", parentGodown: emptyGodown, index: { start: 0, end: 30 } }, ["Cold (A+)"]],
      ["rack/search", { query: "ground", parentRoom: roomA, index: { start: 0, end: 30 } }, ["A-1"]],
    ];
    for (const [path, body, expected] of cases)
      assert.deepEqual(names(await asAdmin(`${W}/${path}`, body)), expected, `${path} ${JSON.stringify(body)}`);
  });

  it("refuses users without warehouse rights, and parents of another firm or none", async () => {
    assert.equal((await asSales(`${W}/godown/view`, { index: all })).status, 403);
    assert.equal((await asAdmin(`${W}/room/view`, { parentGodown: "65a1c0de00000000000000ff", index: all })).status, 404);
    assert.equal((await asAdmin(`${W}/rack/view`, { parentRoom: "not-an-id", index: all })).status, 400);
  });
});

describe("warehouse writes", () => {
  it("adds, renames and deletes a godown, a room and a rack with their names trimmed", async () => {
    const godown = await asAdmin(`${W}/godown/add`, { name: "  Pune Depot ", description: " near ring road " });
    assert.equal(godown.json.message, "Godown created successfully");
    const godownId = godown.json.data._id;
    const room = await asAdmin(`${W}/room/add`, { name: " Bay 1 ", description: "", parentGodown: godownId });
    const rack = await asAdmin(`${W}/rack/add`, { name: "R1", parentRoom: room.json.data._id });
    assert.equal(rack.json.message, "Rack created successfully");
    await asAdmin(`${W}/room/update`, { _id: room.json.data._id, parentGodown: godownId, name: "Bay One", description: "Dry" });
    const [listed] = (await asAdmin(`${W}/godown/search`, { query: "pune", index: { start: 0, end: 30 } })).json.data;
    assert.deepEqual(listed, { _id: godownId, name: "Pune Depot", description: "near ring road", roomCount: 1, rackCount: 1 });
    assert.deepEqual(
      (await asAdmin(`${W}/room/view`, { parentGodown: godownId, index: all })).json.data.map((row: { name: string; description: string }) => [
        row.name,
        row.description,
      ]),
      [["Bay One", "Dry"]],
    );

    assert.equal((await asAdmin(`${W}/rack/delete`, { _id: rack.json.data._id })).status, 200);
    assert.equal((await asAdmin(`${W}/room/delete`, { _id: room.json.data._id })).status, 200);
    assert.equal((await asAdmin(`${W}/godown/delete`, { _id: godownId })).status, 200);
    assert.deepEqual(names(await asAdmin(`${W}/godown/search`, { query: "pune" })), []);
  });

  it("refuses blank names, and deletes of places that still hold others, with the child codes", async () => {
    const blank = await asAdmin(`${W}/room/add`, { name: "   ", parentGodown: emptyGodown });
    assert.equal(blank.status, 400);
    assert.equal(blank.json.message, "Room name is required");
    const cases: Array<[string, string, string, RegExp]> = [
      ["godown/delete", mainGodown, "GODOWN_HAS_ROOMS", /still has 2 rooms/],
      ["room/delete", roomA, "ROOM_HAS_RACKS", /still has 3 racks/],
    ];
    for (const [path, id, code, message] of cases) {
      const reply = await asAdmin(`${W}/${path}`, { _id: id });
      assert.equal(reply.status, 409, path);
      assert.equal(reply.json.code, code, path);
      assert.match(reply.json.message, message, path);
    }
    const summary = await asAdmin("/api/v1/common/where-used", { target: "Godown", ids: [mainGodown] });
    assert.deepEqual(summary.json.data.buckets, [
      { sourceKey: "Room", total: 2 },
      { sourceKey: "StockMovement", total: 0 },
    ]);
  });

  it("holds each user to the scopes of their rights, refusing the rest with 403", async () => {
    const viewer = await as("stockviewer"); // sees godowns, changes nothing
    const keeper = await as("roomkeeper"); // godown rights for the empty godown, room rights for room A
    const cases: Array<[string, (path: string, body: object) => ReturnType<typeof asAdmin>, string, object, number]> = [
      ["viewer reads", viewer, "godown/view", { index: all }, 200],
      ["viewer adds a godown", viewer, "godown/add", { name: "X" }, 403],
      ["viewer adds a rack", viewer, "rack/add", { name: "X", parentRoom: roomA }, 403],
      ["keeper adds a godown", keeper, "godown/add", { name: "X" }, 403],
      ["keeper adds a room in its godown", keeper, "room/add", { name: "X", parentGodown: emptyGodown }, 200],
      ["keeper adds a room elsewhere", keeper, "room/add", { name: "X", parentGodown: mainGodown }, 403],
      ["keeper moves a room out of its godown", keeper, "room/update", { _id: roomB, name: "Room B", parentGodown: emptyGodown }, 403],
      ["keeper adds a rack in its room", keeper, "rack/add", { name: "A-9", parentRoom: roomA }, 200],
      ["keeper adds a rack in another room", keeper, "rack/add", { name: "B-9", parentRoom: roomB }, 403],
      ["keeper moves a rack out of its room", keeper, "rack/update", { _id: rackA1, name: "A-1", parentRoom: roomB }, 403],
      ["keeper deletes a godown", keeper, "godown/delete", { _id: emptyGodown }, 403],
    ];
    for (const [label, call, path, body, status] of cases) assert.equal((await call(path, body)).status, status, label);
    assert.equal((await asSales(`${W}/godown/add`, { name: "X" })).status, 403);
  });
});

describe("moving a place", () => {
  it("keeps a room or rack that holds stock where it is, so its stock is never counted in another godown", async () => {
    const rackA2 = "65a1c0de00000000000000d6"; // holds the seeded tees and pipes
    const cases: Array<[string, object, RegExp]> = [
      ["rack/update", { _id: rackA2, name: "A-2", parentRoom: roomB }, /This rack holds stock, so it cannot be moved to another room\./],
      ["room/update", { _id: roomA, name: "Room A", parentGodown: emptyGodown }, /This room holds stock, so it cannot be moved to another godown\./],
    ];
    for (const [path, body, message] of cases) {
      const reply = await asAdmin(`${W}/${path}`, body);
      assert.equal(reply.status, 409, path);
      assert.match(reply.json.message, message, path);
    }
    const stockOfTee = await asAdmin("/api/v1/inventory/view/stock-by-product-code", { productCodeId: "65a1c0de000000000000001c" });
    assert.deepEqual(
      stockOfTee.json.data.locations.map((godown: { godownId: string; totalQty: number }) => [godown.godownId, godown.totalQty]),
      [[mainGodown, 540]],
    );
    // Renaming in place, and moving an empty rack, are free.
    assert.equal((await asAdmin(`${W}/rack/update`, { _id: rackA2, name: "A-2 (tees)", parentRoom: roomA })).status, 200);
    const empty = (await asAdmin(`${W}/rack/add`, { name: "A-9", parentRoom: roomA })).json.data._id;
    assert.equal((await asAdmin(`${W}/rack/update`, { _id: empty, name: "A-9", parentRoom: roomB })).status, 200);
  });
});

describe("deletes of places that stock movements name", () => {
  it("refuse with the breakdown of the movements, and only for the places they name", () => {
    const store = new RecordStore();
    const firmId = "firm-1";
    store.insert("StockFixtureMove", { firmId, fromRack: "rack-1", toRacks: ["rack-2"], godown: "godown-1" });
    store.insert("StockFixtureMove", { firmId, fromRack: "rack-1", deleted: true });
    store.insert("StockFixtureMove", { firmId: "firm-2", fromRack: "rack-3" });
    const kinds = [{ source: "StockFixtureMove", placeFields: ["fromRack", "toRacks", "godown"] }];
    const cases: Array<["Godown" | "Rack", string, number]> = [
      ["Rack", "rack-1", 1],
      ["Rack", "rack-2", 1],
      ["Godown", "godown-1", 1],
      ["Rack", "rack-3", 0],
    ];
    for (const [kind, id, total] of cases) {
      const refusal = placeDeleteRefusal(store, firmId, kind, id, kinds);
      if (total === 0) {
        assert.equal(refusal, null, id);
        continue;
      }
      assert.equal(refusal?.status, 409, id);
      assert.equal(refusal?.code, "HAS_REFERENCES", id);
      assert.deepEqual(refusal?.data, { breakdown: { buckets: [{ sourceKey: "StockFixtureMove", total }] }, mode: "block" }, id);
    }
  });

  it("refuse while an entry awaiting approval names the place in one of its lines, and not once it is decided", () => {
    const store = new RecordStore();
    const firmId = "firm-1";
    const line = { intoGodownId: "godown-1", intoRoomId: "room-1", intoRackId: "rack-1" };
    const arrival = store.insert("StockArrival", { firmId, status: "pending", isReverseEntry: true, products: [{ quantity: -2 }, line] });
    const refusal = placeDeleteRefusal(store, firmId, "Rack", "rack-1", []);
    assert.equal(refusal?.message, "This rack is referenced by entries awaiting approval.");
    assert.deepEqual(refusal?.data, { breakdown: { buckets: [{ sourceKey: "StockArrival", total: 1 }] }, mode: "block" });
    store.update("StockArrival", arrival._id, { status: "rejected" });
    assert.equal(placeDeleteRefusal(store, firmId, "Rack", "rack-1", []), null);
  });
});
