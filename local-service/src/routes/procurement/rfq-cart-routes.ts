import {
  cartLineRemoveRequest,
  cartViewRequest,
  eventReleaseRequest,
  eventUpdateRequest,
  invitationRecipientInfoRequest,
  invitationRecipientsSaveRequest,
} from "@vornhal/model/requests";
import { z } from "zod";
import { filesNamedBy, releaseFiles } from "../../files/file-references.ts";
import { ApiError } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { allowedSendingAccount } from "../../mail/sending-accounts.ts";
import { releaseEvent } from "./event-release.ts";
import { parseSupplierRecipients } from "./invitation-recipients.ts";
import { firmProcurementLists } from "./procurement-mail-lists.ts";
import { cartViewOf, eventLinesOf } from "./rfq-cart-view.ts";
import { eventStatusOf, firmDraftEvent, requireEventOf, vendorInvitationKind } from "./sourcing-store.ts";
import { recordOnEvent } from "./sourcing-transitions.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";

const viewCart = { kind: "session", permissions: ["procurement.viewCart"] } as const;
const editCart = { kind: "session", permissions: ["procurement.addToCart"] } as const;
/** The closing date is the cart's, and also set by the sender when the cart goes out without one. */
const setClosingDate = { kind: "session", permissions: ["procurement.addToCart", "procurement.sendEnquiryToSupplier"] } as const;

/** The firm's event, which must still be the open cart. */
export function requireDraftEventOf(ctx: ServiceContext, firmId: string, body: unknown): StoredRecord {
  const event = requireEventOf(ctx, firmId, body);
  if (eventStatusOf(event) !== "draft") throw new ApiError(409, "INVALID_SOURCING_STATE", "This RFQ has already been sent.");
  return event;
}

/** The draft event's invitation named by `invitationId`. */
function requireCartInvitation(ctx: ServiceContext, event: StoredRecord, body: unknown): StoredRecord {
  const { invitationId } = parseBody(z.object({ invitationId: z.string({ error: "invitationId is required" }) }), body);
  const invitation = requireOwnRecord(ctx, vendorInvitationKind, event.firmId, invitationId, "Vendor");
  if (invitation.eventId !== event._id) throw new ApiError(404, "NOT_FOUND", "Vendor not found.");
  return invitation;
}

const ids = (value: unknown): string[] => (Array.isArray(value) ? value.filter((id): id is string => typeof id === "string") : []);

/** The cart page's requests: its view, closing date, per-vendor lines and extra recipients. */
export function rfqCartRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: cartViewRequest,
      access: viewCart,
      handle: ({ session, user }) => {
        const draft = firmDraftEvent(ctx, session.firmId);
        return ok(draft ? cartViewOf(ctx, draft, user) : null);
      },
    }),
    signedInRoute({
      request: eventUpdateRequest,
      access: setClosingDate,
      handle: ({ body, session, user }) => {
        const event = requireDraftEventOf(ctx, session.firmId, body);
        const { closingDate } = parseBody(eventUpdateRequest.body, body).patch;
        if (closingDate !== null && !(closingDate > Date.now()))
          throw new ApiError(400, "INVALID_CLOSING_DATE", "Closing date must be in the future.");
        recordOnEvent(
          ctx,
          event,
          { by: user._id, action: "update", fromStatus: "draft", toStatus: "draft", meta: closingDate === null ? {} : { closingDate } },
          { closingDate },
        );
        return ok(null, closingDate === null ? "Closing date cleared" : "Closing date saved");
      },
    }),
    signedInRoute({
      request: eventReleaseRequest,
      access: { kind: "session", permissions: ["procurement.sendEnquiryToSupplier"] },
      handle: ({ body, session, user }) => {
        const event = requireDraftEventOf(ctx, session.firmId, body);
        const { emailAccountId } = parseBody(eventReleaseRequest.body, body);
        const account = allowedSendingAccount(ctx.store, session.firmId, user._id, "quotationSend", emailAccountId);
        if (!account) throw new ApiError(403, "EMAIL_ACCOUNT_NOT_ALLOWED", "This email account may not be used to send enquiries.");
        return ok(releaseEvent(ctx, event, user, account), "RFQ sent");
      },
    }),
    signedInRoute({
      request: cartLineRemoveRequest,
      access: editCart,
      handle: ({ body, session, user }) => {
        const event = requireDraftEventOf(ctx, session.firmId, body);
        const invitation = requireCartInvitation(ctx, event, body);
        const { lineItemId } = parseBody(z.object({ lineItemId: z.string({ error: "lineItemId is required" }) }), body);
        const remaining = ids(invitation.lineItemIds).filter((id) => id !== lineItemId);
        if (remaining.length === ids(invitation.lineItemIds).length) throw new ApiError(404, "NOT_FOUND", "This vendor has no such line.");
        // A vendor goes with its last line; a line no vendor asks for any more leaves the cart.
        if (remaining.length === 0) {
          ctx.store.remove(vendorInvitationKind, invitation._id);
          releaseFiles(ctx, filesNamedBy(ctx, [invitation]));
        } else ctx.store.update(vendorInvitationKind, invitation._id, { lineItemIds: remaining, updatedBy: user._id });
        const stillWanted = ctx.store.list(
          vendorInvitationKind,
          event.firmId,
          (other) => other.eventId === event._id && ids(other.lineItemIds).includes(lineItemId),
        );
        const lineItems = stillWanted.length > 0 ? eventLinesOf(event) : eventLinesOf(event).filter((line) => line._id !== lineItemId);
        recordOnEvent(ctx, event, { by: user._id, action: "matrix-change", fromStatus: "draft", toStatus: "draft" }, { lineItems });
        return ok(null, "Removed");
      },
    }),
    signedInRoute({
      request: invitationRecipientInfoRequest,
      access: viewCart,
      handle: ({ body, session }) => {
        const event = requireEventOf(ctx, session.firmId, body);
        const invitation = requireCartInvitation(ctx, event, body);
        const firm = firmProcurementLists(ctx.store, session.firmId);
        return ok({ ...firm, invitationCc: ids(invitation.overrideCc), invitationBcc: ids(invitation.overrideBcc) });
      },
    }),
    signedInRoute({
      request: invitationRecipientsSaveRequest,
      access: editCart,
      handle: ({ body, session, user }) => {
        const event = requireDraftEventOf(ctx, session.firmId, body);
        const invitation = requireCartInvitation(ctx, event, body);
        const { overrideCc, overrideBcc } = parseSupplierRecipients(body);
        ctx.store.update(vendorInvitationKind, invitation._id, { overrideCc, overrideBcc, updatedBy: user._id });
        return ok(null, "Recipients saved", { overrideCc, overrideBcc });
      },
    }),
  ];
}
