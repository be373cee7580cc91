import assert from "node:assert/strict";
import { after, before, beforeEach, describe, it } from "node:test";
import { demoPassword, startFixture, type Fixture } from "./support/service-fixture.ts";

let fx: Fixture;

before(async () => {
  fx = await startFixture();
});
beforeEach(() => fx.post("/__test/reset"));
after(() => fx.close());

const who = { companyUsername: "demo", username: "sales" };
const signInWith = (password: string) => fx.post("/api/auth/login", { firmUsername: "demo", username: "sales", password });
const lastCode = async () => (await fx.post("/__test/recovery-code", { username: "sales" })).json.data.code as string;

describe("password recovery", () => {
  it("mails a code, verifies it, sets the new password and ends the old sessions", async () => {
    const { socket } = await fx.session("sales");
    const requested = await fx.post("/api/auth/forgot-password/request", { companyUsername: " demo ", username: "sales" });
    assert.equal(requested.json.success, true);
    const code = await lastCode();
    assert.match(code, /^\d{8}$/);

    const wrong = code === "00000000" ? "11111111" : "00000000";
    const refused = await fx.post("/api/auth/forgot-password/verify-otp", { ...who, otp: wrong });
    assert.deepEqual([refused.status, refused.json.code], [400, "OTP_INVALID"]);
    const verified = await fx.post("/api/auth/forgot-password/verify-otp", { ...who, otp: code });
    assert.equal(verified.json.success, true);

    const reset = await fx.post("/api/auth/forgot-password/reset", {
      otp: code,
      newpassword: "N3w-Secret!",
      companyusername: "demo",
      username: "sales",
    });
    assert.equal(reset.json.success, true);
    assert.equal((await socket.closed).code, 4002);
    assert.equal((await signInWith(demoPassword("sales"))).json.success, false);
    assert.equal((await signInWith("N3w-Secret!")).json.success, true);

    const reused = await fx.post("/api/auth/forgot-password/reset", {
      otp: code,
      newpassword: "Another-1",
      companyusername: "demo",
      username: "sales",
    });
    assert.equal(reused.json.code, "OTP_EXPIRED", "a used code is gone");
  });

  it("locks the code after five wrong tries, even for the right code afterwards", async () => {
    await fx.post("/api/auth/forgot-password/request", who);
    const code = await lastCode();
    const wrong = code === "00000000" ? "11111111" : "00000000";
    const codes: string[] = [];
    for (let i = 0; i < 5; i += 1) codes.push((await fx.post("/api/auth/forgot-password/verify-otp", { ...who, otp: wrong })).json.code);
    assert.deepEqual(codes, ["OTP_INVALID", "OTP_INVALID", "OTP_INVALID", "OTP_INVALID", "OTP_LOCKED"]);
    const locked = await fx.post("/api/auth/forgot-password/verify-otp", { ...who, otp: code });
    assert.equal(locked.json.code, "OTP_LOCKED");
  });

  it("answers an unknown account exactly like a known one and issues nothing", async () => {
    const known = await fx.post("/api/auth/forgot-password/request", { companyUsername: "demo", username: "sales" });
    const reply = await fx.post("/api/auth/forgot-password/request", { companyUsername: "demo", username: "nobody" });
    assert.deepEqual([reply.status, reply.json.success, reply.json.maskedEmail], [200, true, ""]);
    assert.deepEqual([reply.status, reply.json], [known.status, known.json]);
    assert.equal((await fx.post("/__test/recovery-code", { username: "nobody" })).status, 404);
    const username = await fx.post("/api/auth/forgot-username/request", { email: "nobody@example.com" });
    assert.equal(username.json.success, true);
  });
});

