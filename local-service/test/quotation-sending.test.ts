import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { defaultDocumentNumberFormat, formatDocumentNumber } from "@vornhal/model/numbering";
import { storedFileBytes } from "../src/files/file-store.ts";
import { firmCalendarDayOf } from "../src/util/firm-day.ts";
import { pdfText } from "./support/pdf-text.ts";
import { firmMailAccount, lostEnquiry, pendingEnquiry, queuedEnquiry, regretEnquiry, salesUser, submittedEnquiry } from "./support/seed-ids.ts";
import { signedInService, type SessionHeaders } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;

const PREVIEW = "/api/v1/records/enquiry/generate-quotation-preview";
const SAVE_DRAFT = "/api/v1/records/enquiry/save-quotation-terms-draft";
const QUEUE = "/api/v1/records/enquiry/queue";
const SEND = "/api/v1/records/quotation-queue/approve-and-send";

/** The default quotation format on the firm's day: year, five-digit base, "R" and a two-digit revision. */
const quotationNumber = (base: number, revision: number) =>
  formatDocumentNumber(defaultDocumentNumberFormat, base, revision, firmCalendarDayOf(Date.now()));
/** The base of the first fresh send: the seed's counter stands at its last numbered quotation, 10234. */
const fresh = 10235;
const send = (enquiryId: string, extra: Record<string, unknown> = {}) => asAdmin(SEND, { enquiryId, emailAccountId: firmMailAccount, ...extra });
const queueEntries = (enquiryId: string) => store().findAll("QuotationQueue", (entry) => entry.enquiryId === enquiryId && entry.status === "QUEUED");

async function preview(body: Record<string, unknown>, headers: SessionHeaders = standIn.admin) {
  const res = await fetch(`${standIn.fx.url}${PREVIEW}`, {
    method: "POST",
    headers: { "content-type": "application/json", ...headers },
    body: JSON.stringify(body),
  });
  const bytes = new Uint8Array(await res.arrayBuffer());
  const isPdf = Buffer.from(bytes.subarray(0, 5)).toString() === "%PDF-";
  // The text as a PDF reader extracts it: the document font stores glyph numbers, not letters.
  return {
    status: res.status,
    type: res.headers.get("content-type"),
    subject: res.headers.get("x-email-subject"),
    isPdf,
    text: isPdf ? await pdfText(bytes) : "",
  };
}

describe("quotation preview", () => {
  it("renders a real PDF holding the subject and the number the next send would take", async () => {
    const reply = await preview(
      { _id: pendingEnquiry, subject: "  Offer for pipes  ", terms: "<p>Validity &amp; 15 days</p>", columnConfig: { showGrandTotal: true } },
      standIn.sales,
    );
    assert.equal(reply.status, 200);
    assert.equal(reply.type, "application/pdf");
    assert.ok(reply.isPdf);
    assert.ok(reply.text.includes("Subject: Offer for pipes"));
    assert.ok(reply.text.includes(quotationNumber(fresh, 1)));
    assert.ok(reply.text.includes("Validity & 15 days"));
    assert.ok(reply.text.includes("Grand Total"));
    // The firm's mail subject template, filled in for this enquiry.
    assert.equal(decodeURIComponent(reply.subject!), "Quotation for Mild Steel Pipes");
    // A preview consumes no number.
    assert.ok((await preview({ _id: pendingEnquiry })).text.includes(quotationNumber(fresh, 1)));
  });

  it("sums the grand total row under the column it stands in", async () => {
    // 120 m at 450 less 5 %: 51,300.00 before and 60,534.00 after 18 % tax.
    const underAmount = await preview({ _id: pendingEnquiry, columnConfig: { tax: true, amount: true, total: false, showGrandTotal: true } });
    assert.ok(underAmount.text.includes("9,234.00"));
    assert.ok(underAmount.text.includes("51,300.00"));
    assert.ok(!underAmount.text.includes("60,534.00"));
    const underTotal = await preview({ _id: pendingEnquiry, columnConfig: { tax: true, amount: false, total: true, showGrandTotal: true } });
    assert.ok(underTotal.text.includes("60,534.00"));
  });

  it("previews a re-send under its base and next revision, with the automatic subject when none is given", async () => {
    const reply = await preview({ _id: regretEnquiry });
    assert.ok(reply.text.includes(quotationNumber(fresh, 1)));
    const resend = await preview({ _id: submittedEnquiry, subject: "" });
    assert.ok(resend.text.includes(quotationNumber(101, 1)));
    assert.ok(resend.text.includes("Subject: Quotation for PVC elbows"), "the saved draft's subject");
  });

  it("needs a right to prepare quotations", async () => {
    const clerk = { sessiontoken: (await standIn.fx.session("clerk")).token };
    assert.equal((await preview({ _id: pendingEnquiry }, clerk)).status, 403);
  });
});

