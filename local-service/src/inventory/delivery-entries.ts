import type { UploadedFile } from "../http/multipart-form.ts";
import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { keepUploads } from "../files/file-store.ts";
import { deliveryEntryKind } from "../routes/orders/delivery-entries.ts";
import type { EntryRequest } from "../routes/dispatch/delivery-entry-request.ts";
import { uploaderOf } from "../routes/sales/enquiry-documents.ts";
import { checkEntry } from "./delivery-entry-checks.ts";

/**
 * Records a delivery (or a return) against a sales order as a pending entry, whose approval
 * will move the stock. The order is checked as it is in the same synchronous step as the entry
 * is written.
 */
export function insertDeliveryEntry(
  ctx: ServiceContext,
  firmId: string,
  user: StoredRecord,
  request: EntryRequest,
  files: readonly UploadedFile[],
  isReturn: boolean,
): StoredRecord {
  const { order, lines } = checkEntry(ctx, firmId, user, request, { isReturn, fileCount: files.length });
  const attachments = files.length > 0 ? keepUploads(ctx, uploaderOf(firmId, user), files) : [];
  return ctx.store.insert(deliveryEntryKind, {
    firmId,
    orderId: order._id,
    isReturn,
    status: "pending",
    deliveryDate: request.deliveryDate,
    ...(isReturn ? {} : { transportName: request.transportName?.trim(), invoiceNumber: request.invoiceNumber?.trim() }),
    products: lines,
    attachments,
    deliveredBy: user._id,
  });
}
