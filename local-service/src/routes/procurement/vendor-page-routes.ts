import { quotationFileRequest, vendorDetailRequest, vendorMailFileRequest, vendorMailListRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { requireListedFile } from "../sales/enquiry-documents.ts";
import { populatedMailFields, queueItemFileIds } from "../sales/followup-queue-view.ts";
import { sniffedDownload } from "../../files/sniffed-download.ts";
import { requireEventOf, requireInvitationOf, vendorDispatchQueueKind, vendorInvitationKind } from "./sourcing-store.ts";
import { quotationFileIds, vendorDetailOf } from "./vendor-detail-view.ts";

/** Reading a placed RFQ and its vendors' mails and files. */
export const placedEnquiryReaders = { kind: "session", permissions: ["procurement.viewAlreadyPlacedEnquiries"] } as const;

const sentTime = (entry: StoredRecord) => Number(entry.sentAt ?? entry.approvedAt ?? entry.queuedAt ?? 0);

/** One vendor mail as the history views read it: no body, the files and users filled in. */
export const vendorMailView = (ctx: ServiceContext, entry: StoredRecord) => ({
  ...populatedMailFields(ctx, entry),
  eventId: entry.eventId,
  vendorInvitationId: entry.vendorInvitationId,
  sendType: entry.sendType ?? "invitation",
  messageId: typeof entry.messageId === "string" ? entry.messageId : null,
});

/** The vendor page: one invitation's detail, its mail history and the files of its mails and quotations. */
export function vendorPageRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: vendorDetailRequest,
      access: placedEnquiryReaders,
      handle: ({ body, session }) => {
        const event = requireEventOf(ctx, session.firmId, body);
        return ok(vendorDetailOf(ctx, event, requireInvitationOf(ctx, event, body)));
      },
    }),
    signedInRoute({
      request: vendorMailListRequest,
      access: placedEnquiryReaders,
      handle: ({ body, session }) => {
        const event = requireEventOf(ctx, session.firmId, body);
        const invitation = requireInvitationOf(ctx, event, body);
        const { sendType, limit } = parseBody(vendorMailListRequest.body, body);
        const entries = ctx.store
          .list(vendorDispatchQueueKind, session.firmId, (entry) => entry.vendorInvitationId === invitation._id)
          .filter((entry) => sendType === "all" || (entry.sendType ?? "invitation") === sendType)
          .sort((a, b) => sentTime(b) - sentTime(a))
          .slice(0, limit);
        return ok({ items: entries.map((entry) => vendorMailView(ctx, entry)) });
      },
    }),
    signedInRoute({
      request: vendorMailFileRequest,
      access: placedEnquiryReaders,
      handle: ({ body, session }) => {
        const request = parseBody(vendorMailFileRequest.body, body);
        const entry = requireOwnRecord(ctx, vendorDispatchQueueKind, session.firmId, request.queueId, "Mail");
        return sniffedDownload(ctx, session.firmId, requireListedFile(queueItemFileIds(entry), request.fileId, "File"));
      },
    }),
    signedInRoute({
      request: quotationFileRequest,
      access: placedEnquiryReaders,
      handle: ({ body, session }) => {
        const request = parseBody(quotationFileRequest.body, body);
        const invitation = requireOwnRecord(ctx, vendorInvitationKind, session.firmId, request.vendorInvitationId, "Vendor");
        return sniffedDownload(ctx, session.firmId, requireListedFile(quotationFileIds(invitation), request.fileId, "File"));
      },
    }),
  ];
}
