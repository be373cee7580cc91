import { quotationQueueFileDownloadRequest } from "@vornhal/model/requests";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { documentDownload } from "../master-records/attachments-routes.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { enquiryReaders, requireListedFile } from "./enquiry-documents.ts";
import { quotationQueueKind } from "../../sales/enquiry-store.ts";
import { queueItemFileIds } from "./followup-queue-view.ts";

/** A file of one quotation queue item: its PDF or one of its attachments, never another item's. */
export function quotationQueueFileRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: quotationQueueFileDownloadRequest,
      access: enquiryReaders,
      handle: ({ body, session }) => {
        const request = parseBody(quotationQueueFileDownloadRequest.body, body);
        const item = requireOwnRecord(ctx, quotationQueueKind, session.firmId, request.queueId, "Queue item");
        return documentDownload(ctx, requireListedFile(queueItemFileIds(item), request.fileId, "File"));
      },
    }),
  ];
}
