import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { startFixture, type Fixture } from "./support/service-fixture.ts";

let fx: Fixture;
let admin: { cookie: string; token: string };
let sales: { cookie: string; token: string };

before(async () => {
  fx = await startFixture();
  admin = await fx.session("admin");
  sales = await fx.session("sales");
});
after(() => fx.close());

describe("sessions on HTTP", () => {
  it("refuses a request without a live session with 401, a code and the envelope", async () => {
    const cases: Array<{ headers: Record<string, string>; code: string }> = [
      { headers: {}, code: "NO_SESSION" },
      { headers: { sessiontoken: "not-a-token" }, code: "SESSION_EXPIRED" },
      // The cookie alone is not enough for service requests: they need the session token header.
      { headers: { cookie: "vornhal_session=whatever" }, code: "NO_SESSION" },
    ];
    for (const { headers, code } of cases) {
      const reply = await fx.post("/api/v1/records/customer/view", { type: "index", index: { start: 0, end: 5 } }, headers);
      assert.equal(reply.status, 401, code);
      assert.equal(reply.json.code, code);
      assert.equal(reply.json.success, false);
      assert.ok(reply.json.message.length > 0);
      assert.ok("data" in reply.json);
    }
  });

  it("sets an HttpOnly session cookie without Secure on plain-HTTP loopback", async () => {
    const reply = await fx.post("/api/auth/login", { firmUsername: "demo", username: "admin", password: "wrong-password" });
    assert.equal(reply.json.success, false);
    assert.equal(reply.json.code, "INVALID_CREDENTIALS");
    assert.equal(reply.headers.get("set-cookie"), null);
    const cookie = await fx.signIn("sales");
    assert.match(cookie, /^vornhal_session=/);
    const again = await fx.post("/api/auth/login", { firmUsername: "DEMO", username: "sales", password: "Sales@12345" });
    const header = again.headers.get("set-cookie")!;
    assert.match(header, /HttpOnly/);
    assert.doesNotMatch(header, /Secure|SameSite/);
    sales = await fx.session("sales");
  });

  it("authorises by the permission tree: a narrow user is refused what an administrator may read", async () => {
    const body = { type: "index", index: { start: 0, end: 5 } };
    const refused = await fx.post("/api/v1/records/supplier/view", body, { sessiontoken: sales.token });
    assert.equal(refused.status, 403);
    assert.equal(refused.json.code, "FORBIDDEN");
    const allowed = await fx.post("/api/v1/records/supplier/view", body, { sessiontoken: admin.token });
    assert.equal(allowed.status, 200);
    assert.equal(allowed.json.data.length, 5, "every seeded supplier");
  });

  it("lets a user on first login call only the onboarding requests", async () => {
    const { token } = await fx.session("newhire");
    const reply = await fx.post("/api/v1/records/product-head/view", { type: "index", index: { start: 0, end: 5 } }, { sessiontoken: token });
    assert.equal(reply.status, 403);
    assert.equal(reply.json.code, "FIRST_LOGIN_PENDING");
  });
});

describe("bodies are checked with the shared schemas", () => {
  it("refuses with 400 and the schema's message", async () => {
    const cases: Array<[string, unknown, string]> = [
      ["/api/auth/login", { firmUsername: "  ", username: "admin", password: "x" }, "Company ID is required"],
      ["/api/auth/login", { firmUsername: "demo", username: "admin", password: "   " }, "Password is required"],
      ["/api/auth/forgot-password/request", { companyUsername: "demo" }, "Company ID and username are required"],
      [
        "/api/auth/forgot-password/reset",
        { otp: "12345678", newpassword: "x".repeat(17), companyusername: "demo", username: "admin" },
        "Password must be 8–16 characters",
      ],
      ["/api/auth/forgot-password/verify-otp", { companyUsername: "demo", username: "admin", otp: "1234" }, "Enter the 8-digit code"],
    ];
    for (const [path, body, message] of cases) {
      const reply = await fx.post(path, body);
      assert.equal(reply.status, 400, path);
      assert.equal(reply.json.message, message);
      assert.equal(reply.json.code, "INVALID_REQUEST");
    }
  });

  it("treats field names and search text from the client as data", async () => {
    const auth = { sessiontoken: admin.token };
    const cases: Array<[unknown, string]> = [
      [{ type: "index", index: { start: 0, end: 5 }, neededFields: "customerName passwordHash" }, "UNKNOWN_FIELD"],
      [{ type: "index", index: { start: 0, end: 5 }, neededFields: "firmId" }, "UNKNOWN_FIELD"],
      [{ type: "index", index: { start: 0, end: 5 }, filters: { $where: "1" } }, "UNKNOWN_FILTER"],
      [{ type: "index", index: { start: 0, end: 5 }, sortBy: "passwordHash" }, "INVALID_REQUEST"],
      [{ type: "id", value: "65a1c0de00000000000000zz" }, "INVALID_ID"],
    ];
    for (const [body, code] of cases) {
      const reply = await fx.post("/api/v1/records/customer/view", body, auth);
      assert.equal(reply.status, 400, JSON.stringify(body));
      assert.equal(reply.json.code, code);
    }
  });

  it("sorts and filters only on the fields each record kind allows", async () => {
    const auth = { sessiontoken: admin.token };
    const index = { start: 0, end: 5 };
    const refused: Array<[string, unknown, string, string]> = [
      [
        "customer",
        { type: "index", index, sortBy: "amount" },
        "UNKNOWN_SORT_FIELD",
        "Cannot sort customer records by amount (sortable: createdAt, updatedAt)",
      ],
      [
        "product-code",
        { type: "index", index, sort: "desc", sortBy: "offerNo" },
        "UNKNOWN_SORT_FIELD",
        "Cannot sort product-code records by offerNo (sortable: createdAt, updatedAt)",
      ],
      [
        "customer",
        { type: "index", index, filters: { customerId: "65a1c0de0000000000000001" } },
        "UNKNOWN_FILTER",
        "Unknown filter for customer records: customerId",
      ],
      ["make", { type: "index", index, filters: { status: "open" } }, "UNKNOWN_FILTER", "Unknown filter for make records: status"],
    ];
    for (const [kind, body, code, message] of refused) {
      const reply = await fx.post(`/api/v1/records/${kind}/view`, body, auth);
      assert.equal(reply.status, 400, JSON.stringify(body));
      assert.deepEqual([reply.json.code, reply.json.message], [code, message]);
    }
    for (const sortBy of ["createdAt", "updatedAt"]) {
      const sorted = await fx.post("/api/v1/records/product-code/view", { type: "index", index, sort: "desc", sortBy }, auth);
      assert.equal(sorted.status, 200, sortBy);
      assert.equal(sorted.json.data.length, 5);
    }
    const literal = await fx.post("/api/v1/records/customer/search", { query: ".*", neededFields: "customerName" }, auth);
    assert.deepEqual(literal.json.data, []);
  });
});

