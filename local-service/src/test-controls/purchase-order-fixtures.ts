import { z } from "zod";
import { ApiError, notFound } from "../http/api-error.ts";
import { parseBody } from "../http/validate.ts";
import { emailAccountKind } from "../mail/sending-accounts.ts";
import type { ServiceContext } from "../service-context.ts";
import { newObjectId } from "../store/object-id.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { fileKind, findUser } from "../users/user-records.ts";
import { isLive } from "../routes/deleted-records.ts";
import { requireOwnRecord } from "../routes/master-records/party-writes.ts";
import { renderPurchaseOrderPdf } from "../documents/purchase-order-pdf.ts";
import { issuePoNumber } from "../routes/procurement/po-numbers.ts";
import {
  insertPurchaseOrder,
  purchaseOrderQueueKind,
  purchaseOrderStatuses,
  type PurchaseOrderStatus,
} from "../routes/procurement/purchase-order-store.ts";
import { enquiryKind, orderKind } from "../sales/enquiry-store.ts";
import { firmLetterhead } from "../routes/sales/quotation-document.ts";
import { insertFixtureArrival } from "./purchase-order-arrivals.ts";

/** Deccan Steel Traders and its contact Ravi Reddy, of the demo seed. */
const defaultSupplierId = "65a1c0de0000000000000011";
/** MSP-25NB-HEAVY and PVC-ELB-90-1IN, of the demo seed. */
const defaultProductCodeIds = ["65a1c0de0000000000000019", "65a1c0de000000000000001b"];

export const purchaseOrderFixturesRequest = z
  .object({
    supplierId: z.string().optional(),
    enquiryId: z.string().optional(),
    orderId: z.string().optional(),
  })
  .refine((request) => !(request.enquiryId && request.orderId), { message: "Name an enquiry or a sales order, not both." });

const dayMs = 86_400_000;
const text = (value: unknown) => (typeof value === "string" ? value : "");
const textOrNull = (value: unknown) => (typeof value === "string" && value ? value : null);
const wasSent = (status: PurchaseOrderStatus) => status === "sent" || status === "partiallyArrived" || status === "arrived";

/** The enquiry and sales-order lines a purchase-order line was ordered for. */
type SourceLinks = { sourceEnquiryId: string | null; sourceEnquiryProductOid: string | null; sourceOrderId?: string; sourceOrderProductOid?: string };
type LineSeed = { productCodeId: string; quantity: number; pricePerUnit: number; make: string[]; source?: SourceLinks };

const linesOf = (record: StoredRecord) =>
  (Array.isArray(record.products) ? (record.products as StoredRecord[]) : []).filter((line) => typeof line?.idOfProductCode === "string").slice(0, 2);

function sourcedSeed(line: StoredRecord, source: SourceLinks): LineSeed {
  return {
    productCodeId: text(line.idOfProductCode),
    quantity: Number(line.quantity) || 1,
    pricePerUnit: Number(line.pricePerUnit) || 0,
    make: Array.isArray(line.make) ? line.make.filter((make): make is string => typeof make === "string") : [],
    source,
  };
}

/** The lines to order: the first two of the named enquiry or sales order with their links, else two demo codes. */
function lineSeedsOf(ctx: ServiceContext, firmId: string, request: z.output<typeof purchaseOrderFixturesRequest>): LineSeed[] {
  const source = request.orderId
    ? requireOwnRecord(ctx, orderKind, firmId, request.orderId, "Sales order")
    : request.enquiryId
      ? requireOwnRecord(ctx, enquiryKind, firmId, request.enquiryId, "Enquiry")
      : undefined;
  if (!source)
    return defaultProductCodeIds.map((productCodeId, index) => ({
      productCodeId,
      quantity: 10 * (index + 1),
      pricePerUnit: 100 * (index + 1),
      make: [],
    }));
  const lines = linesOf(source);
  if (lines.length === 0) throw new ApiError(400, "VALIDATION_ERROR", `The ${request.orderId ? "sales order" : "enquiry"} has no product lines.`);
  if (!request.orderId) return lines.map((line) => sourcedSeed(line, { sourceEnquiryId: source._id, sourceEnquiryProductOid: textOrNull(line._id) }));
  const enquiryId = textOrNull(source.originalEnquiryId) ?? textOrNull(source.enquiryId);
  return lines.map((line) =>
    sourcedSeed(line, {
      sourceEnquiryId: enquiryId,
      sourceEnquiryProductOid: textOrNull(line.sourceEnquiryProductOid),
      sourceOrderId: source._id,
      sourceOrderProductOid: text(line._id),
    }),
  );
}

function orderLine(ctx: ServiceContext, seed: LineSeed) {
  const code = ctx.store.get("ProductCode", seed.productCodeId);
  const head = code ? ctx.store.get("ProductHead", text(code.head)) : undefined;
  return {
    _id: newObjectId(),
    idOfProductHead: head?._id ?? null,
    nameOfProductHead: text(head?.name),
    idOfProductCode: seed.productCodeId,
    nameOfProductCode: text(code?.name),
    make: seed.make,
    unit: Array.isArray(code?.allowedUnit) ? (code.allowedUnit[0] ?? null) : null,
    quantity: seed.quantity,
    pricePerUnit: seed.pricePerUnit,
    hsnCode: Number(code?.hsnCode) || 0,
    discountInPercentage: 0,
    taxRateInPercentage: Number(code?.defaultTaxRate) || 0,
    description: "",
    ...seed.source,
  };
}

