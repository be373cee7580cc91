import assert from "node:assert/strict";
import { after, before, it } from "node:test";
import { sessionTokenAt } from "./support/service-fixture.ts";
import { startServiceProcess, type ServiceProcess } from "./support/service-process.ts";
import { streamedPost } from "./support/streamed-post.ts";
import { coastalOrder, coastalTeeLine, mainGodown, rackA2, roomA, supreme } from "./support/seed-ids.ts";

const MB = 1024 * 1024;
let service: ServiceProcess;
let token: string;
before(async () => {
  service = await startServiceProcess();
  token = await sessionTokenAt(service.url, "admin");
});
after(() => service.stop());

const chunk = Buffer.alloc(MB, 0x61);

/**
 * Posts a delivery entry of six 45 MB files (270 MB) as a chunked body that declares no length,
 * written in 1 MB pieces; stops writing once answered.
 */
function largeDelivery(): Promise<number> {
  const boundary = "vornhal-test-boundary";
  const field = (name: string, value: string) => `--${boundary}\r\nContent-Disposition: form-data; name="${name}"\r\n\r\n${value}\r\n`;
  const products = [{ productId: coastalTeeLine, quantity: 1, fromGodownId: mainGodown, fromRoomId: roomA, fromRackId: rackA2, makeId: supreme }];
  const head =
    field("orderId", coastalOrder) +
    field("deliveryDate", String(Date.now())) +
    field("products", JSON.stringify(products)) +
    field("transportName", "Blue Dart") +
    field("invoiceNumber", "INV-9");
  const headers = { "content-type": `multipart/form-data; boundary=${boundary}`, "transfer-encoding": "chunked", sessiontoken: token };
  return streamedPost(`${service.url}/api/v1/inventory/delivery/generate`, headers, async (write) => {
    if (!(await write(head))) return;
    for (let file = 0; file < 6; file++) {
      if (
        !(await write(
          `--${boundary}\r\nContent-Disposition: form-data; name="files"; filename="scan-${file}.bin"\r\nContent-Type: application/octet-stream\r\n\r\n`,
        ))
      )
        return;
      for (let sent = 0; sent < 45 * MB; sent += chunk.length) if (!(await write(chunk))) return;
      if (!(await write("\r\n"))) return;
    }
    await write(`--${boundary}--\r\n`);
  });
}

it("refuses three parallel 270 MB delivery entries by their size without taking them into memory", async () => {
  const { currentBytes: startBytes } = await service.memory();
  const statuses = await Promise.all([largeDelivery(), largeDelivery(), largeDelivery()]);
  assert.deepEqual(statuses, [413, 413, 413]);
  const { peakBytes, currentBytes } = await service.memory();
  // Taking the files in would need 810 MB; a bound well below that proves they stayed on disk.
  assert.ok(peakBytes - startBytes < 200 * MB, `peak resident memory grew by ${Math.round((peakBytes - startBytes) / MB)} MB`);
  assert.ok(currentBytes - startBytes < 100 * MB, `resident memory after grew by ${Math.round((currentBytes - startBytes) / MB)} MB`);
});
