import {
  orderAdditionalAttachmentsAddRequest,
  orderAdditionalAttachmentsInfoRequest,
  orderAdditionalAttachmentsRemoveRequest,
  orderAdditionalAttachmentsStreamRequest,
  orderQuotationAttachmentsInfoRequest,
  orderQuotationAttachmentsStreamRequest,
  type FileRequest,
  type JsonRequest,
} from "@vornhal/model/requests";
import { ApiError } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { releaseFiles } from "../../files/file-references.ts";
import { keepUploads } from "../../files/file-store.ts";
import { severalFilesBodyLimitBytes } from "../../http/multipart-form.ts";
import { documentDownload, listedDocuments } from "../master-records/attachments-routes.ts";
import { formFiles, idList, requireListedFile, uploaderOf } from "../sales/enquiry-documents.ts";
import { orderKind } from "../../sales/enquiry-store.ts";
import { orderFileRequest, requireOrderOf } from "./order-of-request.ts";

type DocumentRight =
  "sales.viewQutationAttachments" | "sales.viewAdditionalAttachments" | "sales.addAdditionalAttachments" | "sales.deleteAdditionalAttachments";
const session = (permission: DocumentRight) => ({ kind: "session", permissions: [permission] }) as const;

/** The files sent with the quotation, carried onto the order at conversion. */
const quotationFileIds = (order: StoredRecord) => idList(order.attachments);
/** The files attached to the order itself after conversion. */
const additionalFileIds = (order: StoredRecord) => idList(order.additionalAttachments);

/** `info` lists one group of an order's files and `stream` reads one of them, and no other file. */
function fileReadRoutes(
  ctx: ServiceContext,
  requests: { info: JsonRequest; stream: FileRequest },
  right: DocumentRight,
  fileIdsOf: (order: StoredRecord) => string[],
): Route[] {
  return [
    signedInRoute({
      request: requests.info,
      access: session(right),
      handle: ({ body, session }) => ok({ attachments: listedDocuments(ctx, fileIdsOf(requireOrderOf(ctx, session.firmId, body, "orderId"))) }),
    }),
    signedInRoute({
      request: requests.stream,
      access: session(right),
      handle: ({ body, session }) => {
        const order = requireOrderOf(ctx, session.firmId, body, "orderId");
        return documentDownload(ctx, requireListedFile(fileIdsOf(order), parseBody(orderFileRequest, body).fileId));
      },
    }),
  ];
}

/** A sales order's documents: those sent with its quotation (read-only) and its own additional ones. */
export function orderDocumentsRoutes(ctx: ServiceContext): Route[] {
  return [
    ...fileReadRoutes(
      ctx,
      { info: orderQuotationAttachmentsInfoRequest, stream: orderQuotationAttachmentsStreamRequest },
      "sales.viewQutationAttachments",
      quotationFileIds,
    ),
    ...fileReadRoutes(
      ctx,
      { info: orderAdditionalAttachmentsInfoRequest, stream: orderAdditionalAttachmentsStreamRequest },
      "sales.viewAdditionalAttachments",
      additionalFileIds,
    ),
    signedInRoute({
      request: orderAdditionalAttachmentsAddRequest,
      access: session("sales.addAdditionalAttachments"),
      body: "multipart",
      // A drop of several files travels in one request.
      multipartLimitBytes: severalFilesBodyLimitBytes,
      // No await from here on: the files join the order's list as it is when they are added.
      handle: ({ form, session, user }) => {
        const order = requireOrderOf(ctx, session.firmId, form?.fields, "id");
        const files = formFiles(form);
        if (files.length === 0) throw new ApiError(400, "NO_FILES", "Attach at least one file in the field `files`.");
        // Each file is held to 50 MB by the form reader; the type is decided from the bytes.
        const added = keepUploads(ctx, uploaderOf(session.firmId, user), files);
        const fileIds = [...additionalFileIds(order), ...added];
        ctx.store.update(orderKind, order._id, { additionalAttachments: fileIds });
        return ok({ attachments: listedDocuments(ctx, fileIds) }, "Files uploaded");
      },
    }),
    signedInRoute({
      request: orderAdditionalAttachmentsRemoveRequest,
      access: session("sales.deleteAdditionalAttachments"),
      handle: ({ body, session }) => {
        const order = requireOrderOf(ctx, session.firmId, body, "id");
        const fileId = requireListedFile(additionalFileIds(order), parseBody(orderFileRequest, body).fileId);
        ctx.store.update(orderKind, order._id, { additionalAttachments: additionalFileIds(order).filter((id) => id !== fileId) });
        releaseFiles(ctx, [fileId]);
        return ok(null, "Attachment removed");
      },
    }),
  ];
}
