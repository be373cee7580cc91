import { hasPermission, type PartialPermissionTree, type PermissionPath } from "@vornhal/model/permissions";
import {
  enquiryOperationRights,
  enquiryStateAllows,
  isEnquiryQueueLocked,
  type EnquiryOperation,
  type EnquiryState,
} from "@vornhal/model/records/enquiryLifecycle";

export { isEnquiryQueueLocked };

type Permissions = PartialPermissionTree | null | undefined;

/** Shown on the disabled edit action of a queued enquiry. */
export const QUEUE_LOCK_HINT = "Unqueue first to modify";

const holds = (permissions: Permissions, path: PermissionPath) =>
  hasPermission(permissions, "admin.isAdmin") || hasPermission(permissions, path);

/** Whether a page offers a lifecycle operation: the user holds its right and the enquiry's state allows it. */
export function isEnquiryOperationOffered(operation: EnquiryOperation, enquiry: EnquiryState, permissions: Permissions): boolean {
  return holds(permissions, enquiryOperationRights[operation]) && enquiryStateAllows[operation](enquiry);
}

/**
 * Editing needs `enquiry.edit`, and for an enquiry whose purchase order arrived also
 * `enquiry.editAlreadyOrderArrived`; a queued enquiry is never editable, whatever the rights.
 */
export function canEditEnquiry(enquiry: EnquiryState, permissions: Permissions): boolean {
  if (isEnquiryQueueLocked(enquiry) || !holds(permissions, "enquiry.edit")) return false;
  return enquiry.currentStatus !== "poArrived" || holds(permissions, "enquiry.editAlreadyOrderArrived");
}

/** Charges stay read-only once the purchase order arrived and while the enquiry is queued. */
export function canEditAdditionalCharges(enquiry: EnquiryState): boolean {
  return !isEnquiryQueueLocked(enquiry) && enquiry.currentStatus !== "poArrived";
}
