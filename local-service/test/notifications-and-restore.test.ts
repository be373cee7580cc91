import assert from "node:assert/strict";
import { gzipSync } from "node:zlib";
import { after, before, beforeEach, describe, it } from "node:test";
import { startFixture, type Fixture } from "./support/service-fixture.ts";

let fx: Fixture;

before(async () => {
  fx = await startFixture();
});
beforeEach(() => fx.post("/__test/reset"));
after(() => fx.close());

describe("notifications", () => {
  it("pushes a test notification to the user's socket and serves count, list and read state", async () => {
    const { token, socket } = await fx.session("sales");
    const pushed = await fx.post("/__test/notify", {
      username: "sales",
      message: "Quotation approved",
      description: "Q-17 was approved",
      link: { kind: "enquiry", id: "abc" },
    });
    const frame = await socket.nextFrame();
    assert.equal(frame.type, "pub-sub");
    assert.equal(frame.event, "notification");
    assert.deepEqual(frame.payload, pushed.json.data);
    assert.equal(frame.payload.mode, "enabled");
    assert.equal(frame.payload.read, false);

    const session = { sessiontoken: token };
    assert.equal((await fx.post("/api/v1/notifications/unread-count", {}, session)).json.data.count, 1);
    const list = await fx.post("/api/v1/notifications/list", { limit: 25 }, session);
    assert.deepEqual(
      list.json.data.items.map((item: { _id: string }) => item._id),
      [frame.payload._id],
    );
    const prefs = await fx.post("/api/v1/notifications/prefs/get", {}, session);
    assert.deepEqual(prefs.json.data.prefs, {});
    assert.ok(Array.isArray(prefs.json.data.catalogue));

    const read = await fx.post("/api/v1/notifications/mark-read", { ids: [] }, session);
    assert.equal(read.json.data.count, 0);
    assert.deepEqual((await socket.nextFrame()).payload, { kind: "state", action: "read", ids: [] });
    socket.ws.close();
  });

  it("keeps each user's notifications to that user and refuses callers without a session", async () => {
    const admin = await fx.session("admin");
    await fx.post("/__test/notify", { username: "sales", message: "For sales only" });
    const count = await fx.post("/api/v1/notifications/unread-count", {}, { sessiontoken: admin.token });
    assert.equal(count.json.data.count, 0);
    assert.equal((await fx.post("/api/v1/notifications/list", {})).status, 401);
    admin.socket.ws.close();
  });
});

describe("firm-backup restore", () => {
  async function restoreToken(lifetimeMs?: number): Promise<string> {
    return (await fx.post("/__test/restore-token", { firmUsername: "demo", lifetimeMs })).json.data.token;
  }

  async function upload(token: string, bytes: Uint8Array, field = "archive") {
    const form = new FormData();
    form.append(field, new Blob([new Uint8Array(bytes)], { type: "application/gzip" }), "firm.tar.gz");
    const res = await fetch(`${fx.url}/api/firm-backup/restore?token=${encodeURIComponent(token)}`, { method: "POST", body: form });
    return { status: res.status, json: await res.json() };
  }

  it("verifies a token, accepts a gzip archive once and signs the firm's users out", async () => {
    const token = await restoreToken();
    const verified = await fx.post("/api/firm-backup/verify-token", { token });
    assert.deepEqual(verified.json, { success: true, message: "", data: { firmName: "Demo Traders Pvt Ltd", firmUsername: "demo" } });

    const { socket } = await fx.session("sales");
    const done = await upload(token, gzipSync(Buffer.from("backup")));
    assert.equal(done.status, 200);
    assert.equal(done.json.success, true);
    assert.equal((await socket.closed).code, 4002);

    const again = await fx.post("/api/firm-backup/verify-token", { token });
    assert.equal(again.json.code, "CONSUMED");
    assert.equal((await upload(token, gzipSync(Buffer.from("backup")))).json.code, "CONSUMED");
  });

  it("refuses bad tokens and bad archives with the codes the restore page explains", async () => {
    assert.equal((await fx.post("/api/firm-backup/verify-token", { token: "forged" })).json.code, "MALFORMED");
    assert.equal((await fx.post("/api/firm-backup/verify-token", { token: await restoreToken(0) })).json.code, "EXPIRED");
    const token = await restoreToken();
    const notGzip = await upload(token, new TextEncoder().encode("plain text"));
    assert.deepEqual([notGzip.status, notGzip.json.code], [400, "INVALID_BACKUP_FORMAT"]);
    assert.equal((await upload(token, gzipSync(Buffer.from("x")), "file")).json.code, "NO_ARCHIVE");
    assert.equal((await fx.post("/api/firm-backup/verify-token", { token })).json.success, true, "a refused upload keeps the token");
  });
});
