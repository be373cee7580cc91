import type { PurchaseOrderSaveBody } from "@vornhal/model/records/purchaseOrderRecords";
import { ApiError } from "../../http/api-error.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { checkLine, liveRecordOf } from "../../sales/enquiry-form-checks.ts";
import { poNumberConfig, readNumberConfig } from "../settings/number-configs.ts";

export const invalidPurchaseOrder = (message: string) => new ApiError(400, "INVALID_PURCHASE_ORDER", message);

/** The supplier an order is addressed to and its contact person. */
export type OrderParties = { supplier: StoredRecord; contact: StoredRecord };

/**
 * Checks what a save names against the firm's records: the supplier, a contact person of that
 * supplier, and per line a code, a unit the code allows, makes its head allows and a quantity
 * above 0. Answers the supplier and the contact.
 */
export function checkSaveReferences(ctx: ServiceContext, firmId: string, body: PurchaseOrderSaveBody): OrderParties {
  const supplier = liveRecordOf(ctx, "Supplier", firmId, body.idOfSupplier);
  if (!supplier) throw invalidPurchaseOrder("Unknown supplier.");
  const contact = liveRecordOf(ctx, "SupplierContactPerson", firmId, body.idOfSupplierContactPerson);
  if (!contact || contact.supplier !== supplier._id) throw invalidPurchaseOrder("The contact person does not belong to this supplier.");
  body.products.forEach((line, index) => checkLine(ctx, firmId, line, index, "purchaseOrder"));
  return { supplier, contact };
}

/**
 * The number to store. Manual numbering needs the number the user typed; automatic numbering
 * numbers an order when it is sent, so a save keeps what the order already has ("" for a new one)
 * and ignores a previewed number.
 */
export function poNumberToStore(ctx: ServiceContext, firmId: string, typed: string, current: unknown = ""): string {
  if (readNumberConfig(ctx.store, firmId, poNumberConfig).autoMode) return typeof current === "string" ? current : "";
  if (!typed) throw invalidPurchaseOrder("PO Number is required.");
  return typed;
}
