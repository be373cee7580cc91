import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { aarav, aaravContact, bharat, coastalPoFile, customerPoFile, msp25, msp50, poArrivedEnquiry } from "./support/seed-ids.ts";
import { fetchFile } from "./support/fetch-file.ts";
import { signedInService, type SessionHeaders } from "./support/signed-in-service.ts";

const MB = 1024 * 1024;
const pdf = (text = "") => `%PDF-1.4 ${text}`;

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;
/** The demo firm's id, as its records carry it. */
const firmId = () => String(store().get("Enquiry", poArrivedEnquiry)?.firmId);

type Part = [name: string, content: string, type?: string];

async function sendForm(path: string, fields: Record<string, string>, files: Part[] = [], headers: SessionHeaders = standIn.admin) {
  const form = new FormData();
  for (const [name, value] of Object.entries(fields)) form.append(name, value);
  for (const [name, content, type] of files) form.append("files", new Blob([content], { type: type ?? "" }), name);
  const res = await fetch(`${standIn.fx.url}/api/v1/${path}`, { method: "POST", body: form, headers });
  return { status: res.status, json: await res.json() };
}

const stream = (path: string, body: unknown) => fetchFile(`${standIn.fx.url}/api/v1/${path}`, standIn.admin, body);

/** Converts the seeded enquiry whose purchase order arrived, with the PO file sent along with its quotation. */
async function convertedOrder(): Promise<string> {
  store().update("Enquiry", poArrivedEnquiry, { attachments: [customerPoFile] });
  const reply = await asAdmin("/api/v1/orders/convert-from-enquiry", { enquiryId: poArrivedEnquiry });
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  return reply.json.data.orderId;
}

/** A second order of the same firm, with a file of its own. */
function otherOrderWithFile(fileId: string): string {
  return store().insert("Order", { firmId: firmId(), idOfCustomer: bharat, products: [], additionalAttachments: [fileId], attachments: [fileId] })
    ._id;
}

describe("quotation and additional attachments of an order", () => {
  it("lists and streams the files the quotation carried, and no other file", async () => {
    const orderId = await convertedOrder();
    const info = await asAdmin("/api/v1/orders/attachments/info", { orderId });
    assert.deepEqual(
      info.json.data.attachments.map((file: { _id: string }) => file._id),
      [customerPoFile],
    );
    const file = await stream("orders/attachments/stream", { orderId, fileId: customerPoFile, download: false });
    assert.equal(file.status, 200);
    assert.match(file.text, /^%PDF/);
    assert.equal((await stream("orders/attachments/stream", { orderId, fileId: coastalPoFile, download: false })).status, 404);
  });

  it("adds files typed by their content, streams them, refuses another order's file and removes one", async () => {
    const orderId = await convertedOrder();
    const added = await sendForm("orders/additional-attachments/add", { id: orderId }, [["drawing.txt", pdf("drawing"), "text/plain"]]);
    assert.equal(added.status, 200, JSON.stringify(added.json));
    const [file] = (await asAdmin("/api/v1/orders/additional-attachments/info", { orderId })).json.data.attachments;
    assert.equal(file.filename, "drawing.txt");
    assert.equal(file.mimeType, "application/pdf");
    assert.equal(file.uploadedByName, "Firm Administrator");
    const read = await stream("orders/additional-attachments/stream", { orderId, fileId: file._id, download: false });
    assert.equal(read.status, 200);
    assert.equal(read.text, pdf("drawing"));

    const otherOrder = otherOrderWithFile(file._id);
    const strangerFile = store().insert("FileUpload", { firmId: firmId(), filename: "x.pdf", mimeType: "application/pdf", size: 3 })._id;
    store().update("Order", otherOrder, { additionalAttachments: [strangerFile] });
    for (const [path, body] of [
      ["orders/additional-attachments/stream", { orderId, fileId: strangerFile, download: false }],
      ["orders/additional-attachments/remove", { id: orderId, fileId: strangerFile }],
    ] as const) {
      assert.equal((await asAdmin(`/api/v1/${path}`, body)).status, 404, path);
    }

    const removed = await asAdmin("/api/v1/orders/additional-attachments/remove", { id: orderId, fileId: file._id });
    assert.equal(removed.status, 200);
    assert.deepEqual((await asAdmin("/api/v1/orders/additional-attachments/info", { orderId })).json.data.attachments, []);
    assert.deepEqual(store().get("Order", otherOrder)?.additionalAttachments, [strangerFile]);
  });

  it("refuses a user without the document rights, an empty upload and an unknown order", async () => {
    const orderId = await convertedOrder();
    for (const [path, body] of [
      ["/api/v1/orders/attachments/info", { orderId }],
      ["/api/v1/orders/additional-attachments/info", { orderId }],
      ["/api/v1/orders/additional-attachments/remove", { id: orderId, fileId: customerPoFile }],
      ["/api/v1/orders/notes/get", { orderId }],
      ["/api/v1/inventory/delivery-challan/list", {}],
      ["/api/v1/inventory/delivery-challan/list-attachable-for-order", { orderId }],
    ] as const) {
      assert.equal((await asSales(path, body)).status, 403, path);
    }
    assert.equal((await sendForm("orders/additional-attachments/add", { id: orderId }, [["a.pdf", pdf()]], standIn.sales)).status, 403);
    assert.equal((await sendForm("orders/notes/save", { orderId, html: "<p>x</p>" }, [], standIn.sales)).status, 403);
    assert.equal((await sendForm("orders/additional-attachments/add", { id: orderId })).status, 400);
    assert.equal((await asAdmin("/api/v1/orders/attachments/info", { orderId: "65a1c0de0000000000000fff" })).status, 404);
  });
});

