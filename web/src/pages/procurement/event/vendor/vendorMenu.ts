import type { PartialPermissionTree } from "@vornhal/model/permissions";
import type { MenuEntry } from "@/features/sales/actionMenuTypes";
import { offersReopenHistory, vendorActions } from "@/features/sourcing";
import type { VendorDetail } from "./vendorDetailRequests";

export type VendorMenuId =
  "mail-history" | "send-followup" | "revision-history" | "fill-rate" | "generate-po" | "close-vendor" | "reopen-vendor" | "vendor-history";

export const DRAFT_ON_PORTAL = "Supplier has a saved draft on the portal";

/** The state the sourcing rules read of a loaded vendor. */
export const vendorStateOf = (detail: VendorDetail) => ({
  eventStatus: detail.event.currentStatus,
  invitationStatus: detail.invitation.status,
  quotation: detail.invitation.quotation ?? null,
  hasDraft: detail.hasDraft,
});

/** Whether the staff form may open for this vendor now: offered and not held back by a portal draft. */
export function mayFillQuotation(detail: VendorDetail, permissions: PartialPermissionTree | undefined): boolean {
  const fill = vendorActions(vendorStateOf(detail), permissions).fillQuotation;
  return fill.offered && !fill.disabled;
}

/** The vendor page's action menu, in its order, each entry under its rule. */
export function vendorMenuEntries(detail: VendorDetail, permissions: PartialPermissionTree | undefined): MenuEntry<VendorMenuId>[] {
  const actions = vendorActions(vendorStateOf(detail), permissions);
  const quoted = Boolean(detail.invitation.quotation);
  const entries: Array<MenuEntry<VendorMenuId> | false> = [
    { id: "mail-history", title: "Mail History", description: "RFQ + follow-ups sent to this vendor" },
    actions.followUp && { id: "send-followup", title: "Send Follow Up", description: "Send a follow-up reminder to this vendor" },
    quoted && { id: "revision-history", title: "Revision History", description: "View all quotation versions & changes" },
    actions.fillQuotation.offered && {
      id: "fill-rate",
      title: quoted ? "Edit Quotation" : "Fill Quotation",
      description: detail.hasDraft ? DRAFT_ON_PORTAL : quoted ? "Update vendor's submitted rates" : "Enter rates on behalf of vendor",
      disabled: actions.fillQuotation.disabled,
    },
    actions.generatePurchaseOrder && {
      id: "generate-po",
      title: "Generate Purchase Order",
      description: "Draft a PO pre-filled from this vendor's prices",
    },
    actions.close && { id: "close-vendor", title: "Close Enquiry", description: "Stop accepting quotes from this vendor only", danger: true },
    actions.reopen && { id: "reopen-vendor", title: "Reopen Vendor", description: "Restore this vendor to its pre-close status" },
    offersReopenHistory(detail.invitation) && {
      id: "vendor-history",
      title: "View Reopen History",
      description: "Close and reopen events for this vendor",
    },
  ];
  return entries.filter((entry): entry is MenuEntry<VendorMenuId> => entry !== false);
}
