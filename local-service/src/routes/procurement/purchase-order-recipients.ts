import type { PurchaseOrderRecipientType } from "@vornhal/model/records/purchaseOrderSendRequests";
import { ApiError } from "../../http/api-error.ts";
import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { distinct, type QuotationRecipients } from "../sales/quotation-recipients.ts";
import { readPoPersonalisation } from "./purchase-order-personalisation.ts";

const text = (value: unknown) => (typeof value === "string" ? value.trim() : "");

/** The address of the order's contact person: as the order holds it, else as the contact's record has it. */
export function contactAddressOf(store: RecordStore, order: StoredRecord): string {
  const held = text((order.supplierCpDetails as { email?: unknown } | undefined)?.email);
  if (held) return held;
  const id = text(order.idOfSupplierContactPerson);
  return id ? text(store.get("SupplierContactPerson", id)?.email) : "";
}

/**
 * Who gets the purchase-order mail: the contact person or the firm's fixed mailbox (in hybrid
 * mode the sender's choice, which no other mode accepts), with the firm's CC and BCC lists and
 * the addresses added for this send.
 */
export function purchaseOrderRecipients(
  store: RecordStore,
  order: StoredRecord,
  request: { preferredRecipientType?: PurchaseOrderRecipientType; overrideCc?: string[]; overrideBcc?: string[] },
): QuotationRecipients {
  const info = readPoPersonalisation(store, order.firmId);
  if (request.preferredRecipientType && info.mode !== "hybrid") {
    throw new ApiError(400, "VALIDATION_ERROR", "A recipient can be chosen only where the firm lets the sender choose.");
  }
  const toFixed = info.mode === "fixed" || (info.mode === "hybrid" && request.preferredRecipientType === "fixed");
  const address = toFixed ? info.fixedEmail : contactAddressOf(store, order);
  if (!address) {
    throw new ApiError(
      409,
      "NO_RECIPIENT",
      toFixed ? "No fixed mailbox is configured for purchase orders." : "The order's contact person has no email address.",
    );
  }
  const [to, cc, bcc] = distinct([[address], [...info.ccList, ...(request.overrideCc ?? [])], [...info.bccList, ...(request.overrideBcc ?? [])]]);
  return { to: to!, cc: cc!, bcc: bcc! };
}
