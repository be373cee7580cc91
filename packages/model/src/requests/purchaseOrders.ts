import { z } from "zod";
import { purchaseOrderArrivalLines } from "../records/purchaseOrderArrivalLines";
import { purchaseOrderListBody } from "../records/purchaseOrderList";
import { purchaseOrderAppendBody, purchaseOrderRead, purchaseOrderSaveBody, purchaseOrderUpdateBody } from "../records/purchaseOrderRecords";
import { purchaseOrderApproveAndSendBody, purchaseOrderTermsRequest } from "../records/purchaseOrderSendRequests";
import { defineFileRequest, defineRequest, type JsonRequest } from "./serviceRequest";
import { editLogsBody, editLogsReply, queuedMailFileBody, queuedMailView, recordIdBody, savedId } from "./procurementShapes";

/** One row of `purchase-order/list`. */
export const purchaseOrderListRow = z.object({
  _id: z.string(),
  poNumber: z.string().nullable(),
  supplierName: z.string().nullable(),
  supplierContactPersonName: z.string().nullable(),
  productCodeNames: z.array(z.string()),
  totalQuantity: z.number(),
  productsSubtotal: z.number(),
  totalAmount: z.number(),
  dateOfPo: z.union([z.number(), z.string()]).nullable(),
  createdAt: z.union([z.number(), z.string()]).nullable(),
  currentStatus: z.string(),
});
export type PurchaseOrderListRow = z.infer<typeof purchaseOrderListRow>;

export const purchaseOrderListRequest = defineRequest("/api/v1/procurement/purchase-order/list", {
  body: purchaseOrderListBody,
  reply: z.object({ rows: z.array(purchaseOrderListRow), total: z.number() }),
});

export const purchaseOrderViewRequest = defineRequest("/api/v1/procurement/purchase-order/view-one", {
  body: recordIdBody,
  reply: purchaseOrderRead,
});

/** The order made ready to prefill a new one: nothing that makes it that order (identity, number, status, files). */
export const purchaseOrderCopyRead = purchaseOrderRead.omit({
  _id: true,
  poNumber: true,
  poNumberData: true,
  currentStatus: true,
  currentVersion: true,
  sentAt: true,
  attachments: true,
  createdAt: true,
  nameOfCreatedBy: true,
  sourcingEventId: true,
  vendorInvitationId: true,
});
export type PurchaseOrderCopyRead = z.infer<typeof purchaseOrderCopyRead>;

export const purchaseOrderCopyRequest = defineRequest("/api/v1/procurement/purchase-order/copy", {
  body: recordIdBody,
  reply: purchaseOrderCopyRead,
});

export const purchaseOrderDeleteRequest = defineRequest("/api/v1/procurement/purchase-order/delete", {
  body: recordIdBody,
  reply: z.null(),
});

export const purchaseOrderAddRequest = defineRequest("/api/v1/procurement/purchase-order/add", { body: purchaseOrderSaveBody, reply: savedId });
export const purchaseOrderUpdateRequest = defineRequest("/api/v1/procurement/purchase-order/update", {
  body: purchaseOrderUpdateBody,
  reply: z.null(),
});
export const purchaseOrderAppendRequest = defineRequest("/api/v1/procurement/purchase-order/append-from-rfq", {
  body: purchaseOrderAppendBody,
  reply: z.null(),
});

/** An order's edit logs newest first, or one log with the order before and after it. */
export const purchaseOrderLogsRequest = defineRequest("/api/v1/procurement/purchase-order/get-logs", { body: editLogsBody, reply: editLogsReply });

/** One mail of a purchase order as its send history and follow-up views read it. */
export const purchaseOrderMailView = queuedMailView.extend({
  purchaseOrderId: z.string(),
  sendType: z.string(),
  parentQueueId: z.string().nullable(),
  poNoString: z.string().nullable(),
  bcc: z.array(z.string()).optional(),
});
export type PurchaseOrderMailView = z.infer<typeof purchaseOrderMailView>;

