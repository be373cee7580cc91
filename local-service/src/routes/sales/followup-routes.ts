import { followUpHistoryRequest, followUpLatestQuotationRequest, followUpListRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { enquiryReaders } from "./enquiry-documents.ts";
import { requireEnquiryOf } from "../../sales/enquiry-store.ts";
import { followUpPage } from "./followup-list.ts";
import { populatedQueueItem, queueItemsOfEnquiry } from "./followup-queue-view.ts";

/** The customer follow-up list, an enquiry's follow-up history and its latest delivered quotation. */
export function followUpRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: followUpListRequest,
      access: enquiryReaders,
      handle: ({ body, session }) => ok(followUpPage(ctx, session.firmId, parseBody(followUpListRequest.body, body))),
    }),
    signedInRoute({
      request: followUpHistoryRequest,
      access: enquiryReaders,
      handle: ({ body, session }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "enquiryId");
        const items = queueItemsOfEnquiry(ctx, session.firmId, enquiry._id, (item) => item.sendType === "followup");
        return ok({ items: items.map((item) => populatedQueueItem(ctx, item)) });
      },
    }),
    signedInRoute({
      request: followUpLatestQuotationRequest,
      access: enquiryReaders,
      handle: ({ body, session }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "enquiryId");
        const [latest] = queueItemsOfEnquiry(ctx, session.firmId, enquiry._id, (item) => item.sendType !== "followup" && item.status === "SUCCESS");
        return ok({ item: latest ? populatedQueueItem(ctx, latest) : null });
      },
    }),
  ];
}
