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

/** Whether the user holds a right: an administrator holds every one. */
export const holdsRight = (permissions: Permissions, path: PermissionPath): boolean =>
  hasPermission(permissions, "admin.isAdmin") || hasPermission(permissions, path);

/** Whether a page offers a lifecycle operation: the user holds its right and the enquiry's state allows it. */
export function isEnquiryOperationOffered(operation: EnquiryOperation, enquiry: EnquiryState, permissions: Permissions): boolean {
  return holdsRight(permissions, enquiryOperationRights[operation]) && enquiryStateAllows[operation](enquiry);
}

/**
 * Editing needs `enquiry.edit`, and for an enquiry whose purchase order arrived also
 * `enquiry.editAlreadyOrderArrived`; a queued enquiry is never editable, whatever the rights.
 */
export function canEditEnquiry(enquiry: EnquiryState, permissions: Permissions): boolean {
  if (isEnquiryQueueLocked(enquiry) || !holdsRight(permissions, "enquiry.edit")) return false;
  return enquiry.currentStatus !== "poArrived" || holdsRight(permissions, "enquiry.editAlreadyOrderArrived");
}

/** Charges change with `enquiry.edit`, and stay read-only once the purchase order arrived and while the enquiry is queued. */
export function canEditAdditionalCharges(enquiry: EnquiryState, permissions: Permissions): boolean {
  return holdsRight(permissions, "enquiry.edit") && !isEnquiryQueueLocked(enquiry) && enquiry.currentStatus !== "poArrived";
}
