import {
  enquiryAttachmentAddRequest,
  enquiryAttachmentDownloadRequest,
  enquiryAttachmentRemoveRequest,
  enquiryAttachmentsInfoRequest,
  enquiryAttachmentTransferRequest,
  enquiryLineDocumentsRequest,
} from "@vornhal/model/requests";
import { z } from "zod";
import { ApiError } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { releaseFiles } from "../../files/file-references.ts";
import { keepUploads } from "../../files/file-store.ts";
import { formLimitFor } from "../../http/multipart-form.ts";
import { documentDownload, fileUploadKind, listedDocuments, totalSize } from "../master-records/attachments-routes.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { reviseEnquiry } from "../../sales/enquiry-revisions.ts";
import { enquiryFileRequest, enquiryReaders, formFiles, idList, requireListedFile, uploaderOf } from "./enquiry-documents.ts";
import { lineDocumentIds, lineDocumentsOf } from "./enquiry-line-documents.ts";
import { enquiryKind, requireEnquiryOf } from "../../sales/enquiry-store.ts";

/** The files that travel with the quotation mail together: what mail providers take, with room for the PDF. */
export const enquiryAttachmentLimitBytes = 20 * 1024 * 1024;

const writers = { kind: "session", permissions: ["enquiry.addAttachMentsToSendWithOffer"] } as const;
const megabytes = (bytes: number) => (bytes / (1024 * 1024)).toFixed(1);

const enquiryById = (ctx: ServiceContext, firmId: string, body: unknown) =>
  requireOwnRecord(ctx, enquiryKind, firmId, parseBody(z.object({ id: z.string({ error: "id is required" }) }), body).id, "Enquiry");

const attachedIds = (enquiry: StoredRecord) => idList(enquiry.attachments);
const attachedBytes = (ctx: ServiceContext, enquiry: StoredRecord) => totalSize(listedDocuments(ctx, attachedIds(enquiry)));

/** The files an enquiry sends with its quotation, and the documents of its lines' products it may take. */
export function enquiryAttachmentsRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: enquiryAttachmentsInfoRequest,
      access: enquiryReaders,
      handle: ({ body, session }) => ok({ attachments: listedDocuments(ctx, attachedIds(enquiryById(ctx, session.firmId, body))) }),
    }),
    signedInRoute({
      request: enquiryLineDocumentsRequest,
      access: enquiryReaders,
      handle: ({ body, session }) => ok(lineDocumentsOf(ctx, requireEnquiryOf(ctx, session.firmId, body, "enquiryId"))),
    }),
    signedInRoute({
      request: enquiryAttachmentDownloadRequest,
      access: enquiryReaders,
      handle: ({ body, session }) => {
        const enquiry = enquiryById(ctx, session.firmId, body);
        const request = parseBody(enquiryFileRequest("id"), body);
        // Its own files, and the documents of its lines' products that it may take.
        return documentDownload(ctx, requireListedFile([...attachedIds(enquiry), ...lineDocumentIds(lineDocumentsOf(ctx, enquiry))], request.fileId));
      },
    }),
    signedInRoute({
      request: enquiryAttachmentRemoveRequest,
      access: writers,
      handle: ({ body, session, user }) => {
        const enquiry = enquiryById(ctx, session.firmId, body);
        const fileId = requireListedFile(attachedIds(enquiry), parseBody(enquiryFileRequest("id"), body).fileId);
        reviseEnquiry(ctx, enquiry, { attachments: attachedIds(enquiry).filter((id) => id !== fileId) }, user._id);
        // The file goes too, unless it is also a product's document or another record's.
        releaseFiles(ctx, [fileId]);
        return ok(null, "Attachment removed");
      },
    }),
    signedInRoute({
      request: enquiryAttachmentAddRequest,
      access: writers,
      body: "multipart",
      multipartLimitBytes: formLimitFor(enquiryAttachmentLimitBytes),
      // No await from here on: the limit and the new version are those of the enquiry as it is now.
      handle: ({ form, session, user }) => {
        const enquiry = enquiryById(ctx, session.firmId, form?.fields);
        const files = formFiles(form);
        if (files.length === 0) throw new ApiError(400, "NO_FILES", "Attach at least one file in the field `files`.");
        const used = attachedBytes(ctx, enquiry);
        const adding = totalSize(files);
        if (used + adding > enquiryAttachmentLimitBytes) {
          throw new ApiError(
            413,
            "ENQUIRY_ATTACHMENT_LIMIT",
            `Cannot upload: already ${megabytes(used)} MB attached, adding ${megabytes(adding)} MB would exceed the 20 MB limit.`,
          );
        }
        const added = keepUploads(ctx, uploaderOf(session.firmId, user), files);
        reviseEnquiry(ctx, enquiry, { attachments: [...attachedIds(enquiry), ...added] }, user._id);
        return ok({ attachments: listedDocuments(ctx, [...attachedIds(enquiry), ...added]) }, "Files uploaded");
      },
    }),
    signedInRoute({
      request: enquiryAttachmentTransferRequest,
      access: writers,
      handle: ({ body, session, user }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "enquiryId");
        const request = parseBody(enquiryFileRequest("enquiryId"), body);
        const fileId = requireListedFile(lineDocumentIds(lineDocumentsOf(ctx, enquiry)), request.fileId);
        if (attachedIds(enquiry).includes(fileId)) return ok(null, "Attached to enquiry");
        const used = attachedBytes(ctx, enquiry);
        const size = Number(ctx.store.get(fileUploadKind, fileId)?.size ?? 0);
        if (used + size > enquiryAttachmentLimitBytes) {
          throw new ApiError(
            413,
            "ENQUIRY_ATTACHMENT_LIMIT",
            `Cannot attach: already ${megabytes(used)} MB attached, this file is ${megabytes(size)} MB — would exceed the 20 MB email limit.`,
          );
        }
        reviseEnquiry(ctx, enquiry, { attachments: [...attachedIds(enquiry), fileId] }, user._id);
        return ok(null, "Attached to enquiry");
      },
    }),
  ];
}
