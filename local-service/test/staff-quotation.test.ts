import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { adminUser, analyticsEvent, deccanInvitation, easternInvitation } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;

const submit = "/api/v1/procurement/quotation/submit-staff";
const eventLine = "65a1c0de0000000000006c11";
const otherLine = "65a1c0de0000000000006c12";
const pdfBytes = new TextEncoder().encode("%PDF-1.4\n%quotation\n");

const line = (patch: Record<string, unknown> = {}) => ({
  lineItemId: eventLine,
  rate: 398.5,
  taxRatePercent: 18,
  discountPercent: 1,
  deliveryDays: null,
  remarks: "",
  isNoBid: false,
  ...patch,
});

const quotation = (patch: Record<string, unknown> = {}) => ({
  currency: "INR",
  paymentTerms: "45 days",
  deliveryDays: 10,
  validityDays: 30,
  notes: "",
  attachments: [],
  quotationNo: "DST/Q/131",
  dateOfOffer: null,
  lines: [line()],
  ...patch,
});

async function upload(files: Array<[string, Uint8Array | string, string]>, headers = standIn.admin) {
  const form = new FormData();
  for (const [name, content, type] of files) form.append("files", new Blob([content as BlobPart], { type }), name);
  const res = await fetch(`${standIn.fx.url}/api/v1/procurement/quotation/upload-attachment`, { method: "POST", body: form, headers });
  return { status: res.status, json: await res.json() };
}

const invitation = (id = deccanInvitation) => store().get("VendorInvitation", id)!;

describe("staff quotation files", () => {
  it("keeps the files with cleaned names and a type read from their bytes", async () => {
    const reply = await upload([
      ["../offers/offer.pdf", pdfBytes, "application/pdf"],
      ["photo.png", new Uint8Array([0x4d, 0x5a, 0x90, 0x00]), "image/png"],
    ]);
    assert.equal(reply.status, 200);
    assert.equal(reply.json.message, "2 files uploaded");
    assert.deepEqual(
      reply.json.files.map((file: { filename: string; size: number }) => [file.filename, file.size]),
      [
        ["offer.pdf", pdfBytes.length],
        ["photo.png", 4],
      ],
    );
    const types = reply.json.files.map((file: { id: string }) => store().get("FileUpload", file.id)!.mimeType);
    assert.deepEqual(types, ["application/pdf", "application/octet-stream"]);
  });

  it("refuses sales and an upload without files", async () => {
    assert.equal((await upload([["offer.pdf", pdfBytes, "application/pdf"]], standIn.sales)).status, 403);
    assert.equal((await upload([])).status, 400);
  });
});

