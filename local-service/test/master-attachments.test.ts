import assert from "node:assert/strict";
import { after, before, beforeEach, describe, it } from "node:test";
import { startFixture, type Fixture } from "./support/service-fixture.ts";

const TATA = "65a1c0de0000000000000007";
const MS_PIPES = "65a1c0de000000000000000b";
const MSP_25 = "65a1c0de0000000000000019";
const MB = 1024 * 1024;

let fx: Fixture;
let admin: Record<string, string>;
let sales: Record<string, string>;

before(async () => {
  fx = await startFixture();
});
beforeEach(async () => {
  await fx.post("/__test/reset");
  admin = { sessiontoken: (await fx.session("admin")).token };
  sales = { sessiontoken: (await fx.session("sales")).token };
});
after(() => fx.close());

async function upload(kind: string, id: string, files: Array<[string, Uint8Array | string, string]>, headers = admin) {
  const form = new FormData();
  form.append("id", id);
  for (const [name, content, type] of files) form.append("files", new Blob([content as BlobPart], { type }), name);
  const res = await fetch(`${fx.url}/api/v1/records/${kind}/attachments/add`, { method: "POST", body: form, headers });
  return { status: res.status, json: await res.json() };
}

const info = async (kind: string, id: string, headers = admin) => fx.post(`/api/v1/records/${kind}/attachments/info`, { id }, headers);

describe("documents of products and makes", () => {
  it("uploads, lists, downloads and removes files of each kind it keeps", async () => {
    for (const [kind, id] of [["make", TATA], ["product-head", MS_PIPES], ["product-code", MSP_25]] as const) {
      const added = await upload(kind, id, [
        ["datasheet.pdf", "%PDF-1.4 tiny", "application/pdf"],
        ["../../etc/notes.txt", "hello", "text/plain"],
      ]);
      assert.equal(added.status, 200, kind);
      assert.equal(added.json.message, "Files uploaded successfully");
      const listed = (await info(kind, id)).json.data.attachments;
      assert.deepEqual(listed.map((file: { filename: string }) => file.filename), ["datasheet.pdf", "notes.txt"], kind);
      assert.equal(listed[0].size, 13);
      assert.equal(listed[0].uploadedByName, "Firm Administrator");

      const res = await fetch(`${fx.url}/api/v1/records/${kind}/attachments/download`, {
        method: "POST",
        headers: { "content-type": "application/json", ...admin },
        body: JSON.stringify({ id, fileId: listed[0]._id, download: false }),
      });
      assert.equal(res.headers.get("content-type"), "application/pdf");
      assert.equal(await res.text(), "%PDF-1.4 tiny");

      const removed = await fx.post(`/api/v1/records/${kind}/attachments/remove`, { id, fileId: listed[0]._id }, admin);
      assert.equal(removed.json.message, "Attachment removed");
      assert.deepEqual((await info(kind, id)).json.data.attachments.map((file: { filename: string }) => file.filename), ["notes.txt"]);
    }
  });

  it("refuses a file over 50 MB and keeps nothing of that upload", async () => {
    const big = new Uint8Array(50 * MB + 1);
    const reply = await upload("make", TATA, [["small.txt", "x", "text/plain"], ["huge.bin", big, "application/octet-stream"]]);
    assert.equal(reply.status, 413);
    assert.match(reply.json.message, /Max size per file is 50 MB\. Skipped: huge\.bin/);
    assert.deepEqual((await info("make", TATA)).json.data.attachments, []);
  });

  it("takes several files in one upload but not past the record's total", async () => {
    const thirty = new Uint8Array(30 * MB);
    const two = await upload("make", TATA, [["a.bin", thirty, "application/octet-stream"], ["b.bin", thirty, "application/octet-stream"]]);
    assert.equal(two.status, 200);
    for (const name of ["c.bin", "d.bin", "e.bin", "f.bin"]) assert.equal((await upload("make", TATA, [[name, thirty, "x/y"]])).status, 200);
    const over = await upload("make", TATA, [["g.bin", new Uint8Array(30 * MB), "x/y"]]);
    assert.equal(over.status, 413);
    assert.match(over.json.message, /200 MB/);
    assert.equal((await info("make", TATA)).json.data.attachments.length, 6);
  });

  it("checks who may read and change documents, and which record a file belongs to", async () => {
    await upload("product-head", MS_PIPES, [["datasheet.pdf", "%PDF", "application/pdf"]]);
    const fileId = (await info("product-head", MS_PIPES)).json.data.attachments[0]._id;
    // The sales user may view heads but not edit them.
    assert.equal((await info("product-head", MS_PIPES, sales)).status, 200);
    assert.equal((await upload("product-head", MS_PIPES, [["x.txt", "x", "text/plain"]], sales)).status, 403);
    assert.equal((await fx.post("/api/v1/records/product-head/attachments/remove", { id: MS_PIPES, fileId }, sales)).status, 403);
    // A file is reached only through the record it is attached to.
    const elsewhere = await fx.post("/api/v1/records/make/attachments/download", { id: TATA, fileId, download: false }, admin);
    assert.equal(elsewhere.status, 404);
    const unknown = await info("make", "65a1c0de00000000000000ff");
    assert.equal(unknown.status, 404);
    assert.equal((await upload("make", TATA, [])).status, 400);
  });
});
