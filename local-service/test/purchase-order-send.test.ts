import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { purchaseOrderQueueSchema } from "@vornhal/model/mail/mailQueues";
import { storedFileBytes } from "../src/files/file-store.ts";
import { poNumberConfig, readNumberConfig, writeNumberConfig } from "../src/routes/settings/number-configs.ts";
import { pdfText } from "./support/pdf-text.ts";
import { firmMailAccount } from "./support/seed-ids.ts";
import { signedInService, type SessionHeaders } from "./support/signed-in-service.ts";

const standIn = signedInService();
const { asAdmin, asSales } = standIn;
const store = () => standIn.fx.service.context.store;
const api = (path: string) => `/api/v1/procurement/${path}`;

const RECIPIENT_INFO = "/api/v1/records/purchase-order-personalisation/recipient-info";
const SAVE_DRAFT = api("purchase-order/save-terms-draft");
const PREVIEW = api("purchase-order/generate-preview");
const SEND = api("purchase-order-queue/approve-and-send");
const PERSONALISATION_ID = "65a1c0de00000000000000a2";

type OrderIds = { draft: string; sent: string; partiallyArrived: string; arrived: string; cancelled: string };

async function fixtures(): Promise<OrderIds> {
  const reply = await standIn.fx.post("/__test/purchase-order-fixtures", {});
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  return reply.json.data;
}

async function preview(body: Record<string, unknown>, headers: SessionHeaders = standIn.admin) {
  const res = await fetch(`${standIn.fx.url}${PREVIEW}`, {
    method: "POST",
    headers: { "content-type": "application/json", ...headers },
    body: JSON.stringify(body),
  });
  const bytes = new Uint8Array(await res.arrayBuffer());
  return { status: res.status, type: res.headers.get("content-type"), bytes };
}

const send = (purchaseOrderId: string, extra: Record<string, unknown> = {}) =>
  asAdmin(SEND, { purchaseOrderId, emailAccountId: firmMailAccount, ...extra });
const order = (id: string) => store().get("PurchaseOrder", id)!;
const poMails = (id: string) => store().findAll("PurchaseOrderQueue", (mail) => mail.purchaseOrderId === id && mail.sendType === "po");
const personalise = (changes: Record<string, unknown>) => store().update("PurchaseOrderPersonalisation", PERSONALISATION_ID, changes);

describe("purchase-order send options", () => {
  it("answers the firm's recipients, texts and column configurations, and the saved draft once there is one", async () => {
    const { draft } = await fixtures();
    personalise({ ccList: ["audit@firm.example"], defaultColumnConfig: { srNo: false } });
    const first = (await asAdmin(RECIPIENT_INFO, { purchaseOrderId: draft })).json.data;
    assert.deepEqual(
      [first.mode, first.ccList, first.bccList, first.columnConfig, first.firmDefaultColumnConfig, first.hasAnyDiscount],
      ["supplierCp", ["audit@firm.example"], [], null, { srNo: false }, false],
    );
    assert.match(first.defaultTerms, /Delivery within 10 days/);
    assert.match(first.defaultSubject, /^Purchase Order No\. \d{4}-\d{4} Dated \d{2}\/\d{2}\/\d{4}$/);

    const saved = await asAdmin(SAVE_DRAFT, { purchaseOrderId: draft, subject: "  Pipes order  ", terms: "", columnConfig: { qty: false } });
    assert.equal(saved.status, 200);
    const after = (await asAdmin(RECIPIENT_INFO, { purchaseOrderId: draft })).json.data;
    assert.deepEqual([after.defaultSubject, after.defaultTerms, after.columnConfig], ["Pipes order", "", { qty: false }]);
  });

  it("keeps the draft's texts to drafts and to senders", async () => {
    const { draft, sent } = await fixtures();
    assert.equal((await asAdmin(SAVE_DRAFT, { purchaseOrderId: sent, subject: "x" })).status, 409);
    assert.equal((await asAdmin(RECIPIENT_INFO, { purchaseOrderId: sent })).status, 409);
    for (const path of [SAVE_DRAFT, RECIPIENT_INFO, SEND])
      assert.equal((await asSales(path, { purchaseOrderId: draft, emailAccountId: firmMailAccount })).status, 403, path);
    assert.equal((await preview({ purchaseOrderId: draft }, standIn.sales)).status, 403);
  });
});

