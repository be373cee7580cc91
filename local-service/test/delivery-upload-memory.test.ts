import assert from "node:assert/strict";
import http from "node:http";
import { after, before, it } from "node:test";
import { sessionTokenAt } from "./support/service-fixture.ts";
import { startServiceProcess, type ServiceProcess } from "./support/service-process.ts";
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
  return new Promise((resolve, reject) => {
    const boundary = "vornhal-test-boundary";
    const field = (name: string, value: string) => `--${boundary}\r\nContent-Disposition: form-data; name="${name}"\r\n\r\n${value}\r\n`;
    const products = [{ productId: coastalTeeLine, quantity: 1, fromGodownId: mainGodown, fromRoomId: roomA, fromRackId: rackA2, makeId: supreme }];
    const head = field("orderId", coastalOrder) + field("deliveryDate", String(Date.now())) + field("products", JSON.stringify(products)) + field("transportName", "Blue Dart") + field("invoiceNumber", "INV-9");
    const request = http.request(`${service.url}/api/v1/inventory/delivery/generate`, {
      method: "POST",
      headers: { "content-type": `multipart/form-data; boundary=${boundary}`, "transfer-encoding": "chunked", sessiontoken: token },
    });
    let answered = false;
    request.on("response", (response) => {
      answered = true;
      response.resume();
      resolve(response.statusCode ?? 0);
      request.destroy();
    });
    request.on("error", (error) => (answered ? undefined : reject(error)));
    const write = async (bytes: Buffer | string) => {
      if (!request.write(bytes)) await new Promise((done) => request.once("drain", done));
    };
    (async () => {
      await write(head);
      for (let file = 0; file < 6 && !answered && !request.destroyed; file++) {
        await write(`--${boundary}\r\nContent-Disposition: form-data; name="files"; filename="scan-${file}.bin"\r\nContent-Type: application/octet-stream\r\n\r\n`);
        for (let sent = 0; sent < 45 * MB && !answered && !request.destroyed; sent += chunk.length) await write(chunk);
        await write("\r\n");
      }
      if (!answered && !request.destroyed) request.end(`--${boundary}--\r\n`);
    })().catch(() => undefined);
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
