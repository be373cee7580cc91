import { followUpBulkSendRequest } from "@vornhal/model/requests";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { queueMail } from "../../mail/queue-mail.ts";
import { runBulkFollowUp, type FollowUpOutcome } from "../follow-up-bulk-send.ts";
import { enquiryKind, quotationQueueKind } from "../../sales/enquiry-store.ts";
import { awaitsFollowUp } from "./followup-list.ts";
import { queueItemsOfEnquiry } from "./followup-queue-view.ts";

const followUpSenders = { kind: "session", permissions: ["enquiry.sendFollowUp", "enquiry.sendOffer"] } as const;

const addressOf = (value: unknown) => (typeof value === "string" && value.includes("@") ? [value] : []);
const addressList = (value: unknown) => (Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string") : []);

/** Who a follow-up goes to: the last delivered quotation's recipients, else the enquiry's contact person. */
function recipientsOf(ctx: ServiceContext, enquiry: StoredRecord, quotation: StoredRecord | undefined): string[] {
  if (quotation) return addressList(quotation.to);
  const contact = typeof enquiry.idOfContactPerson === "string" ? ctx.store.get("ContactPerson", enquiry.idOfContactPerson) : undefined;
  return addressOf(contact?.firmId === enquiry.firmId ? contact.email : undefined);
}

/**
 * Queues the follow-up mail of an enquiry: threaded onto the last quotation delivered for it, else
 * composed fresh to the enquiry's contact person.
 */
function queueFollowUp(
  ctx: ServiceContext,
  enquiry: StoredRecord,
  quotation: StoredRecord | undefined,
  to: string[],
  accountId: string,
  userId: string,
): void {
  const now = Date.now();
  const mail = {
    firmId: enquiry.firmId,
    emailAccountId: accountId,
    to,
    cc: addressList(quotation?.cc),
    bcc: [],
    subject: quotation
      ? `Re: ${String(quotation.subject ?? "")}`.trim()
      : `Follow-up on our quotation${enquiry.enquiryNo ? ` for enquiry ${String(enquiry.enquiryNo)}` : ""}`,
    body: "<p>We are following up on our quotation sent earlier. Please let us know if you need anything further.</p>",
    queuedBy: userId,
    approvedBy: userId,
    queuedAt: now,
    approvedAt: now,
  };
  queueMail(ctx, quotationQueueKind, mail, {
    enquiryId: enquiry._id,
    pdfFileId: quotation?.pdfFileId ?? null,
    attachments: quotation?.attachments ?? [],
    sendType: "followup",
    parentQueueId: quotation?._id ?? null,
    quotationNoString: quotation?.quotationNoString ?? null,
  });
}

/** Queues a follow-up mail for each named enquiry still awaiting its purchase order; the others are listed as skipped. */
export function followUpSendRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: followUpBulkSendRequest,
      access: followUpSenders,
      handle: ({ body, session, user }) => {
        const request = parseBody(followUpBulkSendRequest.body, body);
        return runBulkFollowUp(ctx, {
          firmId: session.firmId,
          userId: user._id,
          useCase: "followupCustomer",
          emailAccountId: request.emailAccountId,
          accountRefused: "This email account may not be used for customer follow-ups.",
          idField: "enquiryId",
          ids: request.enquiryIds,
          outcomeOf: (enquiryId): FollowUpOutcome => {
            const enquiry = ctx.store.get(enquiryKind, enquiryId);
            if (!enquiry || enquiry.firmId !== session.firmId || !awaitsFollowUp(enquiry)) return { skip: "Not awaiting a follow-up" };
            const [quotation] = queueItemsOfEnquiry(
              ctx,
              session.firmId,
              enquiry._id,
              (item) => item.sendType !== "followup" && item.status === "SUCCESS",
            );
            const to = recipientsOf(ctx, enquiry, quotation);
            if (to.length === 0) return { skip: "No recipient" };
            return { queue: (accountId) => queueFollowUp(ctx, enquiry, quotation, to, accountId, user._id) };
          },
        });
      },
    }),
  ];
}