describe("quotation draft and queue", () => {
  it("saves the draft's subject, terms and columns, and refuses while the enquiry is queued", async () => {
    const saved = await asSales(SAVE_DRAFT, {
      _id: pendingEnquiry,
      subject: " Pipes offer ",
      terms: "<p>Net 30</p>",
      columnConfig: { tax: true, showGrandTotal: true },
    });
    assert.equal(saved.json.message, "Quotation draft saved.");
    const view = await standIn.view("enquiry", pendingEnquiry);
    assert.deepEqual(view.quotationDraft, { subject: "Pipes offer", terms: "<p>Net 30</p>", columnConfig: { tax: true, showGrandTotal: true } });

    const locked = await asAdmin(SAVE_DRAFT, { _id: queuedEnquiry, subject: "Changed", terms: "" });
    assert.equal(locked.status, 409);
    assert.equal(locked.json.code, "ENQUIRY_QUEUED");
  });

  it("queues only for holders of the queue right, and only once", async () => {
    assert.equal((await asSales(QUEUE, { _id: pendingEnquiry })).status, 403);
    assert.equal((await asAdmin(QUEUE, { _id: pendingEnquiry })).status, 200);
    assert.equal((await standIn.view("enquiry", pendingEnquiry)).isQueued, true);
    assert.equal((await asAdmin(QUEUE, { _id: pendingEnquiry })).status, 409);
  });
});

describe("approve and send", () => {
  it("refuses a sender without the send right or with an account the policy does not allow", async () => {
    const bySales = await asSales(SEND, { enquiryId: pendingEnquiry, emailAccountId: firmMailAccount });
    assert.equal(bySales.status, 403);
    const otherAccount = await send(pendingEnquiry, { emailAccountId: "65a1c0de00000000000fffff" });
    assert.equal(otherAccount.status, 403);
    assert.equal(otherAccount.json.code, "EMAIL_ACCOUNT_NOT_ALLOWED");
    assert.equal(queueEntries(pendingEnquiry).length, 0);
  });

  it("refuses a 31st CC, an invalid address and a line break, consuming no number", async () => {
    const addresses = Array.from({ length: 31 }, (_, i) => `copy${i}@partner.example`);
    const cases: Array<[string, Record<string, unknown>]> = [
      ["31 CC", { overrideCc: addresses }],
      ["31 BCC", { overrideBcc: addresses }],
      ["invalid CC", { overrideCc: ["not-an-address"] }],
      ["line break in an address", { overrideBcc: ["a@b.example\r\nx@y.example"] }],
      ["line break in the mail subject", { overrideEmailSubject: "Offer\nBcc: x@y.example" }],
      ["line break in the PDF subject", { overrideSubject: "Offer\r\n" }],
    ];
    for (const [label, extra] of cases) assert.equal((await send(pendingEnquiry, extra)).status, 400, label);
    assert.equal((await send(pendingEnquiry, { overrideCc: addresses.slice(0, 30) })).status, 200);
    assert.equal(queueEntries(pendingEnquiry)[0]!.quotationNoString, quotationNumber(fresh, 1));
  });

  it("numbers two enquiries in a row consecutively, and a re-send under its base with the next revision", async () => {
    const first = await send(pendingEnquiry, { overrideCc: ["partner@ally.example", "VIKRAM@aarav.example"], overrideEmailSubject: " Our offer " });
    assert.equal(first.json.message, "Quotation queued for delivery.");
    await send(regretEnquiry);
    await send(pendingEnquiry);

    const numbers = (id: string) => queueEntries(id).map((entry) => entry.quotationNoString);
    assert.deepEqual(numbers(pendingEnquiry), [quotationNumber(fresh, 1), quotationNumber(fresh, 2)]);
    assert.deepEqual(numbers(regretEnquiry), [quotationNumber(fresh + 1, 1)]);

    const enquiry = await standIn.view("enquiry", pendingEnquiry);
    assert.deepEqual(enquiry.quotationNo, { base: fresh, revision: 2, text: quotationNumber(fresh, 2) });
    assert.equal(enquiry.currentStatus, "submitted");
    assert.equal(enquiry.offerlogs.length, 2);

    const [entry] = queueEntries(pendingEnquiry);
    assert.equal(entry!.emailAccountId, firmMailAccount);
    assert.deepEqual(entry!.to, ["vikram@aarav.example"]);
    // The contact person is already the addressee: a CC of the same address is left out.
    assert.deepEqual(entry!.cc, ["partner@ally.example"]);
    assert.equal(entry!.subject, "Our offer");
    const pdf = storedFileBytes(standIn.fx.service.context, String(entry!.pdfFileId))!;
    assert.equal(Buffer.from(pdf.subarray(0, 5)).toString(), "%PDF-");
    assert.ok((await pdfText(pdf)).includes(quotationNumber(fresh, 1)));
  });

  it("keeps a sent quotation's number as issued: shown and found by it after the firm's format changes", async () => {
    assert.equal((await send(pendingEnquiry)).status, 200);
    const issued = quotationNumber(fresh, 1);
    await asAdmin("/api/v1/records/quotation-number-config/update-format", {
      format: { prefix: "FY-YY-YY", numberPadding: 5, suffix: "RXX", joiner: "/", textSuffix: "" },
    });
    assert.equal((await standIn.view("enquiry", pendingEnquiry)).quotationNoShort, issued);
    const found = await asAdmin("/api/v1/records/enquiry/find-by-quotation-number", { rawInput: issued });
    assert.equal(found.status, 200, JSON.stringify(found.json));
    assert.deepEqual(
      found.json.data.candidates.map((candidate: { id: string; quotationNoString: string }) => [candidate.id, candidate.quotationNoString]),
      [[pendingEnquiry, issued]],
    );
  });

  it("sends a queued enquiry and lifts its queue lock", async () => {
    assert.equal((await send(queuedEnquiry)).status, 200);
    const enquiry = await standIn.view("enquiry", queuedEnquiry);
    assert.equal(enquiry.isQueued, false);
    assert.deepEqual(enquiry.quotationNo, { base: 103, revision: 2, text: quotationNumber(103, 2) });
    assert.equal(queueEntries(queuedEnquiry)[0]!.subject, "Quotation for Mild Steel Pipes");
  });
});

