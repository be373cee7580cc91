import type { PermissionPath } from "../permissions/permissionTree";
import type { enquiryStatuses } from "./enquiryRecords";

export type EnquiryStatus = (typeof enquiryStatuses)[number];

/** What the lifecycle rules read of an enquiry (stored or as read back). */
export interface EnquiryState {
  readonly currentStatus?: string | null;
  readonly isQueued?: boolean | null;
  readonly po?: { readonly hasPoArrived?: boolean | null } | null;
}

/** The five operations that move an enquiry through its life outside its forms. */
export const enquiryOperations = ["markLost", "reopenLost", "unqueue", "convertToOrder", "delete"] as const;
export type EnquiryOperation = (typeof enquiryOperations)[number];

/** The right each operation needs; the service checks it, the pages hide what it would refuse. */
export const enquiryOperationRights: Readonly<Record<EnquiryOperation, PermissionPath>> = {
  markLost: "enquiry.markLost",
  reopenLost: "enquiry.markLost",
  unqueue: "enquiry.queueOffer",
  convertToOrder: "enquiry.convertToSalesOrder",
  delete: "enquiry.delete",
};

/**
 * The queue lock: while a quotation waits for approval the enquiry, its quotation subject
 * and terms and its charges stay as they are, whoever asks.
 */
export const isEnquiryQueueLocked = (enquiry: EnquiryState): boolean => enquiry.isQueued === true;

/** A lost enquiry takes no quotation (neither queued nor sent) until it is reopened. */
export const acceptsQuotation = (enquiry: EnquiryState): boolean => enquiry.currentStatus !== "lost";

/** Whether the enquiry's state lets the operation run. */
export const enquiryStateAllows: Readonly<Record<EnquiryOperation, (enquiry: EnquiryState) => boolean>> = {
  markLost: (enquiry) => enquiry.currentStatus === "submitted",
  reopenLost: (enquiry) => enquiry.currentStatus === "lost",
  unqueue: isEnquiryQueueLocked,
  convertToOrder: (enquiry) => enquiry.currentStatus === "poArrived" && enquiry.po?.hasPoArrived === true,
  delete: () => true,
};

/** The status a status-changing operation leaves behind. */
export const enquiryStatusAfter = { markLost: "lost", reopenLost: "submitted" } as const satisfies Partial<Record<EnquiryOperation, EnquiryStatus>>;