describe("purchase-order preview", () => {
  it("renders a real PDF with the number the send would take and only the chosen columns", async () => {
    const { draft } = await fixtures();
    const reply = await preview({
      purchaseOrderId: draft,
      subject: " Pipes ",
      terms: "<p>Pay in 30 days &amp; more</p>",
      columnConfig: { srNo: false, unitPrice: true, rate: false, amount: false, tax: true, total: true, showGrandTotal: true },
    });
    assert.deepEqual([reply.status, reply.type], [200, "application/pdf"]);
    assert.equal(Buffer.from(reply.bytes.subarray(0, 5)).toString(), "%PDF-");
    const content = await pdfText(reply.bytes);
    const { previewed } = (await asAdmin("/api/v1/records/po-number-config/peek-next", {})).json.data;
    assert.match(previewed, /^\d{4}-\d{4}$/);
    assert.ok(content.includes(`PO #${previewed}`), content);
    for (const caption of [
      "Product",
      "Qty",
      "Unit Price",
      "Tax %",
      "Total",
      "Grand Total",
      "Subject: Pipes",
      "Pay in 30 days & more",
      "MSP-25NB-HEAVY",
      "Deccan Steel Traders",
    ]) {
      assert.ok(content.includes(caption), `${caption} in: ${content}`);
    }
    for (const caption of ["Sr ", "Disc. Price", "Amount", "Disc %"]) assert.ok(!content.includes(caption), `no ${caption} in: ${content}`);
    assert.equal(order(draft).poNumber, "", "a preview numbers nothing");
  });

  it("is made only of drafts", async () => {
    const { sent } = await fixtures();
    assert.equal((await preview({ purchaseOrderId: sent })).status, 409);
  });
});

