import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { postForm } from "./support/post-form.ts";
import { coastalOrder, partlyDeliveredOrder, pendingEnquiry, tataSteel } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const MB = 1024 * 1024;
const standIn = signedInService();

describe("upload limits", () => {
  it("takes a drop of two 30 MB files on an order's additional attachments, and refuses a 51 MB file by name", async () => {
    const url = `${standIn.fx.url}/api/v1/orders/additional-attachments/add`;
    const drop = await postForm(url, standIn.admin, { id: partlyDeliveredOrder }, [
      ["scan-1.pdf", new Uint8Array(30 * MB)],
      ["scan-2.pdf", new Uint8Array(30 * MB)],
    ]);
    assert.equal(drop.status, 200, JSON.stringify(drop.json));
    assert.deepEqual(
      drop.json.data.attachments.map((file: { size: number }) => file.size),
      [30 * MB, 30 * MB],
    );

    const big = await postForm(url, standIn.admin, { id: partlyDeliveredOrder }, [["huge.pdf", new Uint8Array(51 * MB)]]);
    assert.deepEqual([big.status, big.json.message], [413, "Max size per file is 50 MB. Skipped: huge.pdf"]);
  });

  it("refuses a file part without a file name, naming its field", async () => {
    const boundary = "vornhal-test-boundary";
    const cases: Array<[path: string, idField: string, id: string]> = [
      ["records/make/attachments/add", "id", tataSteel],
      ["records/enquiry/attachments/add", "id", pendingEnquiry],
      ["inventory/delivery/generate", "orderId", coastalOrder],
    ];
    for (const disposition of ['form-data; name="files"', 'form-data; name="files"; filename=""']) {
      for (const [path, idField, id] of cases) {
        const body =
          `--${boundary}\r\nContent-Disposition: form-data; name="${idField}"\r\n\r\n${id}\r\n` +
          `--${boundary}\r\nContent-Disposition: ${disposition}\r\nContent-Type: application/octet-stream\r\n\r\n%PDF-1.4 x\r\n--${boundary}--\r\n`;
        const res = await fetch(`${standIn.fx.url}/api/v1/${path}`, {
          method: "POST",
          body,
          headers: { ...standIn.admin, "content-type": `multipart/form-data; boundary=${boundary}` },
        });
        const reply = await res.json();
        assert.deepEqual([res.status, reply.message], [400, "The file in field `files` has no file name."], `${path}: ${disposition}`);
      }
    }
  });
});
