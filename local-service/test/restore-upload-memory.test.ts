import assert from "node:assert/strict";
import { after, before, it } from "node:test";
import { startServiceProcess, type ServiceProcess } from "./support/service-process.ts";
import { streamedPost } from "./support/streamed-post.ts";

let service: ServiceProcess;
before(async () => {
  service = await startServiceProcess();
});
after(() => service.stop());

const uploadBytes = 50 * 1024 * 1024;
const chunk = Buffer.alloc(1024 * 1024, 0x61);

/** Posts a 50 MB multipart archive with a wrong token, written in 1 MB pieces; stops writing once answered. */
function wrongTokenUpload(): Promise<number> {
  const boundary = "vornhal-test-boundary";
  const head = Buffer.from(
    `--${boundary}\r\nContent-Disposition: form-data; name="archive"; filename="firm.tar.gz"\r\nContent-Type: application/gzip\r\n\r\n`,
  );
  const tail = Buffer.from(`\r\n--${boundary}--\r\n`);
  const headers = { "content-type": `multipart/form-data; boundary=${boundary}`, "content-length": head.length + uploadBytes + tail.length };
  return streamedPost(`${service.url}/api/firm-backup/restore?token=wrong`, headers, async (write) => {
    if (!(await write(head))) return;
    for (let sent = 0; sent < uploadBytes; sent += chunk.length) if (!(await write(chunk))) return;
    await write(tail);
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
