import type { PermissionPath } from "../../auth/permissions.ts";
import { ApiError } from "../../http/api-error.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { eventStatusOf, sourcingEventKind, vendorInvitationKind } from "./sourcing-store.ts";

const cartReaders: readonly PermissionPath[] = ["procurement.viewCart"];
const cartWriters: readonly PermissionPath[] = ["procurement.addToCart"];

/** Files go with the RFQ mails, so they change only while the event is the open cart. */
function requireDraft(event: StoredRecord | undefined): void {
  if (!event || eventStatusOf(event) !== "draft")
    throw new ApiError(409, "INVALID_SOURCING_STATE", "Files can be changed only before the RFQ is sent.");
}

/** The RFQ's files for every vendor, and one vendor's own. */
export const sourcingAttachmentOwners = [
  {
    kind: "sourcing-event",
    type: sourcingEventKind,
    what: "Enquiry",
    readers: cartReaders,
    writers: cartWriters,
    field: "commonAttachments",
    requireWritable: (_ctx: ServiceContext, event: StoredRecord) => requireDraft(event),
  },
  {
    kind: "vendor-invitation",
    type: vendorInvitationKind,
    what: "Vendor",
    readers: cartReaders,
    writers: cartWriters,
    requireWritable: (ctx: ServiceContext, invitation: StoredRecord) => requireDraft(ctx.store.get(sourcingEventKind, String(invitation.eventId))),
  },
] as const;
