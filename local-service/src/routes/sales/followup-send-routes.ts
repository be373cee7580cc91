import { z } from "zod";
import { ApiError } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import { allowedSendingAccount } from "../../mail/sending-accounts.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { enquiryKind, quotationQueueKind } from "./enquiry-store.ts";
import { awaitsFollowUp } from "./followup-list.ts";
import { queueItemsOfEnquiry } from "./followup-queue-view.ts";

const bulkSendRequest = z.object({
  enquiryIds: z.array(z.string().min(1)).min(1, { error: "Pick at least one enquiry." }).max(200),
  emailAccountId: z.string({ error: "emailAccountId is required" }).min(1, { error: "emailAccountId is required" }),
});

const followUpSenders = { kind: "session", permissions: ["enquiry.sendFollowUp", "enquiry.sendOffer"] } as const;

const addressOf = (value: unknown) => (typeof value === "string" && value.includes("@") ? [value] : []);
const addressList = (value: unknown) => (Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string") : []);

/**
 * The follow-up mail of an enquiry: threaded onto the last quotation delivered for it, else
 * composed fresh to the enquiry's contact person.
 */
function followUpOf(ctx: ServiceContext, enquiry: StoredRecord, quotation: StoredRecord | undefined, accountId: string, userId: string) {
  const now = Date.now();
  const contact = typeof enquiry.idOfContactPerson === "string" ? ctx.store.get("ContactPerson", enquiry.idOfContactPerson) : undefined;
  return {
    firmId: enquiry.firmId,
    enquiryId: enquiry._id,
    emailAccountId: accountId,
    to: quotation ? addressList(quotation.to) : addressOf(contact?.firmId === enquiry.firmId ? contact.email : undefined),
    cc: addressList(quotation?.cc),
    bcc: [],
    subject: quotation ? `Re: ${String(quotation.subject ?? "")}`.trim() : `Follow-up on our quotation${enquiry.enquiryNo ? ` for enquiry ${String(enquiry.enquiryNo)}` : ""}`,
    body: "<p>We are following up on our quotation sent earlier. Please let us know if you need anything further.</p>",
    queuedBy: userId,
    approvedBy: userId,
    queuedAt: now,
    approvedAt: now,
    status: "QUEUED",
    currentAttempt: 0,
    lastError: null,
    pdfFileId: quotation?.pdfFileId ?? null,
    attachments: quotation?.attachments ?? [],
    sendType: "followup",
    parentQueueId: quotation?._id ?? null,
    quotationNoString: quotation?.quotationNoString ?? null,
  };
}

/** Queues a follow-up mail for each named enquiry still awaiting its purchase order; the others are listed as skipped. */
export function followUpSendRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      path: "/api/v1/records/followup/bulk-send",
      access: followUpSenders,
      handle: ({ body, session, user }) => {
        const request = parseBody(bulkSendRequest, body);
        const account = allowedSendingAccount(ctx.store, session.firmId, user._id, "followupCustomer", request.emailAccountId);
        if (!account) throw new ApiError(403, "EMAIL_ACCOUNT_NOT_ALLOWED", "This email account may not be used for customer follow-ups.");
        let queued = 0;
        const skipped: Array<{ enquiryId: string; reason: string }> = [];
        for (const enquiryId of new Set(request.enquiryIds)) {
          const enquiry = ctx.store.get(enquiryKind, enquiryId);
          if (!enquiry || enquiry.firmId !== session.firmId || !awaitsFollowUp(enquiry)) {
            skipped.push({ enquiryId, reason: "Not awaiting a follow-up" });
            continue;
          }
          const [quotation] = queueItemsOfEnquiry(ctx, session.firmId, enquiry._id, (item) => item.sendType !== "followup" && item.status === "SUCCESS");
          const followUp = followUpOf(ctx, enquiry, quotation, account._id, user._id);
          if (followUp.to.length === 0) {
            skipped.push({ enquiryId, reason: "No recipient" });
            continue;
          }
          ctx.store.insert(quotationQueueKind, followUp);
          queued += 1;
        }
        return ok({ queued, skipped });
      },
    }),
  ];
}
