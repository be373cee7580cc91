import assert from "node:assert/strict";
import { describe, it } from "node:test";
import {
  aaravContact,
  customerPoFile,
  jindal,
  msp25,
  msPipes,
  pendingEnquiry,
  poArrivedEnquiry,
  queuedEnquiry,
  submittedEnquiry,
  tataSteel,
} from "./support/seed-ids.ts";
import { fetchFile as fetchFileAt } from "./support/fetch-file.ts";
import { signedInService, type SessionHeaders } from "./support/signed-in-service.ts";

const MB = 1024 * 1024;
const pdf = (text = "") => `%PDF-1.4 ${text}`;

const standIn = signedInService();
const { asAdmin, asSales } = standIn;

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
const fetchFile = (path: string, body: unknown) => fetchFileAt(`${standIn.fx.url}/api/v1/records/enquiry/${path}`, standIn.admin, body);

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
    assert.deepEqual(
      (await poDocs(poArrivedEnquiry)).map((doc: { filename: string }) => doc.filename),
      ["AEW-PO-311.pdf", "amendment.pdf"],
    );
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

const freight = "65a1c0de00000000000c0001";
const rebate = "65a1c0de00000000000c0003";
const updateCharges = "/api/v1/records/enquiry/update-additional-charges";
const updateCommission = "/api/v1/records/enquiry/update-commission-list";

describe("charges and associated party expense", () => {
  it("takes title, tax and the negative flag from the charge type, whatever else the client sends", async () => {
    const reply = await asAdmin(updateCharges, {
      _id: pendingEnquiry,
      additionalCharges: [
        { charge: freight, amount: 250, remark: " by road ", title: "Free", taxRateInPercentage: 0 },
        { charge: rebate, amount: -50, remark: "" },
      ],
    });
    assert.equal(reply.status, 200);
    assert.equal(reply.json.message, "Additional charges updated.");
    assert.deepEqual((await standIn.view("enquiry", pendingEnquiry)).additionalCharges, [
      { charge: freight, title: "Freight", amount: 250, taxRateInPercentage: 18, allowNegative: false, remark: "by road" },
      { charge: rebate, title: "Rebate", amount: -50, taxRateInPercentage: 0, allowNegative: true, remark: "" },
    ]);
  });

  it("refuses charges while the PO has arrived or the enquiry is queued, and a negative amount of a type without negatives", async () => {
    const row = (charge: string, amount: number) => ({ charge, amount, remark: "" });
    const cases: Array<[label: string, enquiryId: string, rows: unknown[], status: number, message: RegExp]> = [
      ["poArrived", poArrivedEnquiry, [row(freight, 10)], 409, /purchase order has arrived/],
      ["queued", queuedEnquiry, [row(freight, 10)], 409, /queued for approval/],
      ["negative freight", submittedEnquiry, [row(rebate, -5), row(freight, -100)], 400, /Freight cannot have a negative amount/],
      ["no type", submittedEnquiry, [{ amount: 1, remark: "" }], 400, /Select a charge type for every row\./],
    ];
    for (const [label, enquiryId, rows, status, message] of cases) {
      const reply = await asAdmin(updateCharges, { _id: enquiryId, additionalCharges: rows });
      assert.equal(reply.status, status, label);
      assert.match(reply.json.message, message, label);
      assert.deepEqual((await standIn.view("enquiry", enquiryId)).additionalCharges, [], label);
    }
  });

  it("keeps a percentage entry as sent and needs the right to edit the list", async () => {
    const commisionList = [
      { idOfCP: aaravContact, amount: 900, remarks: "Q1 referral", isPercentage: true, percentageAmount: 2.5 },
      { idOfCP: aaravContact, amount: 100, remarks: "" },
    ];
    assert.equal((await asSales(updateCommission, { enquiryId: submittedEnquiry, commisionList })).status, 403);
    const reply = await asAdmin(updateCommission, { enquiryId: submittedEnquiry, commisionList });
    assert.equal(reply.json.message, "Associated Party Expense saved.");
    const saved = (await standIn.view("enquiry", submittedEnquiry)).commisionList;
    assert.deepEqual(
      saved.map(({ amount, isPercentage, percentageAmount }: Record<string, unknown>) => [amount, isPercentage, percentageAmount]),
      [
        [900, true, 2.5],
        [100, false, 0],
      ],
    );
  });
});

