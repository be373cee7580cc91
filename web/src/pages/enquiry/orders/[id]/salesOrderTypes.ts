import type { CommissionEntryRead } from "@vornhal/model";
import type { ViewedCharge } from "@/features/sales/AdditionalChargesViewTable";

type Named = { _id?: string; name?: string | null; shortform?: string | null };

/** A line of the order with what has been delivered of it. */
export type SalesOrderLine = {
  _id?: string;
  idOfProductCode?: Named | null;
  unit?: Named | string | null;
  quantity?: number | null;
  deliveredQty?: number | null;
  pricePerUnit?: number | null;
  discountInPercentage?: number | null;
  taxRateInPercentage?: number | null;
  make?: { _id?: string; name?: string | null }[] | null;
  hsnCode?: number | string | null;
  description?: string | null;
  /** The enquiry line this order line was converted from. */
  sourceEnquiryProductOid?: string | null;
};

/** The acknowledgment mail's record; `status` is SUCCESS, FAILED, IGNORED or a queue state. */
export type AcknowledgmentRecord = {
  status?: string | null;
  isIgnored?: boolean | null;
  byName?: string | null;
  at?: string | number | null;
  sentAt?: string | number | null;
};

/** One sales order as `orders/view-one` reads it. */
export type SalesOrder = {
  _id: string;
  idOfCustomer?: { _id?: string; customerName?: string | null; gstNumber?: string | null } | null;
  idOfContactPerson?: {
    salutation?: string | null;
    firstName?: string | null;
    lastName?: string | null;
    email?: string | null;
    phoneNumber?: string | null;
    post?: string | null;
  } | null;
  po?: {
    hasPoArrived?: boolean | null;
    poNumber?: string | null;
    poDate?: string | number | null;
    nameOfPoUploadedBy?: string | null;
    poDocumentsCount?: number | null;
  } | null;
  products?: SalesOrderLine[] | null;
  additionalCharges?: ViewedCharge[] | null;
  commisionList?: CommissionEntryRead[] | null;
  acknowledgmentSent?: AcknowledgmentRecord | null;
  universalNote?: string | null;
  hasUniversalNote?: boolean | null;
  attachmentsCount?: number | null;
  enquiryId?: string | null;
  originalEnquiryId?: string | null;
  enquiryNo?: string | null;
  isDelivered?: boolean | null;
  createdAt?: string | number | null;
};