describe("what a quotation mail carries", () => {
  const upload = async (enquiryId: string, name: string, bytes: number) => {
    const form = new FormData();
    form.append("id", enquiryId);
    form.append("files", new Blob([new Uint8Array(bytes)], { type: "application/pdf" }), name);
    const res = await fetch(`${standIn.fx.url}/api/v1/records/enquiry/attachments/add`, { method: "POST", body: form, headers: standIn.admin });
    assert.equal(res.status, 200);
    return store().get("Enquiry", enquiryId)!.attachments as string[];
  };

  it("sends the enquiry's attachments with the quotation and its follow-up, and refuses a send over 20 MB taking no number", async () => {
    const [datasheet] = await upload(pendingEnquiry, "datasheet.pdf", 2 * 1024 * 1024);
    assert.equal((await send(pendingEnquiry)).status, 200);
    const [quotation] = queueEntries(pendingEnquiry);
    assert.deepEqual(quotation!.attachments, [datasheet]);

    await standIn.fx.post("/__test/quotation-queue-status", { queueId: quotation!._id, status: "SUCCESS" });
    assert.equal(
      (await asAdmin("/api/v1/records/followup/bulk-send", { enquiryIds: [pendingEnquiry], emailAccountId: firmMailAccount })).json.data.queued,
      1,
    );
    const followUp = store().findAll("QuotationQueue", (entry) => entry.enquiryId === pendingEnquiry && entry.sendType === "followup")[0]!;
    assert.deepEqual(followUp.attachments, [datasheet]);

    // Files attached before the budget was checked, 21 MB together.
    const big = store().insert("FileUpload", {
      firmId: store().get("Enquiry", regretEnquiry)!.firmId,
      filename: "drawings.zip",
      size: 21 * 1024 * 1024,
      bytes: new Uint8Array(1),
    });
    store().update("Enquiry", regretEnquiry, { attachments: [big._id] });
    const over = await send(regretEnquiry);
    assert.deepEqual([over.status, over.json.code], [413, "ENQUIRY_ATTACHMENT_LIMIT"]);
    assert.equal(queueEntries(regretEnquiry).length, 0);
    assert.equal(store().get("Enquiry", regretEnquiry)!.quotationNo, undefined, "no number was taken");
  });

  it("keeps a queue-only preparer's subject, terms and columns for the approver, and prints the columns the sender previewed", async () => {
    const permissions = store().get("User", salesUser)!.permissions as Record<string, unknown>;
    store().update("User", salesUser, { permissions: { ...permissions, enquiry: { view: true, createOffer: true, queueOffer: true } } });
    const chosen = { subject: " Pipes for the plant ", terms: "<p>Net 45</p>", columnConfig: { tax: true, total: true, showGrandTotal: true } };
    assert.equal((await asSales(SAVE_DRAFT, { _id: pendingEnquiry, ...chosen })).status, 403, "no edit right, no draft save");
    assert.equal((await asSales(QUEUE, { _id: pendingEnquiry, ...chosen, subject: "Pipes\nBcc: x@y.example" })).status, 400);
    assert.equal((await standIn.view("enquiry", pendingEnquiry)).isQueued, false, "a refused queueing changes nothing");

    assert.equal((await asSales(QUEUE, { _id: pendingEnquiry, ...chosen })).status, 200);
    const view = await standIn.view("enquiry", pendingEnquiry);
    assert.deepEqual([view.isQueued, view.quotationDraft], [true, { ...chosen, subject: "Pipes for the plant" }]);

    const pdfOf = () => pdfText(storedFileBytes(standIn.fx.service.context, String(queueEntries(pendingEnquiry).at(-1)!.pdfFileId))!);
    assert.equal((await send(pendingEnquiry, { approveQueued: true })).status, 200);
    const approved = await pdfOf();
    assert.ok(approved.includes("Subject: Pipes for the plant"));
    assert.ok(approved.includes("Net 45"));
    assert.ok(approved.includes("Grand Total"));
    // A sender's own columns win over the draft's, as in the preview.
    await send(pendingEnquiry, { overrideColumnConfig: { tax: true, total: true, showGrandTotal: false } });
    assert.ok(!(await pdfOf()).includes("Grand Total"));
  });
});

