import type { UploadedFile } from "../http/multipart-form.ts";
import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { keepUploads } from "../files/file-store.ts";
import { uploaderOf } from "../routes/sales/enquiry-documents.ts";
import { stockArrivalKind, textOf } from "../routes/sales/analytics-sources.ts";
import type { ReturnRequest } from "../routes/inventory/arrival-return-request.ts";
import { firmDayOf } from "../util/firm-day.ts";
import { checkReturn } from "./arrival-return-checks.ts";

/**
 * Records goods received against a purchase order as sent back to its supplier: a reverse
 * arrival, pending approval. What may still be returned is checked in the same synchronous step
 * as the entry is written.
 */
export function insertReturnArrival(
  ctx: ServiceContext,
  firmId: string,
  user: StoredRecord,
  request: ReturnRequest,
  files: readonly UploadedFile[],
): StoredRecord {
  const { order, invoiceDate, lines } = checkReturn(ctx, firmId, user, request, { fileCount: files.length });
  const attachments = files.length > 0 ? keepUploads(ctx, uploaderOf(firmId, user), files) : [];
  const invoiceNo = request.invoiceNo?.trim();
  const notes = request.notes?.trim();
  return ctx.store.insert(stockArrivalKind, {
    firmId,
    isReverseEntry: true,
    status: "pending",
    linkedPurchaseOrderId: order._id,
    supplierRef: textOf(order.idOfSupplier) || null,
    supplierContactPersonId: textOf(order.idOfSupplierContactPerson) || null,
    invoiceDate,
    invoiceDay: firmDayOf(invoiceDate),
    ...(invoiceNo ? { invoiceNo } : {}),
    ...(notes ? { notes } : {}),
    products: lines,
    attachments,
    generatedBy: user._id,
  });
}
