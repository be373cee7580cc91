import assert from "node:assert/strict";
import { after, before, beforeEach, describe, it } from "node:test";
import { initMessageFrameSchema } from "@vornhal/model/socket";
import { startFixture, type Fixture } from "./support/service-fixture.ts";

let fx: Fixture;

before(async () => {
  fx = await startFixture();
});
beforeEach(() => fx.post("/__test/reset"));
after(() => fx.close());

describe("the session socket", () => {
  it("starts with initMessage: the user with permissions, a working session token, the firm and storage", async () => {
    const { token, init, socket } = await fx.session("sales");
    assert.equal(initMessageFrameSchema.safeParse(init).success, true, "the frame has the shared shape");
    const { userData, firm, storage, isAdmin } = init.payload;
    assert.equal(isAdmin, false);
    assert.equal(userData.username, "sales");
    assert.equal(userData.permissions.enquiry.add, true);
    assert.equal(userData.passwordHash, undefined, "no secret leaves the service");
    assert.equal(firm.username, "demo");
    assert.equal(typeof firm.logo, "string");
    assert.ok(storage.percent > 0 && storage.percent < 1);
    assert.equal(storage.warn, false);
    const reply = await fx.post("/api/v1/records/customer/view", { type: "index", index: { start: 0, end: 10 } }, { sessiontoken: token });
    assert.equal(reply.json.data.length, 3);
    socket.ws.close();
  });

  it("closes with 4002 when there is no session", async () => {
    for (const cookie of [undefined, "vornhal_session=forged"]) {
      const socket = fx.openSocket({ cookie });
      assert.deepEqual(await socket.closed, { code: 4002, reason: "Not signed in" });
      assert.equal(socket.frames.length, 0);
    }
  });

  it('replaces the first socket of a user with 1000 "Replaced by new connection"', async () => {
    const { cookie, socket: first } = await fx.session("admin");
    const second = fx.openSocket({ cookie });
    assert.equal((await second.nextFrame()).type, "initMessage");
    assert.deepEqual(await first.closed, { code: 1000, reason: "Replaced by new connection" });
    assert.equal(second.ws.readyState, second.ws.OPEN);
    second.ws.close();
  });

  it("closes with 4001 when the user signs in elsewhere, and the old token stops working", async () => {
    const { socket, token } = await fx.session("admin");
    await fx.signIn("admin");
    assert.equal((await socket.closed).code, 4001);
    const reply = await fx.post("/api/v1/records/make/view", { type: "index", index: { start: 0, end: 5 } }, { sessiontoken: token });
    assert.equal(reply.status, 401);
  });

  it("closes with 4002 on sign-out", async () => {
    const { socket, token } = await fx.session("sales");
    const reply = await fx.post("/api/v1/auth/logout", {}, { sessiontoken: token });
    assert.equal(reply.json.success, true);
    assert.match(reply.headers.get("set-cookie")!, /Max-Age=0/);
    assert.equal((await socket.closed).code, 4002);
  });

  it("sends version-mismatch to a client older than the minimum and no session", async () => {
    const cookie = await fx.signIn("sales");
    const socket = fx.openSocket({ cookie, version: "1.1.7" });
    assert.deepEqual(await socket.nextFrame(), { type: "version-mismatch" });
    assert.equal((await socket.closed).code, 4003);
    assert.equal(socket.frames.length, 1);
  });

  it("refuses the upgrade from any origin but its own and the desktop host's", async () => {
    const cookie = await fx.signIn("sales");
    const foreign = fx.openSocket({ cookie, origin: "https://evil.example" });
    const status = await new Promise<number>((resolve) => foreign.ws.on("unexpected-response", (_req, res) => resolve(res.statusCode!)));
    assert.equal(status, 403);
    foreign.ws.on("error", () => {});
    foreign.ws.terminate();
    const desktop = fx.openSocket({ cookie, origin: "vornhal://localhost" });
    assert.equal((await desktop.nextFrame()).type, "initMessage");
    desktop.ws.close();
  });

  it("answers req-res by uuid and delivers pub-sub only for the user's own firm", async () => {
    const { socket, init } = await fx.session("admin");
    const firmId = init.payload.userData.firmId;
    socket.ws.send(JSON.stringify({ type: "req-res", route: "ping", uuid: "u-1", payload: {} }));
    const reply = await socket.nextFrame();
    assert.equal(reply.uuid, "u-1");
    assert.equal(reply.payload.success, true);

    const own = `po-followup:${firmId}`;
    const other = "po-followup:0123456789abcdef01234567";
    for (const event of [own, other]) socket.ws.send(JSON.stringify({ type: "pub-sub", event: "__subscribe", payload: { event } }));
    socket.ws.send(JSON.stringify({ type: "req-res", route: "ping", uuid: "u-2", payload: {} }));
    await socket.nextFrame(); // subscriptions are handled in order before this reply
    fx.service.context.sockets.publishToFirm(firmId, own, { n: 1 });
    fx.service.context.sockets.publishToFirm("0123456789abcdef01234567", other, { n: 2 });
    assert.deepEqual(await socket.nextFrame(), { type: "pub-sub", event: own, payload: { n: 1 } });

    socket.ws.send(JSON.stringify({ type: "pub-sub", event: "__unsubscribe", payload: { event: own } }));
    socket.ws.send(JSON.stringify({ type: "req-res", route: "ping", uuid: "u-3", payload: {} }));
    await socket.nextFrame();
    fx.service.context.sockets.publishToFirm(firmId, own, { n: 3 });
    socket.ws.send(JSON.stringify({ type: "req-res", route: "ping", uuid: "u-4", payload: {} }));
    assert.equal((await socket.nextFrame()).uuid, "u-4", "nothing arrives after unsubscribing");
    socket.ws.close();
  });
});

describe("test controls", () => {
  it("close a user's socket with a code, send version-mismatch and fail a path", async () => {
    const { socket, token } = await fx.session("sales");
    await fx.post("/__test/version-mismatch", { username: "sales" });
    assert.deepEqual(await socket.nextFrame(), { type: "version-mismatch" });
    await fx.post("/__test/close-socket", { username: "sales", code: 4001, reason: "elsewhere" });
    assert.deepEqual(await socket.closed, { code: 4001, reason: "elsewhere" });

    await fx.post("/__test/fail-path", { path: "/api/v1/records/make/view", status: 409, code: "IN_USE", message: "Busy", times: 1 });
    const body = { type: "index", index: { start: 0, end: 5 } };
    const failed = await fx.post("/api/v1/records/make/view", body, { sessiontoken: token });
    assert.deepEqual([failed.status, failed.json.code, failed.json.message], [409, "IN_USE", "Busy"]);
    const next = await fx.post("/api/v1/records/make/view", body, { sessiontoken: token });
    assert.equal(next.status, 200);
  });

  it("are absent unless the service was started for tests", async () => {
    const plain = await startFixture({ testControls: false });
    try {
      const reply = await plain.post("/__test/reset");
      assert.equal(reply.status, 404);
    } finally {
      await plain.close();
    }
  });
});
