import {
  deliveryApproveRequest,
  deliveryApproveReturnRequest,
  deliveryAttachmentDownloadRequest,
  deliveryRejectRequest,
} from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import { documentDownload } from "../master-records/attachments-routes.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { deliveryEntryKind } from "../orders/delivery-entries.ts";
import { idsOf, poOf } from "../sales/analytics-sources.ts";
import { requireListedFile } from "../sales/enquiry-documents.ts";
import type { ServiceContext } from "../../service-context.ts";
import { approveDeliveryEntry, rejectDeliveryEntry, requirePendingEntry } from "../../inventory/delivery-approval.ts";
import { deliveryRights } from "./delivery-rights.ts";
import { orderOfDelivery } from "./receipt-mail.ts";

/** Approving and rejecting pending entries (approval moves the stock), and reading an entry's files. */
export function deliveryApprovalRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: deliveryApproveRequest,
      access: deliveryRights.approveDelivery,
      handle: ({ body, session, user }) => {
        approveDeliveryEntry(ctx, session.firmId, user, requirePendingEntry(ctx, session.firmId, body, false));
        return ok(null, "Approved successfully");
      },
    }),
    signedInRoute({
      request: deliveryApproveReturnRequest,
      access: deliveryRights.approveReturn,
      handle: ({ body, session, user }) => {
        approveDeliveryEntry(ctx, session.firmId, user, requirePendingEntry(ctx, session.firmId, body, true));
        return ok(null, "Approved successfully");
      },
    }),
    signedInRoute({
      request: deliveryRejectRequest,
      access: { kind: "session", permissions: [...deliveryRights.approveDelivery.permissions, ...deliveryRights.approveReturn.permissions] },
      handle: ({ body, session, user }) => {
        rejectDeliveryEntry(ctx, user, requirePendingEntry(ctx, session.firmId, body, undefined));
        return ok(null, "Delivery rejected");
      },
    }),
    signedInRoute({
      request: deliveryAttachmentDownloadRequest,
      access: deliveryRights.read,
      handle: ({ body, session }) => {
        const request = parseBody(deliveryAttachmentDownloadRequest.body, body);
        const entry = requireOwnRecord(ctx, deliveryEntryKind, session.firmId, request.deliveryId, "Delivery entry");
        // The receipt shows the order's PO documents beside the entry's own files, once the PO has arrived.
        const order = orderOfDelivery(ctx, entry);
        const poDocuments = order && poOf(order).hasPoArrived === true ? idsOf(poOf(order).poDocuments) : [];
        return documentDownload(ctx, requireListedFile([...idsOf(entry.attachments), ...poDocuments], request.fileId));
      },
    }),
  ];
}
