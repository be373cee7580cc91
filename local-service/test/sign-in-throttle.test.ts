import assert from "node:assert/strict";
import http from "node:http";
import { describe, it } from "node:test";
import { defaultSignInThrottle } from "../src/auth/sign-in-throttle.ts";
import { demoPassword, startFixture } from "./support/service-fixture.ts";
import { startServiceProcess } from "./support/service-process.ts";

const never = { accountDelayAfter: 1e9, accountLockAfter: 1e9, addressDelayAfter: 1e9, addressLockAfter: 1e9 };

/** A clock the throttle reads, moved by hand instead of waiting. */
function handClock() {
  let time = Date.now();
  return { now: () => time, advance: (ms: number) => void (time += ms) };
}

describe("failed sign-ins", () => {
  it("slow down, then lock an account, known or not, until the window has passed", async () => {
    const lockMs = 1500;
    const clock = handClock();
    const fx = await startFixture({
      signInThrottle: { ...defaultSignInThrottle, lockMs, firstDelayMs: 1, maxDelayMs: 5, accountDelayAfter: 3, accountLockAfter: 5 },
      signInClock: clock.now,
    });
    try {
      const login = (firmUsername: string, username: string, password: string) =>
        fx.post("/api/auth/login", { firmUsername, username, password, deviceClass: "pc" });
      for (const [firm, user] of [
        ["demo", "admin"],
        ["nowhere", "nobody"],
      ] as const) {
        for (let i = 0; i < 5; i++) {
          clock.advance(10); // past the short growing delay
          assert.equal((await login(firm, user, "wrong")).json.code, "INVALID_CREDENTIALS", `${firm}/${user} try ${i + 1}`);
        }
        // Locked: the right password is refused too, with the same words whether the account exists or not.
        const locked = await login(firm, user, firm === "demo" ? demoPassword("admin") : "x");
        assert.equal(locked.status, 429);
        assert.equal(locked.json.code, "TOO_MANY_ATTEMPTS");
        assert.match(locked.json.message, /^Too many failed sign-in attempts\. Sign-in is locked for [12] seconds?\.$/);
      }
      // Another account is not affected; the locked one opens again once the window has passed.
      assert.equal((await login("demo", "sales", demoPassword("sales"))).json.success, true);
      // The unknown account was locked last, at the clock's present time: it stays locked to the last moment.
      clock.advance(lockMs - 1);
      assert.equal((await login("nowhere", "nobody", "x")).status, 429);
      clock.advance(1);
      assert.equal((await login("nowhere", "nobody", "x")).json.code, "INVALID_CREDENTIALS");
      assert.equal((await login("demo", "admin", demoPassword("admin"))).json.success, true);
    } finally {
      await fx.close();
    }
  });

  it("lock an address that tries many accounts", async () => {
    const clock = handClock();
    const fx = await startFixture({
      signInThrottle: { ...defaultSignInThrottle, ...never, firstDelayMs: 1, maxDelayMs: 5, addressDelayAfter: 4, addressLockAfter: 6 },
      signInClock: clock.now,
    });
    try {
      for (let i = 0; i < 6; i++) {
        clock.advance(10);
        await fx.post("/api/auth/login", { firmUsername: "demo", username: `guess${i}`, password: "x", deviceClass: "pc" });
      }
      const reply = await fx.post("/api/auth/login", { firmUsername: "demo", username: "admin", password: demoPassword("admin"), deviceClass: "pc" });
      assert.equal(reply.status, 429);
      assert.match(reply.json.message, /locked for 15 minutes/);
    } finally {
      await fx.close();
    }
  });
});