describe("universal notes of an order", () => {
  it("gives the enquiry's note read-only beside the order's own, which saves with files and drops removed ones", async () => {
    const orderId = await convertedOrder();
    const first = (await asAdmin("/api/v1/orders/notes/get", { orderId })).json.data.note;
    assert.match(first.carriedHtml, /site gate 2/);
    assert.equal(first.html, "");

    const saved = await sendForm("orders/notes/save", { orderId, html: "<p>Pack in crates</p>" }, [["packing.pdf", pdf("list")]]);
    assert.equal(saved.status, 200, JSON.stringify(saved.json));
    const note = (await asAdmin("/api/v1/orders/notes/get", { orderId })).json.data.note;
    assert.equal(note.html, "<p>Pack in crates</p>");
    assert.match(note.carriedHtml, /site gate 2/);
    const [file] = note.attachments;
    assert.equal((await stream("orders/notes/download", { orderId, fileId: file._id, download: false })).text, pdf("list"));

    const again = await sendForm("orders/notes/save", { orderId, html: "<p>Pack in crates</p>", removeFileIds: JSON.stringify([file._id]) });
    assert.equal(again.status, 200);
    assert.deepEqual((await asAdmin("/api/v1/orders/notes/get", { orderId })).json.data.note.attachments, []);
  });

  it("refuses removing a carried file and passing 50 MB together", async () => {
    const orderId = await convertedOrder();
    const carried = store().insert("FileUpload", { firmId: firmId(), filename: "site.pdf", mimeType: "application/pdf", size: 49.5 * MB })._id;
    const [note] = store().findAll("OrderNote", (record) => record.orderId === orderId);
    store().update("OrderNote", note!._id, { carriedFileIds: [carried], fileIds: [carried] });
    const overLimit = await sendForm("orders/notes/save", { orderId, html: "" }, [["big.pdf", pdf("x".repeat(MB))]]);
    assert.equal(overLimit.status, 413);
    assert.match(overLimit.json.message, /limit is 50 MB/);

    store().update("OrderNote", note!._id, { fileIds: [] });
    const removeCarried = await sendForm("orders/notes/save", { orderId, html: "", removeFileIds: JSON.stringify([carried]) });
    assert.equal(removeCarried.status, 404);
    assert.deepEqual(store().get("OrderNote", note!._id)?.carriedFileIds, [carried]);
  });
});

describe("delivery notes of an order", () => {
  const note = (fields: Record<string, unknown>) =>
    store().insert("DeliveryChallan", {
      firmId: firmId(),
      idOfCustomer: aarav,
      idOfContactPerson: aaravContact,
      challanDate: 1_790_000_000_000,
      ...fields,
    })._id;

  it("lists notes by linked order and status, with their product names and total quantity", async () => {
    const orderId = await convertedOrder();
    const linked = note({
      challanNumber: "DN-1",
      status: "linked",
      linkedOrderId: orderId,
      products: [
        { productCodeId: msp50, quantity: 4 },
        { productCodeId: msp25, quantity: 1 },
      ],
    });
    note({ challanNumber: "DN-2", status: "approved", products: [{ productCodeId: msp50, quantity: 2 }] });
    const reply = await asAdmin("/api/v1/inventory/delivery-challan/list", {
      linkedOrderId: orderId,
      statuses: ["linkPending", "linked"],
      page: 1,
      limit: 50,
    });
    assert.equal(reply.status, 200);
    assert.equal(reply.json.data.total, 1);
    const [row] = reply.json.data.docs;
    assert.equal(row._id, linked);
    assert.equal(row.totalQuantity, 5);
    assert.equal(row.productNames.length, 2);
    assert.equal((await asAdmin("/api/v1/inventory/delivery-challan/list", { statuses: ["shipped"] })).status, 400);
  });

  it("offers only approved notes of the order's customer and contact that fit what remains open", async () => {
    const orderId = await convertedOrder(); // 60 units of one code
    const fits = note({ status: "approved", products: [{ productCodeId: msp50, quantity: 40 }] });
    note({ status: "approved", products: [{ productCodeId: msp50, quantity: 61 }] });
    note({ status: "approved", products: [{ productCodeId: msp25, quantity: 1 }] });
    note({ status: "delivered", products: [{ productCodeId: msp50, quantity: 1 }] });
    note({ status: "approved", idOfCustomer: bharat, products: [{ productCodeId: msp50, quantity: 1 }] });
    const offered = async () =>
      (await asAdmin("/api/v1/inventory/delivery-challan/list-attachable-for-order", { orderId })).json.data.docs.map(
        (row: { _id: string }) => row._id,
      );
    assert.deepEqual(await offered(), [fits]);
    // Once 30 units are linked through another note, 40 no longer fit.
    note({ status: "linked", linkedOrderId: orderId, products: [{ productCodeId: msp50, quantity: 30 }] });
    assert.deepEqual(await offered(), []);
  });
});
