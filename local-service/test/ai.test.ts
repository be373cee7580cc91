import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { startFixture, type Fixture } from "./support/service-fixture.ts";

let fx: Fixture;

before(async () => {
  fx = await startFixture();
});
after(() => fx.close());

describe("assistant inbox counts", () => {
  it("answers the pending count to a reviewer and refuses a user without the review right", async () => {
    const admin = await fx.session("admin");
    const counts = await fx.post("/api/v1/ai/staged/counts", {}, { sessiontoken: admin.token });
    assert.equal(counts.status, 200);
    assert.deepEqual(counts.json.data, { total: 0 });
    admin.socket.ws.close();

    const sales = await fx.session("sales");
    const refused = await fx.post("/api/v1/ai/staged/counts", {}, { sessiontoken: sales.token });
    assert.equal(refused.status, 403);
    assert.equal(typeof refused.json.code, "string");
    sales.socket.ws.close();
  });
});