describe("records view and search", () => {
  it("pages by index with totalCount, projects neededFields and keeps the firm id private", async () => {
    const auth = { sessiontoken: admin.token };
    const page = await fx.post("/api/v1/records/product-code/view", { type: "index", index: { start: 1, end: 3 }, neededFields: "name" }, auth);
    assert.equal(page.json.success, true);
    assert.equal(page.json.totalCount, 5);
    assert.equal(page.json.data.length, 2);
    assert.deepEqual(Object.keys(page.json.data[0]).sort(), ["_id", "name"]);

    const full = await fx.post("/api/v1/records/customer/view", { type: "id", value: page.json.data[0]._id }, auth);
    assert.equal(full.status, 404, "a product code id is no customer");
    const customers = await fx.post("/api/v1/records/customer/view", { type: "index", index: { start: 0, end: 1 } }, auth);
    assert.equal(customers.json.data[0].firmId, undefined);
    const one = await fx.post("/api/v1/records/customer/view", { type: "id", value: customers.json.data[0]._id }, auth);
    assert.equal(one.json.data.customerName, customers.json.data[0].customerName);
  });

  it("narrows by scope keys and searches case-insensitively", async () => {
    const auth = { sessiontoken: admin.token };
    const heads = await fx.post("/api/v1/records/product-head/search", { query: "pvc", neededFields: "name" }, auth);
    assert.deepEqual(
      heads.json.data.map((head: any) => head.name),
      ["PVC Fittings"],
    );
    const codes = await fx.post("/api/v1/records/product-code/search", { query: "", headId: heads.json.data[0]._id, limit: 30 }, auth);
    assert.deepEqual(
      codes.json.data.map((code: any) => code.name),
      ["PVC-ELB-90-1IN", "PVC-TEE-2IN"],
    );
  });
});

describe("version, CORS and blobs", () => {
  it("answers /api/version and always sends x-app-version; an old client gets 426", async () => {
    const reply = await fx.post("/api/version");
    assert.equal(reply.json.currentVersion, "1.1.77");
    assert.equal(reply.headers.get("x-app-version"), "1.1.77");
    const old = await fx.post("/api/version", {}, { "x-app-version": "1.1.7" });
    assert.equal(old.status, 426);
    assert.equal(old.json.code, "CLIENT_TOO_OLD");
  });

  it("answers credentialed CORS for the desktop origin only and refuses posts from other pages", async () => {
    const preflight = await fetch(fx.url + "/api/v1/records/customer/view", {
      method: "OPTIONS",
      headers: { origin: "vornhal://localhost", "access-control-request-headers": "sessiontoken" },
    });
    assert.equal(preflight.status, 204);
    assert.equal(preflight.headers.get("access-control-allow-origin"), "vornhal://localhost");
    assert.equal(preflight.headers.get("access-control-allow-credentials"), "true");
    assert.match(preflight.headers.get("access-control-allow-headers")!, /sessiontoken/);

    const foreign = await fx.post("/api/auth/login", { firmUsername: "demo", username: "admin", password: "x" }, { origin: "https://evil.example" });
    assert.equal(foreign.status, 403);
    assert.equal(foreign.headers.get("access-control-allow-origin"), null);
  });

  it("streams the firm logo as a blob", async () => {
    const res = await fetch(fx.url + "/api/v1/firms/logo-stream", { method: "POST", headers: { sessiontoken: admin.token } });
    assert.equal(res.headers.get("content-type"), "image/png");
    const bytes = new Uint8Array(await res.arrayBuffer());
    assert.deepEqual([...bytes.slice(1, 4)], [0x50, 0x4e, 0x47]);
  });
});

describe("the web client", () => {
  it("serves build files, falls back to the host page and never leaves the build folder", async () => {
    const cases: Array<[string, RegExp]> = [
      ["/", /<title>Vornhal/],
      ["/procurement/purchase-orders?x=1", /<title>Vornhal/],
      ["/assets/app-1234.js", /console\.log/],
      ["/%2e%2e/package.json", /<title>Vornhal/],
      ["/..%2f..%2fetc/passwd", /<title>Vornhal/],
    ];
    for (const [path, body] of cases) {
      const res = await fetch(fx.url + path);
      assert.equal(res.status, 200, path);
      assert.match(await res.text(), body, path);
    }
    const version = await (await fetch(fx.url + "/version.json")).json();
    assert.equal(version.version, "0.0.106");
    const apiGet = await fetch(fx.url + "/api/v1/unknown");
    assert.equal(apiGet.status, 405);
  });
});
