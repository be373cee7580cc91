import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { newHeadForm } from "./support/record-forms.ts";
import { msp25, msPipes, tataSteel } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const MB = 1024 * 1024;

const standIn = signedInService();
const { asAdmin, asSales } = standIn;

async function upload(kind: string, id: string, files: Array<[string, Uint8Array | string, string]>, headers = standIn.admin) {
  const form = new FormData();
  form.append("id", id);
  for (const [name, content, type] of files) form.append("files", new Blob([content as BlobPart], { type }), name);
  const res = await fetch(`${standIn.fx.url}/api/v1/records/${kind}/attachments/add`, { method: "POST", body: form, headers });
  return { status: res.status, json: await res.json() };
}

const info = async (kind: string, id: string, headers = standIn.admin) =>
  standIn.fx.post(`/api/v1/records/${kind}/attachments/info`, { id }, headers);

describe("documents of products and makes", () => {
  it("uploads, lists, downloads and removes files of each kind it keeps", async () => {
    for (const [kind, id] of [
      ["make", tataSteel],
      ["product-head", msPipes],
      ["product-code", msp25],
    ] as const) {
      const added = await upload(kind, id, [
        ["datasheet.pdf", "%PDF-1.4 tiny", "application/pdf"],
        ["../../etc/notes.txt", "hello", "text/plain"],
      ]);
      assert.equal(added.status, 200, kind);
      assert.equal(added.json.message, "Files uploaded successfully");
      const listed = (await info(kind, id)).json.data.attachments;
      assert.deepEqual(
        listed.map((file: { filename: string }) => file.filename),
        ["datasheet.pdf", "notes.txt"],
        kind,
      );
      assert.equal(listed[0].size, 13);
      assert.equal(listed[0].uploadedByName, "Firm Administrator");

      const res = await fetch(`${standIn.fx.url}/api/v1/records/${kind}/attachments/download`, {
        method: "POST",
        headers: { "content-type": "application/json", ...standIn.admin },
        body: JSON.stringify({ id, fileId: listed[0]._id, download: false }),
      });
      assert.equal(res.headers.get("content-type"), "application/pdf");
      assert.equal(await res.text(), "%PDF-1.4 tiny");

      const removed = await asAdmin(`/api/v1/records/${kind}/attachments/remove`, { id, fileId: listed[0]._id });
      assert.equal(removed.json.message, "Attachment removed");
      assert.deepEqual(
        (await info(kind, id)).json.data.attachments.map((file: { filename: string }) => file.filename),
        ["notes.txt"],
      );
    }
  });

  it("keeps each document with the type its bytes show, never the declared type or the name", async () => {
    const xhtml = '<html xmlns="http://www.w3.org/1999/xhtml"><script>parent.stolen = localStorage</script></html>';
    const png = new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]);
    const cases: Array<[name: string, content: Uint8Array | string, declared: string, stored: string]> = [
      ["price-list.pdf", xhtml, "text/xsl", "application/octet-stream"],
      ["page.html", "<h1>hi</h1>", "text/html", "application/octet-stream"],
      ["photo.html", png, "text/html", "image/png"],
      ["scan", "%PDF-1.7 body", "text/xsl", "application/pdf"],
      ["sheet.xlsx", "PK\u0003\u0004....xl/workbook.xml", "application/pdf", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"],
    ];
    for (const [name, content, declared] of cases)
      assert.equal((await upload("product-head", msPipes, [[name, content, declared]])).status, 200, name);
    const listed = (await info("product-head", msPipes)).json.data.attachments;
    assert.deepEqual(
      listed.map((file: { mimeType: string }) => file.mimeType),
      cases.map(([, , , stored]) => stored),
    );
    const res = await fetch(`${standIn.fx.url}/api/v1/records/product-head/attachments/download`, {
      method: "POST",
      headers: { "content-type": "application/json", ...standIn.admin },
      body: JSON.stringify({ id: msPipes, fileId: listed[0]._id, download: false }),
    });
    assert.equal(res.headers.get("content-type"), "application/octet-stream");
  });

  it("refuses a file over 50 MB and keeps nothing of that upload", async () => {
    const big = new Uint8Array(50 * MB + 1);
    const reply = await upload("make", tataSteel, [
      ["small.txt", "x", "text/plain"],
      ["huge.bin", big, "application/octet-stream"],
    ]);
    assert.equal(reply.status, 413);
    assert.match(reply.json.message, /Max size per file is 50 MB\. Skipped: huge\.bin/);
    assert.deepEqual((await info("make", tataSteel)).json.data.attachments, []);
  });

  it("takes several files in one upload but not past the record's total", async () => {
    const thirty = new Uint8Array(30 * MB);
    const two = await upload("make", tataSteel, [
      ["a.bin", thirty, "application/octet-stream"],
      ["b.bin", thirty, "application/octet-stream"],
    ]);
    assert.equal(two.status, 200);
    for (const name of ["c.bin", "d.bin", "e.bin", "f.bin"]) assert.equal((await upload("make", tataSteel, [[name, thirty, "x/y"]])).status, 200);
    const over = await upload("make", tataSteel, [["g.bin", new Uint8Array(30 * MB), "x/y"]]);
    assert.equal(over.status, 413);
    assert.match(over.json.message, /200 MB/);
    assert.equal((await info("make", tataSteel)).json.data.attachments.length, 6);
  });

  it("checks who may read and change documents, and which record a file belongs to", async () => {
    await upload("product-head", msPipes, [["datasheet.pdf", "%PDF", "application/pdf"]]);
    const fileId = (await info("product-head", msPipes)).json.data.attachments[0]._id;
    // The sales user may view heads but not edit them.
    assert.equal((await info("product-head", msPipes, standIn.sales)).status, 200);
    assert.equal((await upload("product-head", msPipes, [["x.txt", "x", "text/plain"]], standIn.sales)).status, 403);
    assert.equal((await asSales("/api/v1/records/product-head/attachments/remove", { id: msPipes, fileId })).status, 403);
    // A file is reached only through the record it is attached to.
    const elsewhere = await asAdmin("/api/v1/records/make/attachments/download", { id: tataSteel, fileId, download: false });
    assert.equal(elsewhere.status, 404);
    const unknown = await info("make", "65a1c0de00000000000000ff");
    assert.equal(unknown.status, 404);
    assert.equal((await upload("make", tataSteel, [])).status, 400);
  });

  it("deletes a record's documents with it, and the storage use drops with them", async () => {
    const usedBytes = async () => {
      // The firm's storage use as a new window of another user receives it.
      const { init, socket } = await standIn.fx.session("sales");
      socket.ws.close();
      return init.payload.storage.usedBytes as number;
    };
    const headId = (await asAdmin("/api/v1/records/product-head/add", newHeadForm)).json.data._id;
    const before = await usedBytes();
    assert.equal((await upload("product-head", headId, [["drawing.pdf", new Uint8Array(3 * MB), "application/pdf"]])).status, 200);
    const fileId = (await info("product-head", headId)).json.data.attachments[0]._id;
    assert.equal(await usedBytes(), before + 3 * MB);

    assert.equal((await asAdmin("/api/v1/records/product-head/delete", { headId })).status, 200);
    assert.equal(await usedBytes(), before);
    assert.equal(standIn.fx.service.context.store.get("FileUpload", fileId), undefined);
  });
});