/** Stores a file of the firm and answers its id. */
function storedFile(ctx: ServiceContext, firmId: string, filename: string, mimeType: string, bytes: Uint8Array, uploadedBy: string | null) {
  return ctx.store.insert(fileKind, { firmId, filename, mimeType, bytes, size: bytes.length, uploadedBy })._id;
}

/**
 * One purchase order to the supplier in each status, two lines each (the named enquiry's or
 * sales order's, with their source links). Every order that went out carries its number, `sentAt` and
 * a delivered first "po" mail with its PDF and one attachment; the partially arrived and the arrived
 * order carry an approved arrival into a seeded rack. Answers the order ids by status.
 */
export function loadPurchaseOrderFixtures(ctx: ServiceContext, firmId: string, body: unknown): Record<PurchaseOrderStatus, string> {
  const request = parseBody(purchaseOrderFixturesRequest, body);
  const supplier = requireOwnRecord(ctx, "Supplier", firmId, request.supplierId ?? defaultSupplierId, "Supplier");
  const contact = ctx.store.list("SupplierContactPerson", firmId, (person) => person.supplier === supplier._id && isLive(person))[0];
  if (!contact) throw notFound("Supplier contact person");
  const seeds = lineSeedsOf(ctx, firmId, request);
  const admin = findUser(ctx.store, firmId, "admin");
  const account = ctx.store.list(emailAccountKind, firmId, (entry) => entry.ownerType === "firm")[0];
  const letterhead = firmLetterhead(ctx.store, firmId);
  const contactName = [text(contact.salutation), text(contact.name)].filter(Boolean).join(" ");
  const ids = {} as Record<PurchaseOrderStatus, string>;

  purchaseOrderStatuses.forEach((status, index) => {
    const sentAt = wasSent(status) ? Date.now() - (index + 1) * dayMs : null;
    const dateOfPo = sentAt ?? Date.now();
    // A draft has never been sent, so it holds no number yet; the others were numbered on their first send.
    const { poNumber, poNumberData } =
      status === "draft" ? { poNumber: "", poNumberData: { revision: 0 } } : issuePoNumber(ctx.store, firmId, new Date(dateOfPo));
    const products = seeds.map((seed) => orderLine(ctx, seed));
    const order = insertPurchaseOrder(ctx, {
      firmId,
      idOfSupplier: supplier._id,
      nameOfSupplier: text(supplier.name),
      supplierDetails: { address: supplier.address ?? {}, gstNumber: text(supplier.gstNumber) },
      idOfSupplierContactPerson: contact._id,
      nameOfSupplierContactPerson: contactName,
      supplierCpDetails: { email: text(contact.email), phoneNumber: text(contact.phoneNumber), post: text(contact.post) },
      dateOfPo,
      poNumber,
      poNumberData,
      supplierQuotationNo: "",
      offerDate: null,
      products,
      additionalCharges: [],
      universalNote: "",
      currentStatus: status,
      currentVersion: 1,
      attachments: [],
      sentAt,
      nameOfCreatedBy: admin ? `${text(admin.firstName)} ${text(admin.lastName)}`.trim() : "",
      createdBy: admin?._id ?? null,
    });
    ids[status] = order._id;
    if (sentAt === null) return;
    if (status === "partiallyArrived" || status === "arrived") insertFixtureArrival(ctx, order, products, admin?._id ?? null, sentAt + dayMs / 2);
    const pdf = renderPurchaseOrderPdf({
      ...letterhead,
      poNumber,
      date: new Date(dateOfPo),
      supplierName: text(supplier.name),
      contactPersonName: contactName,
      lines: products.map((line) => ({ product: line.nameOfProductCode, quantity: line.quantity, pricePerUnit: line.pricePerUnit })),
    });
    const uploader = admin?._id ?? null;
    const pdfFileId = storedFile(ctx, firmId, `PO ${poNumber}.pdf`.replace(/[\\/]/g, "-"), "application/pdf", pdf, uploader);
    const terms = storedFile(
      ctx,
      firmId,
      "Delivery-Terms.txt",
      "text/plain",
      new TextEncoder().encode("Delivery within 10 days of this order.\n"),
      uploader,
    );
    ctx.store.insert(purchaseOrderQueueKind, {
      firmId,
      purchaseOrderId: order._id,
      pdfFileId,
      attachments: [terms],
      emailAccountId: account?._id ?? null,
      to: contact.email ? [text(contact.email)] : [],
      cc: [],
      bcc: [],
      subject: `Purchase Order ${poNumber}`,
      body: `<p>Please find attached our purchase order ${poNumber}.</p>`,
      queuedBy: uploader,
      queuedAt: sentAt - 60_000,
      approvedBy: uploader,
      approvedAt: sentAt - 60_000,
      status: "SUCCESS",
      currentAttempt: 1,
      lastError: null,
      sentAt,
      messageId: `<${order._id}.po@vornhal.invalid>`,
      sendType: "po",
      messageIdHeader: `<${order._id}.po@vornhal.invalid>`,
      gmailThreadId: null,
      parentQueueId: null,
      poNoString: poNumber,
    });
  });
  return ids;
}
