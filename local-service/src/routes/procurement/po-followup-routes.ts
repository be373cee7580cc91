import {
  poFollowUpHistoryRequest,
  poFollowUpListRequest,
  poLatestSendRequest,
  poQueueFileRequest,
  purchaseOrderQueueFileRequest,
  queuedMailFileBody,
  type FileRequest,
} from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route, type SignedInAccess } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { requireListedFile } from "../sales/enquiry-documents.ts";
import { populatedMailFields, queueItemFileIds } from "../sales/followup-queue-view.ts";
import { poFollowUpPage } from "./po-followup-list.ts";
import { purchaseOrderMails, purchaseOrderQueueKind, requirePurchaseOrderOf } from "./purchase-order-store.ts";
import { purchaseOrderReaders } from "./purchase-order-view-routes.ts";
import { sniffedDownload } from "../../files/sniffed-download.ts";

/** Reading placed purchase orders, their mails and the mails' files. */
const placedOrderReaders = { kind: "session", permissions: ["procurement.viewAlreadyPlacedPurchaseOrders"] } as const;

/** One purchase-order mail as the history cards read it: no body, the files and users filled in. */
export const purchaseOrderMailView = (ctx: ServiceContext, mail: StoredRecord) => ({
  ...populatedMailFields(ctx, mail),
  purchaseOrderId: mail.purchaseOrderId,
  sendType: mail.sendType ?? "po",
  parentQueueId: typeof mail.parentQueueId === "string" ? mail.parentQueueId : null,
  poNoString: typeof mail.poNoString === "string" ? mail.poNoString : null,
  messageId: typeof mail.messageId === "string" ? mail.messageId : null,
});

/** Serves a file only when it is the PDF or an attachment of that very mail, to those who may list the mail. */
const mailFileRoute = (ctx: ServiceContext, request: FileRequest, access: SignedInAccess) =>
  signedInRoute({
    request,
    access,
    handle: ({ body, session }) => {
      const named = parseBody(queuedMailFileBody, body);
      const mail = requireOwnRecord(ctx, purchaseOrderQueueKind, session.firmId, named.queueId, "Mail");
      return sniffedDownload(ctx, session.firmId, requireListedFile(queueItemFileIds(mail), named.fileId, "File"));
    },
  });

/** The PO follow-up list, an order's follow-up history, its latest PO mail and the files of its mails. */
export function poFollowUpRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: poFollowUpListRequest,
      access: placedOrderReaders,
      handle: ({ body, session }) => ok(poFollowUpPage(ctx, session.firmId, parseBody(poFollowUpListRequest.body, body))),
    }),
    signedInRoute({
      request: poFollowUpHistoryRequest,
      access: placedOrderReaders,
      handle: ({ body, session }) => {
        const order = requirePurchaseOrderOf(ctx, session.firmId, body);
        return ok({ items: purchaseOrderMails(ctx, order, "poFollowup").map((mail) => purchaseOrderMailView(ctx, mail)) });
      },
    }),
    signedInRoute({
      request: poLatestSendRequest,
      access: placedOrderReaders,
      handle: ({ body, session }) => {
        const order = requirePurchaseOrderOf(ctx, session.firmId, body);
        const latest = purchaseOrderMails(ctx, order, "po").find((mail) => mail.status === "SUCCESS");
        return ok({ item: latest ? purchaseOrderMailView(ctx, latest) : null });
      },
    }),
    mailFileRoute(ctx, poQueueFileRequest, placedOrderReaders),
    // An order's send history is listed to everyone who reads the order, so its files are too.
    mailFileRoute(ctx, purchaseOrderQueueFileRequest, purchaseOrderReaders),
  ];
}
