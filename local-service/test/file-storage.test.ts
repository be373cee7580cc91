import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { storageState } from "../src/users/user-records.ts";
import { fetchFile } from "./support/fetch-file.ts";
import { postForm, type FormFile } from "./support/post-form.ts";
import { aarav, aaravContact, metre, msp25, msPipes, partlyDeliveredOrder, pendingEnquiry, tataSteel } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const MB = 1024 * 1024;
const standIn = signedInService();
const { asAdmin } = standIn;
const context = () => standIn.fx.service.context;
const store = () => context().store;
const firmId = () => String(store().get("Enquiry", pendingEnquiry)?.firmId);
const usedBytes = () => storageState(context().config, store(), store().get("Firm", firmId())!).usedBytes;
const storedIds = () =>
  store()
    .list("FileUpload", firmId())
    .map((file) => file._id);

const document: FormFile = ["datasheet.pdf", "%PDF-1.4 datasheet"];

/** Uploads through a route of the client and answers the ids it then lists. */
async function upload(path: string, fields: Record<string, unknown>, files: FormFile[] = [document]): Promise<string[]> {
  const reply = await postForm(`${standIn.fx.url}/api/v1/${path}`, standIn.admin, fields, files);
  assert.equal(reply.status, 200, `${path}: ${JSON.stringify(reply.json)}`);
  return reply.json.data?.attachments?.map((file: { _id: string }) => file._id) ?? [];
}

async function newEnquiry(): Promise<string> {
  const line = {
    productCategory: msPipes,
    idOfProductCode: msp25,
    unit: metre,
    quantity: 1,
    pricePerUnit: 1,
    hsnCode: 0,
    discountInPercentage: 0,
    taxRateInPercentage: 18,
    description: "",
    make: [],
  };
  const form = {
    idOfCustomer: aarav,
    idOfContactPerson: aaravContact,
    dateOfEnquiry: 1_794_000_000_000,
    enquiryNo: "",
    modeOfEnquiry: "Mail",
    attachments: [],
    products: [line],
  };
  return (await asAdmin("/api/v1/records/enquiry/add", form)).json.data._id;
}

describe("stored files", () => {
  it("keeps a product's document an enquiry took over when the product lets go of it, and frees it when the enquiry does too", async () => {
    const [fileId] = await upload("records/product-code/attachments/add", { id: msp25 });
    assert.equal((await asAdmin("/api/v1/records/enquiry/attachments/transfer", { enquiryId: pendingEnquiry, fileId })).status, 200);
    assert.equal((await asAdmin("/api/v1/records/product-code/attachments/remove", { id: msp25, fileId })).status, 200);
    const opened = await fetchFile(`${standIn.fx.url}/api/v1/records/enquiry/attachments/download`, standIn.admin, { id: pendingEnquiry, fileId });
    assert.deepEqual([opened.status, opened.text], [200, "%PDF-1.4 datasheet"]);

    assert.equal((await asAdmin("/api/v1/records/enquiry/attachments/remove", { id: pendingEnquiry, fileId })).status, 200);
    assert.equal(store().get("FileUpload", fileId!), undefined);
  });

  it("counts only the files still kept after each way of letting them go", async () => {
    const draftOrder = async () => (await standIn.fx.post("/__test/purchase-order-fixtures", {})).json.data.draft as string;
    const seeded = async () => "";
    const cases: Array<[what: string, prepare: () => Promise<string>, letGo: (id: string) => Promise<void>]> = [
      [
        "a make deleted anyway while referenced",
        seeded,
        async () => {
          await upload("records/make/attachments/add", { id: tataSteel });
          const deleted = await asAdmin("/api/v1/records/make/delete", { makeId: tataSteel, allowCascade: true });
          assert.equal(deleted.status, 200, JSON.stringify(deleted.json));
        },
      ],
      [
        "a deleted enquiry",
        newEnquiry,
        async (enquiry) => {
          await upload("records/enquiry/attachments/add", { id: enquiry });
          assert.equal((await asAdmin("/api/v1/records/enquiry/delete", { _id: enquiry })).status, 200);
        },
      ],
      [
        "an enquiry attachment removed, and one dropped by an edit",
        seeded,
        async () => {
          const [removed, dropped] = await upload("records/enquiry/attachments/add", { id: pendingEnquiry }, [
            document,
            ["drawing.pdf", "%PDF-1.4 drawing"],
          ]);
          assert.equal((await asAdmin("/api/v1/records/enquiry/attachments/remove", { id: pendingEnquiry, fileId: removed })).status, 200);
          const view = store().get("Enquiry", pendingEnquiry)!;
          const form = {
            idOfCustomer: view.idOfCustomer,
            idOfContactPerson: view.idOfContactPerson,
            dateOfEnquiry: view.dateOfEnquiry,
            enquiryNo: "",
            modeOfEnquiry: view.modeOfEnquiry,
            attachments: [],
            products: pendingEnquiryLines(),
          };
          const edited = await asAdmin("/api/v1/records/enquiry/edit", { _id: pendingEnquiry, newEnquiryData: form });
          assert.equal(edited.status, 200, JSON.stringify(edited.json));
          assert.equal(store().get("FileUpload", dropped!), undefined);
        },
      ],
      [
        "a deleted draft purchase order",
        draftOrder,
        async (draft) => {
          await upload("procurement/purchase-order/attachments/add", { id: draft });
          assert.equal((await asAdmin("/api/v1/procurement/purchase-order/delete", { _id: draft })).status, 200);
        },
      ],
      [
        "an order's additional attachment removed",
        seeded,
        async () => {
          const [fileId] = await upload("orders/additional-attachments/add", { id: partlyDeliveredOrder });
          assert.equal((await asAdmin("/api/v1/orders/additional-attachments/remove", { id: partlyDeliveredOrder, fileId })).status, 200);
        },
      ],
      [
        "an upload refused by the enquiry's 20 MB",
        seeded,
        async () => {
          const refused = await postForm(`${standIn.fx.url}/api/v1/records/enquiry/attachments/add`, standIn.admin, { id: pendingEnquiry }, [
            ["big.bin", new Uint8Array(21 * MB)],
          ]);
          assert.equal(refused.status, 413);
        },
      ],
    ];
    for (const [what, prepare, letGo] of cases) {
      await standIn.reset();
      const id = await prepare();
      const before = [usedBytes(), storedIds()];
      await letGo(id);
      assert.deepEqual([usedBytes(), storedIds()], before, what);
    }
  });
});

/** The pending enquiry's lines as its edit form sends them. */
function pendingEnquiryLines() {
  const lines = store().get("Enquiry", pendingEnquiry)!.products as Array<Record<string, unknown>>;
  return lines.map((line) => ({
    productCategory: store().get("ProductCode", String(line.idOfProductCode))?.head,
    idOfProductCode: line.idOfProductCode,
    unit: line.unit,
    quantity: line.quantity,
    pricePerUnit: line.pricePerUnit,
    hsnCode: line.hsnCode ?? 0,
    discountInPercentage: line.discountInPercentage ?? 0,
    taxRateInPercentage: line.taxRateInPercentage ?? 0,
    description: line.description ?? "",
    make: line.make ?? [],
  }));
}