describe("submitting a quotation on the supplier's behalf", () => {
  it("makes the new quotation current, keeps the old one in the history and audits it", async () => {
    const file = (await upload([["offer.pdf", pdfBytes, "application/pdf"]])).json.files[0].id;
    const before = invitation().quotation as { quotationNo: string };
    const reply = await asAdmin(submit, { vendorInvitationId: deccanInvitation, quotation: quotation({ attachments: [file] }) });
    assert.equal(reply.status, 200, reply.json.message);

    const after = invitation();
    assert.equal(after.status, "quoted");
    const current = after.quotation as Record<string, any>;
    assert.equal(current.quotationNo, "DST/Q/131");
    assert.equal(current.submittedVia, "staff");
    assert.equal(current.submittedBy, adminUser);
    assert.deepEqual(current.attachments, [file]);
    assert.equal(current.lines[0].rate, 398.5);
    assert.deepEqual(
      (after.quotationHistory as Array<{ quotationNo: string }>).map((old) => old.quotationNo),
      [before.quotationNo],
    );

    const audit = (store().get("SourcingEvent", analyticsEvent)!.auditLog as Array<{ action: string; meta: Record<string, string> }>).at(-1)!;
    assert.equal(audit.action, "quotation-submit");
    assert.equal(audit.meta.vendorInvitationId, deccanInvitation);

    await asAdmin(submit, { vendorInvitationId: deccanInvitation, quotation: quotation({ quotationNo: "DST/Q/140" }) });
    assert.deepEqual(
      (invitation().quotationHistory as Array<{ quotationNo: string }>).map((old) => old.quotationNo),
      [before.quotationNo, "DST/Q/131"],
    );
  });

  it("turns an emailed vendor quoted and a released event quoted", async () => {
    store().update("SourcingEvent", analyticsEvent, { currentStatus: "released" });
    store().update("VendorInvitation", deccanInvitation, { status: "emailed", quotation: null });
    assert.equal((await asAdmin(submit, { vendorInvitationId: deccanInvitation, quotation: quotation() })).status, 200);
    assert.equal(invitation().status, "quoted");
    assert.deepEqual(invitation().quotationHistory, []);
    assert.equal(store().get("SourcingEvent", analyticsEvent)!.currentStatus, "quoted");
  });

  it("refuses a portal quotation and a portal draft, for the administrator too", async () => {
    const portal = { ...(invitation().quotation as object), submittedVia: "token" };
    store().update("VendorInvitation", deccanInvitation, { quotation: portal });
    const overPortal = await asAdmin(submit, { vendorInvitationId: deccanInvitation, quotation: quotation() });
    assert.equal(overPortal.status, 409);
    assert.match(overPortal.json.message, /portal/);
    assert.equal((invitation().quotation as { submittedVia: string }).submittedVia, "token");

    store().update("VendorInvitation", deccanInvitation, { quotation: null });
    store().insert("SupplierQuotationDraft", {
      firmId: invitation().firmId,
      vendorInvitationId: deccanInvitation,
      eventId: analyticsEvent,
      draftData: {},
    });
    const besideDraft = await asAdmin(submit, { vendorInvitationId: deccanInvitation, quotation: quotation() });
    assert.equal(besideDraft.status, 409);
    assert.match(besideDraft.json.message, /draft/);
  });

  it("answers 403 to sales", async () => {
    assert.equal((await asSales(submit, { vendorInvitationId: deccanInvitation, quotation: quotation() })).status, 403);
  });

  it("refuses what the states or the lines do not allow", async () => {
    const none = () => {};
    const identityCardFile = "65a1c0de00000000000ff001";
    const identityCard = () => {
      const newhire = store().find("User", (user) => user.username === "newhire")!;
      store().insert("FileUpload", {
        _id: identityCardFile,
        firmId: newhire.firmId,
        filename: "aadhar.png",
        mimeType: "image/png",
        size: 3,
        uploadedBy: newhire._id,
      });
      store().update("User", newhire._id, { aadharDocument: identityCardFile });
    };
    const cases: Array<[string, () => void, Record<string, unknown>, number, string?]> = [
      ["another vendor's line", none, { quotation: quotation({ lines: [line({ lineItemId: otherLine })] }) }, 400],
      ["a line twice", none, { quotation: quotation({ lines: [line(), line()] }) }, 400],
      ["a negative rate", none, { quotation: quotation({ lines: [line({ rate: -1 })] }) }, 400, "Invalid rate on a line"],
      ["a tax over 100", none, { quotation: quotation({ lines: [line({ taxRatePercent: 101 })] }) }, 400],
      ["a discount below 0", none, { quotation: quotation({ lines: [line({ discountPercent: -5 })] }) }, 400],
      ["no lines", none, { quotation: quotation({ lines: [] }) }, 400, "No lines to submit"],
      ["eleven files", none, { quotation: quotation({ attachments: Array(11).fill("65a1c0de0000000000000e21") }) }, 400],
      ["a file of no record", none, { quotation: quotation({ attachments: ["65a1c0de00000000000fffff"] }) }, 400],
      ["another user's identity card", identityCard, { quotation: quotation({ attachments: [identityCardFile] }) }, 403],
      ["a no-bid vendor", () => store().update("VendorInvitation", deccanInvitation, { status: "no-bid" }), {}, 409],
      ["a closed event", () => store().update("SourcingEvent", analyticsEvent, { currentStatus: "closed" }), {}, 409],
    ];
    for (const [name, arrange, patch, status, message] of cases) {
      await standIn.reset();
      store().update("VendorInvitation", easternInvitation, { lineItemIds: [otherLine] });
      arrange();
      const reply = await asAdmin(submit, { vendorInvitationId: deccanInvitation, quotation: quotation(), ...patch });
      assert.equal(reply.status, status, name);
      if (message) assert.equal(reply.json.message, message, name);
      assert.equal((invitation().quotation as { quotationNo: string }).quotationNo, "DST/Q/118", `${name} keeps the quotation`);
    }
  });
});
