import { z } from "zod";
import { longText, nameText } from "../common";
import { objectId } from "../objectId";
import { purchaseOrderColumnConfig } from "./purchaseOrderRecords";
import { perSendAddressList, singleLine } from "./quotationSendRequests";

/** Addresses a purchase-order mail may carry on top of the firm's, per list. */
export const maxPoSendAddresses = 50;

/** `procurement/purchase-order/save-terms-draft` and `generate-preview`. */
export const purchaseOrderTermsRequest = z.object({
  purchaseOrderId: objectId,
  terms: longText().default(""),
  subject: singleLine(nameText(), "The subject").default(""),
  columnConfig: purchaseOrderColumnConfig.optional(),
});
export type PurchaseOrderTermsRequest = z.input<typeof purchaseOrderTermsRequest>;

/** Who a purchase-order mail goes to where the firm lets the sender choose. */
export const purchaseOrderRecipientTypes = ["supplierCp", "fixed"] as const;
export type PurchaseOrderRecipientType = (typeof purchaseOrderRecipientTypes)[number];

/** `procurement/purchase-order-queue/approve-and-send`. */
export const purchaseOrderApproveAndSendBody = z.object({
  purchaseOrderId: objectId,
  emailAccountId: objectId,
  overrideSubject: singleLine(nameText(), "The subject").optional(),
  overrideTerms: longText().optional(),
  overrideCc: perSendAddressList("CC", maxPoSendAddresses).optional(),
  overrideBcc: perSendAddressList("BCC", maxPoSendAddresses).optional(),
  preferredRecipientType: z.enum(purchaseOrderRecipientTypes).optional(),
});
export type PurchaseOrderApproveAndSendRequest = z.input<typeof purchaseOrderApproveAndSendBody>;