const attachments = "/api/v1/records/enquiry/attachments";
const attachedNames = async (id: string) =>
  (await asAdmin(`${attachments}/info`, { id })).json.data.attachments.map((file: { filename: string }) => file.filename);

/** Uploads one document to a make, head or code and gives its id. */
async function masterDocument(kind: string, id: string, name: string, content: Uint8Array | string) {
  const form = new FormData();
  form.append("id", id);
  form.append("files", new Blob([content as BlobPart]), name);
  const res = await fetch(`${standIn.fx.url}/api/v1/records/${kind}/attachments/add`, { method: "POST", body: form, headers: standIn.admin });
  const listed = (await res.json()).data.attachments;
  return listed[listed.length - 1]._id as string;
}

describe("enquiry attachments", () => {
  it("uploads, downloads and removes the enquiry's files, and attaches a document of a product on its lines", async () => {
    const added = await sendForm("attachments/add", { id: pendingEnquiry }, [["drawing.pdf", pdf("drawing")]]);
    assert.equal(added.json.message, "Files uploaded");
    const makeFile = await masterDocument("make", tataSteel, "tata-mtc.pdf", pdf("mtc"));
    const headFile = await masterDocument("product-head", msPipes, "pipes.pdf", pdf());
    await masterDocument("product-code", msp25, "msp25.pdf", pdf());

    const spec = (await asAdmin(`${attachments}/spec-info`, { enquiryId: pendingEnquiry })).json.data;
    const groups = (list: Array<{ name: string; attachments: Array<{ filename: string }> }>) =>
      list.map((group) => [group.name, group.attachments.map((file) => file.filename)]);
    assert.deepEqual(groups(spec.makes), [["Tata Steel", ["tata-mtc.pdf"]]]);
    assert.deepEqual(groups(spec.productHeads)[0]![1], ["pipes.pdf"]);
    assert.deepEqual(groups(spec.productCodes), [["MSP-25NB-HEAVY", ["msp25.pdf"]]]);

    const viewed = await fetchFile("attachments/download", { id: pendingEnquiry, fileId: headFile, download: false });
    assert.equal(viewed.type, "application/pdf");
    const transfer = await asAdmin(`${attachments}/transfer`, { enquiryId: pendingEnquiry, fileId: makeFile });
    assert.equal(transfer.json.message, "Attached to enquiry");
    assert.deepEqual(await attachedNames(pendingEnquiry), ["drawing.pdf", "tata-mtc.pdf"]);

    const removed = await asAdmin(`${attachments}/remove`, { id: pendingEnquiry, fileId: makeFile });
    assert.equal(removed.json.message, "Attachment removed");
    assert.deepEqual(await attachedNames(pendingEnquiry), ["drawing.pdf"]);
    // The make keeps its own document.
    assert.equal((await asAdmin("/api/v1/records/make/attachments/info", { id: tataSteel })).json.data.attachments.length, 1);
  });

  it("refuses a file that is not on the enquiry's lines, and every change without the right", async () => {
    const jindalFile = await masterDocument("make", jindal, "jindal.pdf", pdf());
    const foreign = await asAdmin(`${attachments}/transfer`, { enquiryId: pendingEnquiry, fileId: jindalFile });
    assert.equal(foreign.status, 404);
    assert.equal((await fetchFile("attachments/download", { id: pendingEnquiry, fileId: jindalFile })).status, 404);

    const makeFile = await masterDocument("make", tataSteel, "tata.pdf", pdf());
    assert.equal((await sendForm("attachments/add", { id: pendingEnquiry }, [["a.pdf", pdf()]], standIn.sales)).status, 403);
    assert.equal((await asSales(`${attachments}/transfer`, { enquiryId: pendingEnquiry, fileId: makeFile })).status, 403);
    assert.deepEqual(await attachedNames(pendingEnquiry), []);
  });

  it("keeps the enquiry's files within 20 MB together, on upload and on transfer", async () => {
    assert.equal((await sendForm("attachments/add", { id: pendingEnquiry }, [["big.bin", new Uint8Array(19.5 * MB)]])).status, 200);
    const makeFile = await masterDocument("make", tataSteel, "catalogue.bin", new Uint8Array(1 * MB));

    const upload = await sendForm("attachments/add", { id: pendingEnquiry }, [["more.bin", new Uint8Array(1 * MB)]]);
    assert.equal(upload.status, 413);
    assert.equal(upload.json.message, "Cannot upload: already 19.5 MB attached, adding 1.0 MB would exceed the 20 MB limit.");
    const transfer = await asAdmin(`${attachments}/transfer`, { enquiryId: pendingEnquiry, fileId: makeFile });
    assert.equal(transfer.status, 413);
    assert.equal(transfer.json.message, "Cannot attach: already 19.5 MB attached, this file is 1.0 MB — would exceed the 20 MB email limit.");
    assert.deepEqual(await attachedNames(pendingEnquiry), ["big.bin"]);

    assert.equal((await sendForm("attachments/add", { id: pendingEnquiry }, [["small.bin", new Uint8Array(0.4 * MB)]])).status, 200);
    assert.deepEqual(await attachedNames(pendingEnquiry), ["big.bin", "small.bin"]);
  });
});