export const purchaseOrderQueueListRequest = defineRequest("/api/v1/procurement/purchase-order-queue/list", {
  body: z.object({ purchaseOrderId: z.string({ error: "purchaseOrderId is required" }), limit: z.number().int().min(1).max(200).default(50) }),
  reply: z.object({ items: z.array(purchaseOrderMailView) }),
});

export const purchaseOrderQueueRetryRequest = defineRequest("/api/v1/procurement/purchase-order-queue/retry", {
  body: recordIdBody,
  reply: z.null(),
});

export const purchaseOrderQueueFileRequest = defineFileRequest("/api/v1/procurement/purchase-order-queue/download-file", {
  body: queuedMailFileBody,
});
export const poQueueFileRequest = defineFileRequest("/api/v1/procurement/po-queue/download-file", { body: queuedMailFileBody });

export const purchaseOrderTermsDraftSaveRequest = defineRequest("/api/v1/procurement/purchase-order/save-terms-draft", {
  body: purchaseOrderTermsRequest,
  reply: z.null(),
});
export const purchaseOrderPreviewRequest = defineFileRequest("/api/v1/procurement/purchase-order/generate-preview", {
  body: purchaseOrderTermsRequest,
});

export const purchaseOrderApproveAndSendRequest = defineRequest("/api/v1/procurement/purchase-order-queue/approve-and-send", {
  body: purchaseOrderApproveAndSendBody,
  reply: z.object({ poNumber: z.string() }),
});

/** A column configuration as stored: its fields are read by the send dialog's column resolver. */
const storedColumnConfig = z.looseObject({}).nullable();

/** What the send dialog of a draft order starts from. */
export const poRecipientInfo = z.object({
  /** Who the mail goes to by the firm's setting: the order's contact person, a fixed address, or the sender's choice. */
  mode: z.enum(["supplierCp", "fixed", "hybrid"]),
  fixedEmail: z.string(),
  defaultSubject: z.string(),
  defaultTerms: z.string(),
  ccList: z.array(z.string()),
  bccList: z.array(z.string()),
  columnConfig: storedColumnConfig,
  userColumnDefaults: storedColumnConfig,
  firmDefaultColumnConfig: storedColumnConfig,
  hasAnyDiscount: z.boolean(),
});
export type PoRecipientInfo = z.infer<typeof poRecipientInfo>;
export type PoRecipientMode = PoRecipientInfo["mode"];

export const purchaseOrderRecipientInfoRequest = defineRequest("/api/v1/records/purchase-order-personalisation/recipient-info", {
  body: z.object({ purchaseOrderId: z.string() }),
  reply: poRecipientInfo,
});

/** The firm's PO numbering: automatic with the number a new order would show (nothing reserved), or manual. */
export const poNumberPeekRequest = defineRequest("/api/v1/records/po-number-config/peek-next", {
  body: z.object({}),
  reply: z.object({ autoMode: z.boolean(), previewed: z.string() }),
});

export const arrivalLinePurposes = ["arrivable", "reversible"] as const;
export type ArrivalLinePurpose = (typeof arrivalLinePurposes)[number];

const arrivalLinesRequests = new Map<ArrivalLinePurpose, JsonRequest>();

const declareArrivalLines = (purpose: ArrivalLinePurpose) =>
  defineRequest(`/api/v1/inventory/arrival/${purpose}-po-lines`, {
    body: z.object({ purchaseOrderId: z.string() }),
    reply: purchaseOrderArrivalLines,
  });

/** A purchase order's lines still to arrive (`arrivable`) or still returnable to the supplier (`reversible`). */
export function purchaseOrderArrivalLinesRequest(purpose: ArrivalLinePurpose): ReturnType<typeof declareArrivalLines> {
  const known = arrivalLinesRequests.get(purpose) as ReturnType<typeof declareArrivalLines> | undefined;
  if (known) return known;
  const declared = declareArrivalLines(purpose);
  arrivalLinesRequests.set(purpose, declared);
  return declared;
}

