import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { storageState } from "../src/users/user-records.ts";
import { atOnce } from "./support/at-once.ts";
import { postForm } from "./support/post-form.ts";
import { partlyDeliveredOrder, pendingEnquiry, tataSteel } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const MB = 1024 * 1024;
const standIn = signedInService();
const context = () => standIn.fx.service.context;
const store = () => context().store;
const firmId = () => String(store().get("Enquiry", pendingEnquiry)?.firmId);
const storedFiles = () => store().list("FileUpload", firmId());
const usedBytes = () => storageState(context().config, store(), store().get("Firm", firmId())!).usedBytes;

const ids = (files: Array<{ _id: string }>) => files.map((file) => file._id);
const fileOf = (index: number) => [`part-${index}.pdf`, `%PDF-1.4 part ${index}`] as const;

/** Sends 20 uploads of one file each to the record at once; every one must be answered as added. */
async function twentyAtOnce(path: string, fields: Record<string, unknown>) {
  const replies = await atOnce(20, (index) => postForm(`${standIn.fx.url}/api/v1/${path}`, standIn.admin, fields, [fileOf(index)]));
  assert.deepEqual(
    replies.map((reply) => reply.status),
    replies.map(() => 200),
    JSON.stringify(replies.find((reply) => reply.status !== 200)?.json),
  );
}

describe("parallel uploads to one record", () => {
  const cases: Array<{ record: string; upload: [string, Record<string, unknown>]; listed: () => Promise<Array<{ _id: string; size: number }>> }> = [
    {
      record: "enquiry",
      upload: ["records/enquiry/attachments/add", { id: pendingEnquiry }],
      listed: async () => (await standIn.asAdmin("/api/v1/records/enquiry/attachments/info", { id: pendingEnquiry })).json.data.attachments,
    },
    {
      record: "sales order",
      upload: ["orders/additional-attachments/add", { id: partlyDeliveredOrder }],
      listed: async () =>
        (await standIn.asAdmin("/api/v1/orders/additional-attachments/info", { orderId: partlyDeliveredOrder })).json.data.attachments,
    },
    {
      record: "make",
      upload: ["records/make/attachments/add", { id: tataSteel }],
      listed: async () => (await standIn.asAdmin("/api/v1/records/make/attachments/info", { id: tataSteel })).json.data.attachments,
    },
    {
      record: "enquiry note",
      upload: ["records/enquiry/notes/save", { enquiryId: pendingEnquiry, html: "<p>site visit</p>" }],
      listed: async () => (await standIn.asAdmin("/api/v1/records/enquiry/notes/get", { enquiryId: pendingEnquiry })).json.data.note.attachments,
    },
  ];

  for (const { record, upload, listed } of cases) {
    it(`lists every one of 20 files sent at once to one ${record}, and storage holds just those`, async () => {
      const filesBefore = ids(storedFiles());
      const bytesBefore = usedBytes();
      const listedBefore = ids(await listed());
      await twentyAtOnce(...upload);
      const added = (await listed()).filter((file) => !listedBefore.includes(file._id));
      assert.equal(added.length, 20);
      assert.deepEqual(new Set(ids(storedFiles())), new Set([...filesBefore, ...ids(added)]));
      assert.equal(usedBytes(), bytesBefore + added.reduce((sum, file) => sum + file.size, 0));
    });
  }

  it("lists every one of 20 files sent at once to one draft purchase order", async () => {
    const orders = (await standIn.fx.post("/__test/purchase-order-fixtures", {})).json.data;
    await twentyAtOnce("procurement/purchase-order/attachments/add", { id: orders.draft });
    const listed = (await standIn.asAdmin("/api/v1/procurement/purchase-order/attachments/info", { id: orders.draft })).json.data.attachments;
    assert.equal(listed.length, 20);
  });

  it("takes one of two 20 MB uploads at once to a purchase order that holds 20 MB, and counts only that one", async () => {
    const orders = (await standIn.fx.post("/__test/purchase-order-fixtures", {})).json.data;
    const bytesBefore = usedBytes();
    const url = `${standIn.fx.url}/api/v1/procurement/purchase-order/attachments/add`;
    const replies = await atOnce(2, (index) => postForm(url, standIn.admin, { id: orders.draft }, [[`scan-${index}.pdf`, new Uint8Array(20 * MB)]]));
    assert.deepEqual(replies.map((reply) => reply.status).sort(), [200, 413]);
    const listed = (await standIn.asAdmin("/api/v1/procurement/purchase-order/attachments/info", { id: orders.draft })).json.data.attachments;
    assert.equal(listed.length, 1);
    assert.equal(usedBytes(), bytesBefore + 20 * MB);
  });

  it("gives each of 20 uploads at once to an enquiry a version of its own in the edit log", async () => {
    await twentyAtOnce("records/enquiry/attachments/add", { id: pendingEnquiry });
    const versions = store()
      .list("EnquiryEditLogs", firmId(), (log) => log.enquiryId === pendingEnquiry)
      .map((log) => log.version);
    assert.equal(versions.length, 20);
    assert.equal(new Set(versions).size, 20);
    assert.equal(store().get("Enquiry", pendingEnquiry)?.currentVersion, Math.max(...(versions as number[])) + 1);
  });
});