describe("first-login onboarding", () => {
  const png = new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0]);
  const upload = (token: string, path: string, bytes: Uint8Array<ArrayBuffer>, type: string) => {
    const form = new FormData();
    form.append("file", new Blob([bytes], { type }), "document");
    return fetch(fx.url + path, { method: "POST", headers: { sessiontoken: token }, body: form }).then(async (res) => ({
      status: res.status,
      json: await res.json(),
    }));
  };
  const profile = {
    email: "rohan@demo-traders.example",
    address: ["  ", "7 Lake View", "Pune"],
    aadharNumber: 234567890123,
    panNumber: "abcde1234f",
    username: "Rohan.M",
  };

  it("takes the documents, the profile and the new password, then opens the service", async () => {
    const { token } = await fx.session("newhire");
    const early = await fx.post("/api/v1/users/setup-profile", profile, { sessiontoken: token });
    assert.deepEqual([early.status, early.json.message], [400, "Aadhar document (image or PDF) is required"]);

    const script = await upload(token, "/api/v1/users/aadhar-upload", new Uint8Array(new TextEncoder().encode("<script>")), "image/png");
    assert.deepEqual([script.status, script.json.code], [400, "INVALID_FILE_TYPE"], "the content decides, not the declared type");
    const first = await upload(token, "/api/v1/users/aadhar-upload", png, "image/png");
    assert.equal(first.json.success, true);
    const chosenAgain = await upload(token, "/api/v1/users/aadhar-upload", png, "image/png");
    assert.equal(fx.service.context.store.get("FileUpload", first.json.data._id), undefined, "a document chosen again replaces the one before");
    assert.equal(fx.service.context.store.get("FileUpload", chosenAgain.json.data._id)?.category, "aadharDocument");
    assert.equal((await upload(token, "/api/v1/users/pan-upload", png, "image/png")).json.success, true);

    const saved = await fx.post("/api/v1/users/setup-profile", profile, { sessiontoken: token });
    assert.equal(saved.json.success, true);
    assert.equal(saved.json.data.username, "rohan.m");
    assert.deepEqual(saved.json.data.address, ["7 Lake View", "Pune"]);
    assert.equal(saved.json.data.panNumber, undefined, "identity numbers stay in the service");

    const badPan = await fx.post("/api/v1/users/setup-profile", { ...profile, panNumber: "ABCD1234F" }, { sessiontoken: token });
    assert.equal(badPan.json.message, "PAN number is required (e.g., ABCDE1234F)");

    const change = (currentPassword: string, newPassword: string, confirmPassword = newPassword) =>
      fx.post("/api/v1/users/change-password", { currentPassword, newPassword, confirmPassword }, { sessiontoken: token });
    assert.equal((await change(demoPassword("newhire"), "short")).json.message, "Password must be at least 8 characters");
    assert.equal((await change(demoPassword("newhire"), "Long-enough-1", "Long-enough-2")).json.message, "Passwords do not match");
    assert.equal((await change("not-the-temp", "Long-enough-1")).json.code, "INVALID_PASSWORD");
    assert.equal((await change(demoPassword("newhire"), "Long-enough-1")).json.success, true);

    const units = await fx.post("/api/v1/records/product-unit/view", { type: "index", index: { start: 0, end: 9999 } }, { sessiontoken: token });
    assert.equal(units.json.data.length, 4);
  });

  it("lets only the administrator set up the firm", async () => {
    const body = {
      name: "Demo Traders",
      email: "office@demo.example",
      address: { house: "1", street: "MG Road", city: "Pune", state: "Maharashtra", pincode: "411001" },
    };
    const sales = await fx.session("sales");
    assert.equal((await fx.post("/api/v1/firms/setup", body, { sessiontoken: sales.token })).status, 403);
    const admin = await fx.session("admin");
    const missing = await fx.post("/api/v1/firms/setup", { ...body, address: { ...body.address, city: " " } }, { sessiontoken: admin.token });
    assert.equal(missing.json.message, "All address fields are required");
    const saved = await fx.post("/api/v1/firms/setup", body, { sessiontoken: admin.token });
    assert.equal(saved.json.data.address.country, "India");
  });
});