describe("parallel sign-ins", () => {
  it("are counted as they arrive: tries past the allowed number are refused unchecked, the right one too", async () => {
    const settings = { ...defaultSignInThrottle, firstDelayMs: 60_000 };
    const fx = await startFixture({ signInThrottle: settings });
    try {
      const tries = Array.from({ length: 45 }, (_, i) => (i === 44 ? demoPassword("admin") : `guess-${i}`));
      const replies = await Promise.all(
        tries.map((password) => fx.post("/api/auth/login", { firmUsername: "demo", username: "admin", password, deviceClass: "pc" })),
      );
      const checked = replies.filter((reply) => reply.json.code === "INVALID_CREDENTIALS").length;
      assert.ok(checked <= settings.accountDelayAfter, `${checked} passwords were compared`);
      assert.deepEqual([replies[44]!.status, replies[44]!.json.code], [429, "TOO_MANY_ATTEMPTS"]);
    } finally {
      await fx.close();
    }
  });

  it("give the address back the try of a good sign-in, with the lock that try reached", async () => {
    const clock = handClock();
    const fx = await startFixture({
      signInThrottle: { ...defaultSignInThrottle, ...never, firstDelayMs: 1, maxDelayMs: 5, addressDelayAfter: 2, addressLockAfter: 3 },
      signInClock: clock.now,
    });
    try {
      const login = (username: string, password: string) =>
        fx.post("/api/auth/login", { firmUsername: "demo", username, password, deviceClass: "pc" });
      for (const guess of ["guess0", "guess1"]) {
        clock.advance(10); // past the short growing delay
        assert.equal((await login(guess, "x")).json.code, "INVALID_CREDENTIALS");
      }
      // Each good sign-in reserves the address's third try, which locks it until the sign-in gives it back.
      for (const user of ["admin", "sales", "admin"] as const) {
        clock.advance(10);
        assert.equal((await login(user, demoPassword(user))).json.success, true, user);
      }
    } finally {
      await fx.close();
    }
  });
});

describe("a sign-in flood", () => {
  it("leaves the service answering other requests, refusing what it cannot hash soon with 429", async () => {
    // The service in its own process, so the flood's client does not share its event loop.
    const service = await startServiceProcess();
    const post = async (path: string, body: unknown = {}) => {
      const res = await fetch(service.url + path, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify(body) });
      return { status: res.status, json: await res.json() };
    };
    /** A post from another loopback address: one address alone meets the sign-in throttle long before hashing. */
    const postFrom = (localAddress: string, path: string, body: unknown) =>
      new Promise<{ status: number; json: any }>((resolve, reject) => {
        const text = JSON.stringify(body);
        const request = http.request(
          service.url + path,
          { method: "POST", localAddress, headers: { "content-type": "application/json", "content-length": Buffer.byteLength(text) } },
          (res) => {
            let reply = "";
            res.setEncoding("utf8");
            res.on("data", (chunk: string) => (reply += chunk));
            res.on("end", () => resolve({ status: res.statusCode ?? 0, json: JSON.parse(reply) }));
          },
        );
        request.on("error", reject);
        request.end(text);
      });
    try {
      // From forty addresses, as a flood from many machines comes: far more tries than the hash
      // queue holds, few enough connections for a small machine's loopback to take at once.
      let settled = 0;
      let markQueueFull!: () => void;
      const queueFull = new Promise<void>((resolve) => (markQueueFull = resolve));
      const flood = Array.from({ length: 200 }, (_, i) =>
        postFrom(`127.0.0.${2 + (i % 40)}`, "/api/auth/login", {
          firmUsername: "no-such-firm",
          username: `user${i}`,
          password: "wrong",
          deviceClass: "pc",
        }).then((reply) => {
          settled += 1;
          if (reply.json.code === "BUSY") markQueueFull();
          return reply;
        }),
      );
      // The first "busy" refusal says the hash queue is full: sign-ins are waiting to be hashed.
      await queueFull;
      const [page, version] = await Promise.all([fetch(service.url + "/"), post("/api/version")]);
      const settledWhenAnswered = settled;
      assert.equal(page.status, 200);
      assert.equal(version.status, 200);
      // Without the gate the host page's file read waited behind every hash of the flood.
      assert.ok(settledWhenAnswered < flood.length, "the other requests were answered only after the whole flood");
      const replies = await Promise.all(flood);
      for (const reply of replies) {
        assert.ok(reply.json.code === "INVALID_CREDENTIALS" || reply.status === 429, JSON.stringify(reply));
      }
    } finally {
      await service.stop();
    }
  });
});