describe("quotation states", () => {
  it("refuses to queue or send a lost enquiry, and marking a queued enquiry lost unqueues it", async () => {
    for (const [label, reply] of [
      ["queue", await asAdmin(QUEUE, { _id: lostEnquiry })],
      ["send", await send(lostEnquiry)],
    ] as const) {
      assert.deepEqual([reply.status, reply.json.code], [409, "INVALID_ENQUIRY_STATE"], label);
    }
    assert.deepEqual(store().get("Enquiry", lostEnquiry)!.quotationNo, { base: 102, revision: 0, text: "2026-00102" }, "no number was taken");

    assert.equal((await asAdmin("/api/v1/records/enquiry/mark-lost", { _id: queuedEnquiry })).status, 200);
    const lost = await standIn.view("enquiry", queuedEnquiry);
    assert.deepEqual([lost.currentStatus, lost.isQueued], ["lost", false]);
    const approval = await send(queuedEnquiry, { approveQueued: true });
    assert.equal(approval.status, 409);
    assert.equal(queueEntries(queuedEnquiry).length, 0);
  });

  it("queues one mail for twenty approvals of one queued quotation sent at once", async () => {
    const replies = await Promise.all(Array.from({ length: 20 }, () => send(queuedEnquiry, { approveQueued: true })));
    assert.deepEqual(replies.map((reply) => reply.status).sort(), [200, ...Array.from({ length: 19 }, () => 409)]);
    assert.equal(replies.find((reply) => reply.status === 409)!.json.code, "ENQUIRY_NOT_QUEUED");
    assert.deepEqual(
      queueEntries(queuedEnquiry).map((entry) => entry.quotationNoString),
      [quotationNumber(103, 2)],
    );
    assert.deepEqual((await standIn.view("enquiry", queuedEnquiry)).quotationNo, { base: 103, revision: 2, text: quotationNumber(103, 2) });
  });
});

describe("sending settings", () => {
  it("offers the firm account the policy allows, and the firm's recipient settings", async () => {
    const accounts = (await asAdmin("/api/v1/email/resolve", { useCase: "quotationSend" })).json.data;
    assert.deepEqual(
      accounts.map((account: { _id: string; ownerType: string; isValid: boolean }) => [account._id, account.ownerType, account.isValid]),
      [[firmMailAccount, "firm", true]],
    );
    assert.equal((await asAdmin("/api/v1/email/resolve", { useCase: "fax" })).status, 400);
    const info = (await asSales("/api/v1/records/quotation-personalisation/recipient-info")).json.data;
    assert.deepEqual(info, { mode: "customer", fixedEmail: "", ccList: [], bccList: [], emailSubjectFixedText: "Quotation for {products}" });
    assert.deepEqual((await asSales("/api/v1/users/personal-settings/quotation-columns/get")).json.data, { quotationColumnDefaults: null });
  });
});