describe("sending a purchase order", () => {
  it("numbers the order in automatic mode, queues one PO mail with its PDF and files, and marks the order sent", async () => {
    const { draft } = await fixtures();
    store().update("PurchaseOrder", draft, { attachments: ["65a1c0de00000000000f0001"] });
    await asAdmin(SAVE_DRAFT, { purchaseOrderId: draft, subject: "Saved subject", terms: "Net 30", columnConfig: { amount: false } });
    const before = Date.now();
    const reply = await send(draft, { overrideCc: ["buyer@firm.example"], overrideBcc: ["books@firm.example"] });
    assert.equal(reply.status, 200, JSON.stringify(reply.json));

    const sentOrder = order(draft);
    assert.equal(sentOrder.currentStatus, "sent");
    assert.ok(Number(sentOrder.sentAt) >= before);
    assert.match(String(sentOrder.poNumber), /^\d{4}-\d{4}$/);
    assert.equal((sentOrder.poNumberData as { revision: number }).revision, 1);

    const mails = poMails(draft);
    assert.equal(mails.length, 1);
    const mail = purchaseOrderQueueSchema.parse(mails[0]);
    assert.deepEqual(
      [mail.status, mail.poNoString, mail.emailAccountId, mail.attachments],
      ["QUEUED", sentOrder.poNumber, firmMailAccount, ["65a1c0de00000000000f0001"]],
    );
    const contactAddress = (sentOrder.supplierCpDetails as { email: string }).email;
    assert.deepEqual([mails[0]!.to, mails[0]!.cc, mails[0]!.bcc], [[contactAddress], ["buyer@firm.example"], ["books@firm.example"]]);
    const content = await pdfText(storedFileBytes(standIn.fx.service.context, String(mail.pdfFileId))!);
    assert.ok(content.includes(`PO #${sentOrder.poNumber}`) && content.includes("Subject: Saved subject") && content.includes("Net 30"), content);

    // The counter moved on: the next order takes the next number.
    const { draft: second } = await fixtures();
    assert.equal((await send(second)).status, 200);
    assert.notEqual(order(second).poNumber, sentOrder.poNumber);
  });

  it("sends a revised order as the next revision of the number it was issued, whatever the format says since", async () => {
    const { format } = (await asAdmin("/api/v1/records/po-number-config/get")).json.data;
    await asAdmin("/api/v1/records/po-number-config/update-format", { format: { ...format, suffix: "RXX" } });
    const { sent } = await fixtures();
    const issued = String(order(sent).poNumber);
    assert.match(issued, /^\d{4}-0001-R01$/);

    const view = (await asAdmin(api("purchase-order/view-one"), { _id: sent })).json.data;
    const revise = await asAdmin(api("purchase-order/update"), {
      ...view,
      supplierQuotationNo: view.supplierQuotationNo ?? "",
      offerDate: view.offerDate ?? null,
    });
    assert.equal(revise.status, 200, JSON.stringify(revise.json));
    const revisedNumber = issued.replace(/R01$/, "R02");
    assert.deepEqual([order(sent).poNumber, (order(sent).poNumberData as { revision: number }).revision], [revisedNumber, 2]);

    await asAdmin("/api/v1/records/po-number-config/update-format", { format: { ...format, prefix: "FY-YY-YY", joiner: "/", suffix: "R0X" } });
    assert.equal((await send(sent)).status, 200);
    assert.deepEqual(
      poMails(sent).map((mail) => mail.poNoString),
      [issued, revisedNumber],
    );
    assert.equal(order(sent).poNumber, revisedNumber);
  });

  it("refuses a second send of the same order", async () => {
    const { draft } = await fixtures();
    assert.equal((await send(draft)).status, 200);
    const again = await send(draft);
    assert.equal(again.status, 409);
    assert.equal(poMails(draft).length, 1);
  });

  it("refuses bad override lists, a recipient choice outside hybrid mode and an account the policy does not offer", async () => {
    const { draft } = await fixtures();
    const many = Array.from({ length: 51 }, (_, index) => `cc${index}@firm.example`);
    const cases: Array<[string, Record<string, unknown>, number]> = [
      ["an address without a domain", { overrideCc: ["buyer@firm"] }, 400],
      ["51 BCC addresses", { overrideBcc: many }, 400],
      ["a recipient choice in contact-person mode", { preferredRecipientType: "fixed" }, 400],
      ["an account outside the policy", { emailAccountId: "65a1c0de0000000000005eff" }, 403],
    ];
    for (const [what, extra, status] of cases) assert.equal((await send(draft, extra)).status, status, what);
    assert.equal(order(draft).currentStatus, "draft");
    assert.equal(poMails(draft).length, 0);
    assert.equal((await send(draft, { overrideBcc: many.slice(0, 50) })).status, 200, "50 addresses are allowed");
  });

  it("sends to the fixed mailbox when the firm fixes it or the sender picks it in hybrid mode", async () => {
    const { draft, cancelled } = await fixtures();
    personalise({ recipient: { mode: "hybrid", fixedEmail: "po-inbox@firm.example" } });
    assert.equal((await send(draft, { preferredRecipientType: "fixed" })).status, 200);
    assert.deepEqual(poMails(draft)[0]!.to, ["po-inbox@firm.example"]);

    store().update("PurchaseOrder", cancelled, { currentStatus: "draft", poNumber: "", sentAt: null });
    personalise({ recipient: { mode: "fixed", fixedEmail: "po-inbox@firm.example" } });
    assert.equal((await send(cancelled)).status, 200);
    assert.deepEqual(poMails(cancelled)[0]!.to, ["po-inbox@firm.example"]);
  });

  it("keeps a typed number in manual mode and refuses an order without one", async () => {
    const { draft } = await fixtures();
    const firmId = order(draft).firmId;
    writeNumberConfig(store(), firmId, poNumberConfig, { format: readNumberConfig(store(), firmId, poNumberConfig).format, autoMode: false });
    assert.equal((await send(draft)).status, 409);
    store().update("PurchaseOrder", draft, { poNumber: "PO/MANUAL/7" });
    assert.equal((await send(draft)).status, 200);
    assert.equal(order(draft).poNumber, "PO/MANUAL/7");
  });
});
