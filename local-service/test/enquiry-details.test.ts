import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { customerPoFile, pendingEnquiry, poArrivedEnquiry, submittedEnquiry } from "./support/seed-ids.ts";
import { signedInService, type SessionHeaders } from "./support/signed-in-service.ts";

const MB = 1024 * 1024;
const pdf = (text = "") => `%PDF-1.4 ${text}`;

const standIn = signedInService();
const { asAdmin } = standIn;

type Part = [name: string, content: Uint8Array | string];

/** Sends a multipart form: text fields, then one `files` part per file. */
async function sendForm(path: string, fields: Record<string, string>, files: Part[] = [], headers: SessionHeaders = standIn.admin) {
  const form = new FormData();
  for (const [name, value] of Object.entries(fields)) form.append(name, value);
  for (const [name, content] of files) form.append("files", new Blob([content as BlobPart]), name);
  const res = await fetch(`${standIn.fx.url}/api/v1/records/enquiry/${path}`, { method: "POST", body: form, headers });
  return { status: res.status, json: await res.json() };
}

/** Posts JSON and reads the reply as bytes with its type. */
async function fetchFile(path: string, body: unknown) {
  const res = await fetch(`${standIn.fx.url}/api/v1/records/enquiry/${path}`, {
    method: "POST",
    headers: { "content-type": "application/json", ...standIn.admin },
    body: JSON.stringify(body),
  });
  return { status: res.status, type: res.headers.get("content-type"), text: await res.text() };
}

const poDocs = async (enquiryId: string) => (await asAdmin("/api/v1/records/enquiry/po-docs/info", { enquiryId })).json.data.docs;
const attachPo = (enquiryId: string, keep: string[], files: Part[], headers?: SessionHeaders) =>
  sendForm("attach-po", { enquiryId, poNumber: " PO-77 ", poDate: "1794637800000", keepDocumentIds: JSON.stringify(keep) }, files, headers);

describe("customer purchase order", () => {
  it("attaches a PO to a submitted enquiry, which moves to poArrived, and streams its documents", async () => {
    const reply = await attachPo(submittedEnquiry, [], [["po.pdf", pdf("order")]], standIn.sales);
    assert.equal(reply.status, 200);
    assert.equal(reply.json.message, "PO attached successfully.");
    const enquiry = await standIn.view("enquiry", submittedEnquiry);
    assert.equal(enquiry.currentStatus, "poArrived");
    assert.equal(enquiry.po.hasPoArrived, true);
    assert.equal(enquiry.po.poNumber, "PO-77");
    assert.equal(enquiry.po.poDate, 1794637800000);
    const [doc] = await poDocs(submittedEnquiry);
    assert.equal(doc.filename, "po.pdf");
    const file = await fetchFile("po-docs/stream", { enquiryId: submittedEnquiry, fileId: doc._id, download: false });
    assert.equal(file.type, "application/pdf");
    assert.equal(file.text, pdf("order"));
  });

  it("edits an arrived PO keeping only the chosen stored documents", async () => {
    const reply = await attachPo(poArrivedEnquiry, [customerPoFile], [["amendment.pdf", pdf()]]);
    assert.equal(reply.json.message, "PO updated successfully.");
    assert.deepEqual((await poDocs(poArrivedEnquiry)).map((doc: { filename: string }) => doc.filename), ["AEW-PO-311.pdf", "amendment.pdf"]);
    const seeded = await fetchFile("po-docs/stream", { enquiryId: poArrivedEnquiry, fileId: customerPoFile });
    assert.match(seeded.text, /^%PDF-/);
  });

  it("refuses a PO on a pending enquiry, a foreign kept id, no documents, and another enquiry's file; nothing changes", async () => {
    const cases: Array<[label: string, enquiryId: string, keep: string[], files: Part[], status: number, message: RegExp]> = [
      ["pending enquiry", pendingEnquiry, [], [["po.pdf", pdf()]], 409, /only to a submitted enquiry/],
      ["another enquiry's PO document kept", submittedEnquiry, [customerPoFile], [], 404, /PO document not found/],
      ["no document at all", poArrivedEnquiry, [], [], 400, /Attach at least one PO document\./],
    ];
    for (const [label, enquiryId, keep, files, status, message] of cases) {
      const before = await standIn.view("enquiry", enquiryId);
      const reply = await attachPo(enquiryId, keep, files);
      assert.equal(reply.status, status, label);
      assert.match(reply.json.message, message, label);
      assert.deepEqual(await standIn.view("enquiry", enquiryId), before, label);
    }
    const foreign = await fetchFile("po-docs/stream", { enquiryId: submittedEnquiry, fileId: customerPoFile });
    assert.equal(foreign.status, 404);
  });
});
