import assert from "node:assert/strict";
import http from "node:http";
import { after, before, it } from "node:test";
import { startServiceProcess, type ServiceProcess } from "./support/service-process.ts";

let service: ServiceProcess;
before(async () => {
  service = await startServiceProcess();
});
after(() => service.stop());

const uploadBytes = 50 * 1024 * 1024;
const chunk = Buffer.alloc(1024 * 1024, 0x61);

/** Posts a 50 MB multipart archive with a wrong token, written in 1 MB pieces; stops writing once answered. */
function wrongTokenUpload(): Promise<number> {
  return new Promise((resolve, reject) => {
    const boundary = "vornhal-test-boundary";
    const head = Buffer.from(`--${boundary}\r\nContent-Disposition: form-data; name="archive"; filename="firm.tar.gz"\r\nContent-Type: application/gzip\r\n\r\n`);
    const tail = Buffer.from(`\r\n--${boundary}--\r\n`);
    const request = http.request(`${service.url}/api/firm-backup/restore?token=wrong`, {
      method: "POST",
      headers: { "content-type": `multipart/form-data; boundary=${boundary}`, "content-length": head.length + uploadBytes + tail.length },
    });
    let answered = false;
    request.on("response", (response) => {
      answered = true;
      response.resume();
      resolve(response.statusCode ?? 0);
      request.destroy();
    });
    request.on("error", (error) => (answered ? undefined : reject(error)));
    (async () => {
      if (!request.write(head)) await new Promise((done) => request.once("drain", done));
      for (let sent = 0; sent < uploadBytes && !answered && !request.destroyed; sent += chunk.length) {
        if (!request.write(chunk)) await new Promise((done) => request.once("drain", done));
      }
      if (!answered && !request.destroyed) request.end(tail);
    })().catch(() => undefined);
  });
}

it("refuses thirty parallel 50 MB restores with a wrong token without taking their bodies into memory", async () => {
  const statuses = await Promise.all(Array.from({ length: 30 }, () => wrongTokenUpload()));
  assert.deepEqual(new Set(statuses), new Set([400]));
  const { peakBytes } = await service.memory();
  // Taking the bodies in would need 1.5 GB; a generous bound well below that proves they stayed out.
  assert.ok(peakBytes < 400 * 1024 * 1024, `peak resident memory ${Math.round(peakBytes / 1048576)} MB`);
  const version = await fetch(`${service.url}/api/version`, { method: "POST" });
  assert.equal(version.status, 200);
});
