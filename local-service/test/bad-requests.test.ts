import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { rawExchange } from "./support/raw-request.ts";
import { startFixture, type Fixture } from "./support/service-fixture.ts";

let fx: Fixture;
before(async () => {
  fx = await startFixture();
});
after(() => fx.close());

const upgrade = (target: string, host = "127.0.0.1", extra = "") =>
  `GET ${target} HTTP/1.1\r\nHost: ${host}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n` +
  `Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n${extra}\r\n`;

async function stillServing(): Promise<void> {
  const reply = await fx.post("/api/version");
  assert.equal(reply.status, 200);
  assert.equal(reply.json.success, true);
}

describe("requests the service cannot read", () => {
  // [what, raw request, the status it must answer, or "closed" when dropping the connection is the answer]
  const cases: Array<[string, string, string]> = [
    ["absolute target with an impossible port", "GET http://x:99999/ HTTP/1.1\r\nHost: x:99999\r\n\r\n", "400"],
    ["absolute target on a service path", "POST http://x:99999/api/version HTTP/1.1\r\nHost: x:99999\r\nContent-Length: 0\r\n\r\n", "400"],
    ["unparsable Host on a service path", "POST /api/version HTTP/1.1\r\nHost: [::bad\r\nContent-Length: 0\r\n\r\n", "200"],
    ["target that is no path", "GET %%% HTTP/1.1\r\nHost: a\r\n\r\n", "400"],
    ["badly escaped path", "GET /%zz HTTP/1.1\r\nHost: a\r\n\r\n", "400"],
    ["unknown method", "BREW / HTTP/1.1\r\nHost: a\r\n\r\n", "400"],
    ["no request line", "GARBAGE\r\n\r\n", "400"],
    ["oversize headers", `GET / HTTP/1.1\r\nHost: a\r\nX-Big: ${"a".repeat(70_000)}\r\n\r\n`, "431"],
    ["malformed JSON body", 'POST /api/auth/login HTTP/1.1\r\nHost: a\r\nContent-Type: application/json\r\nContent-Length: 5\r\n\r\n{"a":', "400"],
    ["socket upgrade to an absolute target", upgrade("http://x:99999/ws", "x:99999"), "400"],
    ["socket upgrade to '*'", upgrade("*"), "400"],
    ["socket upgrade to another path", upgrade("//ws"), "404"],
    ["socket upgrade from a foreign page", upgrade("/ws", "127.0.0.1", "Origin: https://evil.example\r\n"), "403"],
    ["socket upgrade without a key", "GET /ws HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nOrigin: OWN\r\n\r\n", "400"],
  ];
  for (const [what, bytes, expected] of cases) {
    it(`answers ${what} and keeps serving`, async () => {
      const outcome = await rawExchange(fx.service.port, bytes.replace("Origin: OWN", `Origin: ${fx.url}`));
      assert.match(outcome.statusLine, new RegExp(`^HTTP/1\\.1 ${expected} `), `${what}: ${JSON.stringify(outcome)}`);
      await stillServing();
    });
  }

  it("survives connections cut in the middle of a request or an upgrade", async () => {
    const cut = [
      'POST /api/auth/login HTTP/1.1\r\nHost: a\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n{"firm',
      "POST /api/firm-backup/restore?token=x HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: 1000\r\n\r\n--b\r\n",
      upgrade("/ws").slice(0, 60),
      "GET / HTTP/1.1\r\nHo",
    ];
    for (const bytes of cut) await rawExchange(fx.service.port, bytes, { cut: true });
    await stillServing();
  });
});