/**
 * A return to the supplier: a multipart form whose `products` field is the lines as JSON text
 * (the service reads and checks them), one `files` part per file.
 */
export const arrivalReturnRequest = defineRequest("/api/v1/inventory/arrival/generate-return", {
  body: z.object({
    linkedPurchaseOrderId: z.string(),
    invoiceDate: z.string(),
    invoiceNo: z.string().optional(),
    notes: z.string().optional(),
    products: z.string(),
  }),
  reply: savedId,
  sends: "json-or-form",
});

/** The analytics tabs of a product code; the screen's "Movements" and "Analytics" both read "movement". */
export const stockAnalyticsTabs = ["stock", "sales", "purchase", "movement"] as const;
export type StockAnalyticsTab = (typeof stockAnalyticsTabs)[number];

const codePosition = z.object({
  codeId: z.string(),
  codeName: z.string(),
  currentStock: z.number(),
  valueExcl: z.number(),
  valueIncl: z.number(),
  pendingArrival: z.number(),
  pendingDispatch: z.number(),
});
export type CodePosition = z.infer<typeof codePosition>;

const tradeMonth = z.object({ label: z.string(), qty: z.number(), value: z.number() });
export type TradeMonth = z.infer<typeof tradeMonth>;

/** A document line of the code, with what its hover card shows. */
const tradeLine = {
  qty: z.number(),
  pricePerUnit: z.number(),
  totalAmount: z.number(),
  poDate: z.number().nullable(),
  /** HTML as stored. */
  description: z.string().nullable().optional(),
  hsnCode: z.union([z.number(), z.string()]).nullable().optional(),
  makeNames: z.array(z.string()).nullable().optional(),
};

/** A sold line: from a sales order ("order") or from an enquiry whose PO arrived. */
const saleRow = z.object({ ...tradeLine, _source: z.string(), _sourceId: z.string(), customerName: z.string(), unit: z.string() });
export type SaleRow = z.infer<typeof saleRow>;

/** An ordered line of a purchase order. */
const purchaseRow = z.object({ ...tradeLine, _sourceId: z.string(), supplierName: z.string() });
export type StockPurchaseRow = z.infer<typeof purchaseRow>;

const movementMonth = z.object({
  label: z.string(),
  arrivedQty: z.number(),
  arrivedValue: z.number(),
  dispatchedQty: z.number(),
  dispatchedValue: z.number(),
  monthEndStock: z.number(),
  monthEndStockValue: z.number(),
});
export type MovementMonth = z.infer<typeof movementMonth>;

export const stockFigures = z.object({ headName: z.string(), focusedCode: codePosition, siblingCodes: z.array(codePosition) });
export const salesFigures = z.object({
  trend: z.array(tradeMonth),
  highestAmount: z.array(saleRow),
  highestPrice: z.array(saleRow),
  recent: z.array(saleRow),
});
export const purchaseFigures = z.object({ trend: z.array(tradeMonth), highestPrice: z.array(purchaseRow), recent: z.array(purchaseRow) });
export const movementFigures = z.object({ initialStock: z.number(), initialStockValue: z.number(), trend: z.array(movementMonth) });
export type StockFigures = z.infer<typeof stockFigures>;
export type SalesFigures = z.infer<typeof salesFigures>;
export type PurchaseFigures = z.infer<typeof purchaseFigures>;
export type MovementFigures = z.infer<typeof movementFigures>;

/** One tab of a product code's stock analytics; the reply is that tab's figures. */
export const productStockAnalyticsRequest = defineRequest("/api/v1/procurement/product-stock-analytics", {
  body: z.object({
    productCodeId: z.string({ error: "productCodeId is required" }),
    tab: z.enum(stockAnalyticsTabs, { error: "tab must be stock, sales, purchase or movement" }),
  }),
  reply: z.union([stockFigures, salesFigures, purchaseFigures, movementFigures]),
  announcesVersion: true,
});
