import { vendorFollowUpSendRequest } from "@vornhal/model/requests";
import { ApiError } from "../../http/api-error.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import { queueMail } from "../../mail/queue-mail.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { runBulkFollowUp, type FollowUpOutcome } from "../follow-up-bulk-send.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { sourcingEventKind, vendorDispatchQueueKind, vendorInvitationKind } from "./sourcing-store.ts";
import { recordOnEvent, sourcingStateRefusal } from "./sourcing-transitions.ts";

const followUpSenders = { kind: "session", permissions: ["procurement.vendorEnquiryFollowUp"] } as const;

const addressList = (value: unknown) => (Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string") : []);
const when = (entry: StoredRecord) => Number(entry.sentAt ?? entry.approvedAt ?? entry.queuedAt ?? 0);

/** The RFQ mail a follow-up threads onto: the vendor's latest invitation mail, sent ones first. */
function parentMailOf(ctx: ServiceContext, invitation: StoredRecord): StoredRecord | undefined {
  const mails = ctx.store
    .list(
      vendorDispatchQueueKind,
      invitation.firmId,
      (entry) => entry.vendorInvitationId === invitation._id && (entry.sendType ?? "invitation") === "invitation",
    )
    .sort((a, b) => Number(b.status === "SUCCESS") - Number(a.status === "SUCCESS") || when(b) - when(a));
  return mails[0];
}

/** Queues one follow-up to the vendor, counts it on the invitation and notes it in the event's trail. */
function queueFollowUp(ctx: ServiceContext, event: StoredRecord, invitation: StoredRecord, parent: StoredRecord, accountId: string, userId: string) {
  const now = Date.now();
  const mail = {
    firmId: invitation.firmId,
    emailAccountId: accountId,
    to: addressList(parent.to),
    cc: addressList(parent.cc),
    bcc: addressList(parent.bcc),
    subject: `Re: ${String(parent.subject ?? "")}`.trim(),
    body: "<p>This is a reminder about our request for quotation sent earlier. We look forward to your rates.</p>",
    queuedBy: userId,
    approvedBy: userId,
    queuedAt: now,
    approvedAt: now,
  };
  queueMail(ctx, vendorDispatchQueueKind, mail, {
    eventId: event._id,
    vendorInvitationId: invitation._id,
    attachments: addressList(parent.attachments),
    pdfFileId: parent.pdfFileId ?? null,
    sendType: "followup",
    parentQueueId: parent._id,
    eventNoString: parent.eventNoString ?? null,
  });
  ctx.store.update(vendorInvitationKind, invitation._id, { followUpsSent: Number(invitation.followUpsSent ?? 0) + 1, updatedBy: userId });
  recordOnEvent(ctx, event, { by: userId, action: "follow-up", fromStatus: null, toStatus: null, meta: { vendorInvitationId: invitation._id } });
}

/** Why a vendor gets no follow-up, or undefined when it may have one. */
export function followUpRefusal(ctx: ServiceContext, event: StoredRecord | undefined, invitation: StoredRecord): string | undefined {
  if (!event) return "Enquiry not found";
  return sourcingStateRefusal("followUp", event, invitation) ?? (parentMailOf(ctx, invitation) ? undefined : "No RFQ mail to follow up");
}

/**
 * Queues the firm's follow-up mail to each named vendor that is emailed on an open RFQ. A
 * request for a single vendor that is refused answers the reason as an error.
 */
export function vendorFollowUpSendRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: vendorFollowUpSendRequest,
      access: followUpSenders,
      handle: ({ body, session, user }) => {
        const request = parseBody(vendorFollowUpSendRequest.body, body);
        const single = new Set(request.vendorInvitationIds).size === 1;
        return runBulkFollowUp(ctx, {
          firmId: session.firmId,
          userId: user._id,
          useCase: "followupSupplier",
          emailAccountId: request.emailAccountId,
          accountRefused: "This email account may not be used for vendor follow-ups.",
          idField: "vendorInvitationId",
          ids: request.vendorInvitationIds,
          singleFailsAsError: true,
          outcomeOf: (vendorInvitationId): FollowUpOutcome => {
            // One vendor alone is looked up strictly, so a bad or unknown id answers 400 or 404.
            const invitation = single
              ? requireOwnRecord(ctx, vendorInvitationKind, session.firmId, vendorInvitationId, "Vendor")
              : ctx.store.get(vendorInvitationKind, vendorInvitationId);
            const event = invitation ? ctx.store.get(sourcingEventKind, String(invitation.eventId)) : undefined;
            const reason = invitation?.firmId === session.firmId ? followUpRefusal(ctx, event, invitation) : "Vendor not found";
            if (reason) return { skip: reason, error: new ApiError(409, "INVALID_SOURCING_STATE", reason) };
            return { queue: (accountId) => queueFollowUp(ctx, event!, invitation!, parentMailOf(ctx, invitation!)!, accountId, user._id) };
          },
        });
      },
    }),
  ];
}
