import { hasPermission, type PartialPermissionTree, type PermissionPath } from "@vornhal/model/permissions";
import { sourcingOperationRights, sourcingStateAllows, type SourcingOperation } from "@vornhal/model/records/sourcingLifecycle";

type Permissions = PartialPermissionTree | null | undefined;

/** What the rules read of a vendor: its status, current quotation and whether a portal draft is open. */
export type VendorState = {
  eventStatus: string | null | undefined;
  invitationStatus: string | null | undefined;
  quotation?: { submittedVia?: string | null; lines?: ReadonlyArray<{ isNoBid?: boolean | null }> | null } | null;
  hasDraft?: boolean;
};

/** An action that may be shown greyed out. */
export type ActionOffer = { offered: boolean; disabled: boolean };

const holdsAny = (permissions: Permissions, paths: readonly PermissionPath[]) =>
  hasPermission(permissions, "admin.isAdmin") || paths.some((path) => hasPermission(permissions, path));

const allowed = (operation: SourcingOperation, state: { eventStatus?: string | null; invitationStatus?: string | null }, permissions: Permissions) =>
  holdsAny(permissions, sourcingOperationRights[operation]) && sourcingStateAllows[operation](state);

/** The actions of the event detail. */
export function eventActions(eventStatus: string | null | undefined, permissions: Permissions) {
  return {
    close: allowed("closeEvent", { eventStatus }, permissions),
    reopen: allowed("reopenEvent", { eventStatus }, permissions),
  };
}

/** A quotation the supplier submitted through the portal link is theirs: staff never edit it. */
export const isPortalQuotation = (vendor: VendorState): boolean => vendor.quotation?.submittedVia === "token";

/** A purchase order can come from a quotation that bids on at least one line. */
export const canGeneratePurchaseOrder = (vendor: VendorState): boolean => (vendor.quotation?.lines ?? []).some((line) => line.isNoBid !== true);

/** The actions of the vendor page and of a vendor's row on the event detail. */
export function vendorActions(vendor: VendorState, permissions: Permissions) {
  const fill = allowed("fillQuotation", vendor, permissions) && !isPortalQuotation(vendor);
  return {
    close: allowed("closeVendor", vendor, permissions),
    reopen: allowed("reopenVendor", vendor, permissions),
    followUp: allowed("followUp", vendor, permissions),
    // While the supplier holds a portal draft the form is shown but cannot be opened.
    fillQuotation: { offered: fill, disabled: fill && vendor.hasDraft === true } satisfies ActionOffer,
    generatePurchaseOrder: canGeneratePurchaseOrder(vendor),
  };
}

/** "View Reopen History" shows for an event or invitation the service marks as reopened. */
export const offersReopenHistory = (record: { hasBeenReopened?: boolean | null } | null | undefined): boolean => record?.hasBeenReopened === true;
