import { vendorFollowUpHistoryRequest, vendorFollowUpListRequest, vendorLatestRfqRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { vendorDispatchQueueKind, vendorInvitationKind } from "./sourcing-store.ts";
import { vendorFollowUpPage } from "./vendor-followup-list.ts";
import { placedEnquiryReaders, vendorMailView } from "./vendor-page-routes.ts";

const sentTime = (entry: StoredRecord) => Number(entry.sentAt ?? entry.approvedAt ?? entry.queuedAt ?? 0);

/** The firm's invitation named in the body, and its mails that pass `keep`, newest first. */
function mailsOfInvitation(ctx: ServiceContext, firmId: string, body: unknown, keep: (entry: StoredRecord) => boolean): StoredRecord[] {
  const { vendorInvitationId } = parseBody(vendorFollowUpHistoryRequest.body, body);
  const invitation = requireOwnRecord(ctx, vendorInvitationKind, firmId, vendorInvitationId, "Vendor");
  return ctx.store
    .list(vendorDispatchQueueKind, firmId, (entry) => entry.vendorInvitationId === invitation._id && keep(entry))
    .sort((a, b) => sentTime(b) - sentTime(a));
}

const isFollowUp = (entry: StoredRecord) => entry.sendType === "followup";

/** The vendor follow-up page's reads: the invitations awaiting a quotation, and one invitation's follow-ups and first RFQ mail. */
export function vendorFollowUpRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: vendorFollowUpListRequest,
      access: placedEnquiryReaders,
      handle: ({ body, session }) => ok(vendorFollowUpPage(ctx, session.firmId, parseBody(vendorFollowUpListRequest.body, body))),
    }),
    signedInRoute({
      request: vendorFollowUpHistoryRequest,
      access: placedEnquiryReaders,
      handle: ({ body, session }) =>
        ok({ items: mailsOfInvitation(ctx, session.firmId, body, isFollowUp).map((entry) => vendorMailView(ctx, entry)) }),
    }),
    signedInRoute({
      request: vendorLatestRfqRequest,
      access: placedEnquiryReaders,
      handle: ({ body, session }) => {
        const sentRfqs = mailsOfInvitation(ctx, session.firmId, body, (entry) => !isFollowUp(entry) && entry.status === "SUCCESS");
        const first = sentRfqs.at(-1);
        return ok({ item: first ? vendorMailView(ctx, first) : null });
      },
    }),
  ];
}