const notes = "/api/v1/records/enquiry/notes";
const noteOf = async (enquiryId: string) => (await asAdmin(`${notes}/get`, { enquiryId })).json.data.note;
const noteFileNames = async (enquiryId: string) => (await noteOf(enquiryId)).attachments.map((file: { filename: string }) => file.filename);

describe("universal notes", () => {
  it("reads the stored note, saves text and files, opens a file and removes one", async () => {
    assert.equal((await noteOf(poArrivedEnquiry)).html, "<p>Deliver to site gate 2; call before unloading.</p>");
    assert.deepEqual(await noteOf(pendingEnquiry), { html: "", attachments: [] });

    const saved = await sendForm("notes/save", { enquiryId: pendingEnquiry, html: "<p>Call Ravi</p>" }, [
      ["site.pdf", pdf("site")],
      ["map.pdf", pdf()],
    ]);
    assert.equal(saved.json.message, "Note saved");
    const note = await noteOf(pendingEnquiry);
    assert.equal(note.html, "<p>Call Ravi</p>");
    const site = note.attachments[0]._id;
    assert.equal((await fetchFile("notes/download", { enquiryId: pendingEnquiry, fileId: site, download: false })).text, pdf("site"));

    await sendForm("notes/save", { enquiryId: pendingEnquiry, html: "", removeFileIds: JSON.stringify([site]) });
    assert.deepEqual(await noteFileNames(pendingEnquiry), ["map.pdf"]);
    // A file of another enquiry's note is neither removed nor opened through this one.
    assert.equal((await sendForm("notes/save", { enquiryId: poArrivedEnquiry, html: "", removeFileIds: JSON.stringify([site]) })).status, 404);
    assert.equal((await fetchFile("notes/download", { enquiryId: poArrivedEnquiry, fileId: site })).status, 404);
  });

  it("keeps a note's files within 50 MB together and needs the rights to read and save", async () => {
    await sendForm("notes/save", { enquiryId: pendingEnquiry, html: "<p>x</p>" }, [["scan.bin", new Uint8Array(40 * MB)]]);
    const over = await sendForm("notes/save", { enquiryId: pendingEnquiry, html: "<p>y</p>" }, [["more.bin", new Uint8Array(11 * MB)]]);
    assert.equal(over.status, 413);
    assert.match(over.json.message, /limit is 50 MB/);
    assert.equal((await noteOf(pendingEnquiry)).html, "<p>x</p>");
    const scan = (await noteOf(pendingEnquiry)).attachments[0]._id;
    const swapped = await sendForm("notes/save", { enquiryId: pendingEnquiry, html: "<p>y</p>", removeFileIds: JSON.stringify([scan]) }, [
      ["more.bin", new Uint8Array(11 * MB)],
    ]);
    assert.equal(swapped.status, 200);
    assert.deepEqual(await noteFileNames(pendingEnquiry), ["more.bin"]);

    assert.equal((await sendForm("notes/save", { enquiryId: pendingEnquiry, html: "<p>z</p>" }, [], standIn.sales)).status, 403);
    assert.equal((await asSales(`${notes}/get`, { enquiryId: pendingEnquiry })).status, 403);
  });
});
