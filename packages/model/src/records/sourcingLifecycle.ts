import type { PermissionPath } from "../permissions/permissionTree";

/** What the sourcing rules read of an event and, for a vendor's operations, of its invitation. */
export interface SourcingState {
  readonly eventStatus?: string | null;
  readonly invitationStatus?: string | null;
}

/** The operations that move an event or one vendor's invitation, or act on it, outside the cart. */
export const sourcingOperations = ["closeEvent", "reopenEvent", "closeVendor", "reopenVendor", "followUp", "fillQuotation"] as const;
export type SourcingOperation = (typeof sourcingOperations)[number];

const closeRights: readonly PermissionPath[] = ["procurement.closeEnquiry", "procurement.cancelEnquiry"];

/** Any one of these rights lets the operation run; the service checks them, the pages hide what they would refuse. */
export const sourcingOperationRights: Readonly<Record<SourcingOperation, readonly PermissionPath[]>> = {
  closeEvent: closeRights,
  reopenEvent: ["procurement.reopenEnquiry"],
  closeVendor: closeRights,
  reopenVendor: ["procurement.reopenEnquiry"],
  followUp: ["procurement.vendorEnquiryFollowUp"],
  fillQuotation: ["procurement.fillQuotationOnBehalfOfVendor"],
};

/** Invitation states a vendor close leaves alone: already out of the running. */
const finishedInvitationStatuses: readonly string[] = ["cancelled", "superseded", "no-bid"];
/** Invitation states in which staff may record the vendor's quotation. */
const quotableInvitationStatuses: readonly string[] = ["invited", "emailed", "quoted"];

const eventOpen = (state: SourcingState) => state.eventStatus !== "closed";
/** Sent to the vendors and not closed: the open cart's vendors were never asked, so there is nothing of theirs to close. */
const eventPlacedAndOpen = (state: SourcingState) => eventOpen(state) && state.eventStatus !== "draft";

/** Whether the states of the event (and invitation) let the operation run. */
export const sourcingStateAllows: Readonly<Record<SourcingOperation, (state: SourcingState) => boolean>> = {
  closeEvent: eventOpen,
  reopenEvent: (state) => state.eventStatus === "closed",
  closeVendor: (state) => eventPlacedAndOpen(state) && !finishedInvitationStatuses.includes(state.invitationStatus ?? ""),
  reopenVendor: (state) => eventOpen(state) && state.invitationStatus === "cancelled",
  followUp: (state) => eventOpen(state) && state.invitationStatus === "emailed",
  fillQuotation: (state) => eventOpen(state) && quotableInvitationStatuses.includes(state.invitationStatus ?? ""),
};

/** Invitation states a whole-event close cancels (and its reopen restores). */
export const isOpenInvitationStatus = (status: string | null | undefined): boolean => !finishedInvitationStatuses.includes(status ?? "");
