import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { fetchFile } from "./support/fetch-file.ts";
import { postForm } from "./support/post-form.ts";
import {
  aarav,
  aaravContact,
  coastalPoFile,
  customerPoFile,
  draftOfAarav,
  metre,
  msp25,
  msPipes,
  pendingEnquiry,
  tataSteel,
} from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;
const firmId = () => String(store().get("Enquiry", pendingEnquiry)?.firmId);

const form = (attachments: string[]) => ({
  idOfCustomer: aarav,
  idOfContactPerson: aaravContact,
  dateOfEnquiry: 1_794_000_000_000,
  enquiryNo: "ENQ-9",
  modeOfEnquiry: "Mail",
  attachments,
  products: [
    {
      productCategory: msPipes,
      idOfProductCode: msp25,
      unit: metre,
      quantity: 1,
      pricePerUnit: 1,
      hsnCode: 7306,
      discountInPercentage: 0,
      taxRateInPercentage: 18,
      description: "",
      make: [],
    },
  ],
});

/** A file the new hire uploaded as their identity card: kept on their user record alone. */
function identityCard(): string {
  const newhire = store().find("User", (user) => user.username === "newhire")!;
  const file = store().insert("FileUpload", {
    firmId: firmId(),
    filename: "aadhar.png",
    mimeType: "image/png",
    size: 3,
    bytes: new Uint8Array([1, 2, 3]),
    uploadedBy: newhire._id,
  });
  store().update("User", newhire._id, { aadharDocument: file._id });
  return file._id;
}

/** The PDF of a sent purchase order and a document of a draft one: sales may open neither. */
async function purchaseOrderFiles(): Promise<{ sentPdf: string; draftDocument: string }> {
  const orders = (await standIn.fx.post("/__test/purchase-order-fixtures", {})).json.data;
  const queued = store().list("PurchaseOrderQueue", firmId(), (entry) => entry.purchaseOrderId === orders.sent)[0];
  const added = await postForm(`${standIn.fx.url}/api/v1/procurement/purchase-order/attachments/add`, standIn.admin, { id: orders.draft }, [
    ["terms.pdf", "%PDF-1.4 terms"],
  ]);
  return { sentPdf: String(queued?.pdfFileId), draftDocument: added.json.data.attachments[0]._id };
}

/** A file the administrator uploaded for a quotation but has not listed anywhere yet. */
async function adminsFreshUpload(): Promise<string> {
  const reply = await postForm(`${standIn.fx.url}/api/v1/procurement/quotation/upload-attachment`, standIn.admin, {}, [
    ["quote.pdf", "%PDF-1.4 quote"],
  ]);
  return reply.json.files[0].id;
}

describe("files a save may list", () => {
  it("refuses an enquiry, edit or draft listing a file the user cannot open where it is kept, and never serves it", async () => {
    const { sentPdf, draftDocument } = await purchaseOrderFiles();
    const cases: Array<[string, string]> = [
      ["another user's identity card", identityCard()],
      ["a sent purchase order's PDF", sentPdf],
      ["a draft purchase order's document", draftDocument],
      ["another user's upload listed nowhere", await adminsFreshUpload()],
    ];
    const enquiry = (await asSales("/api/v1/records/enquiry/add", form([]))).json.data._id;
    for (const [what, fileId] of cases) {
      assert.ok(store().get("FileUpload", fileId), what);
      const saves: Array<[string, unknown]> = [
        ["/api/v1/records/enquiry/add", form([fileId])],
        ["/api/v1/records/enquiry/edit", { _id: enquiry, newEnquiryData: form([fileId]) }],
        ["/api/v1/records/enquiry-draft/update", { _id: draftOfAarav, ...form([fileId]) }],
      ];
      for (const [path, body] of saves) {
        const reply = await asSales(path, body);
        assert.deepEqual([reply.status, reply.json.code], [403, "FILE_NOT_READABLE"], `${what} on ${path}`);
      }
      const download = await fetchFile(`${standIn.fx.url}/api/v1/records/enquiry/attachments/download`, standIn.sales, { id: enquiry, fileId });
      assert.equal(download.status, 404, what);
    }
    assert.deepEqual(store().get("Enquiry", enquiry)?.attachments, []);
  });

  it("lists what the user may open where it is kept, their own fresh uploads and what the record had", async () => {
    // A customer's purchase order, on an enquiry and on an order of another customer, as pricing offers them.
    const added = await asSales("/api/v1/records/enquiry/add", form([customerPoFile, coastalPoFile]));
    assert.equal(added.status, 200, JSON.stringify(added.json));
    const own = await adminsFreshUpload();
    const withOwn = await asAdmin("/api/v1/records/enquiry/add", form([own]));
    assert.equal(withOwn.status, 200, JSON.stringify(withOwn.json));
    // The record's own files stay listable on an edit, whoever uploaded them.
    const edited = await asSales("/api/v1/records/enquiry/edit", { _id: withOwn.json.data._id, newEnquiryData: form([own, customerPoFile]) });
    assert.equal(edited.status, 200, JSON.stringify(edited.json));
    const unknown = await asSales("/api/v1/records/enquiry/add", form(["65a1c0de00000000000fffff"]));
    assert.equal(unknown.status, 400);
  });

  it("gives every file an id that says nothing of the ids next to it", async () => {
    const uploaded = await postForm(`${standIn.fx.url}/api/v1/records/make/attachments/add`, standIn.admin, { id: tataSteel }, [
      ["a.pdf", "a"],
      ["b.pdf", "b"],
    ]);
    const made = [0, 1].map(
      () => store().insert("FileUpload", { firmId: firmId(), filename: "quotation.pdf", mimeType: "application/pdf", size: 0 })._id,
    );
    for (const [first, second] of [uploaded.json.data.attachments.map((file: { _id: string }) => file._id), made]) {
      // Ids made from the time and a counter share their first eight digits within a second.
      assert.notEqual(first.slice(0, 8), second.slice(0, 8));
      assert.match(first, /^[0-9a-f]{24}$/);
    }
  });
});
