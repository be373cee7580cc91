import { enquiryAttachPoRequest, enquiryPoDocumentRequest, enquiryPoDocumentsRequest } from "@vornhal/model/requests";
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
import { reviseEnquiry } from "../../sales/enquiry-revisions.ts";
import { enquiryFileRequest, enquiryReaders, formFiles, idList, jsonIdList, requireListedFile, uploaderOf } from "./enquiry-documents.ts";
import { requireEnquiryOf } from "../../sales/enquiry-store.ts";

const poOf = (enquiry: StoredRecord): Record<string, unknown> =>
  enquiry.po !== null && typeof enquiry.po === "object" && !Array.isArray(enquiry.po) ? (enquiry.po as Record<string, unknown>) : {};

const poDocumentIds = (enquiry: StoredRecord) => idList(poOf(enquiry).poDocuments);

/** A purchase order can be attached once the quotation went out, and edited after it arrived. */
const attachableStatuses = new Set(["submitted", "poArrived"]);

/** The customer's purchase order of an enquiry: attaching or editing it, and reading its documents. */
export function enquiryPoRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: enquiryAttachPoRequest,
      access: { kind: "session", permissions: ["enquiry.edit"] },
      body: "multipart",
      // Several documents may travel together; each is capped at 50 MB by the form reader.
      multipartLimitBytes: severalFilesBodyLimitBytes,
      // No await from here on: the state and the new version are those of the enquiry as it is now.
      handle: ({ form, session, user }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, form?.fields, "enquiryId");
        if (!attachableStatuses.has(String(enquiry.currentStatus))) {
          throw new ApiError(409, "INVALID_ENQUIRY_STATE", "A purchase order can be attached only to a submitted enquiry.");
        }
        const fields = parseBody(enquiryAttachPoRequest.body, form?.fields);
        const stored = poDocumentIds(enquiry);
        const kept = [...new Set(jsonIdList(form, "keepDocumentIds"))].map((id) => requireListedFile(stored, id, "PO document"));
        const files = formFiles(form);
        if (kept.length + files.length === 0) throw new ApiError(400, "NO_FILES", "Attach at least one PO document.");
        const added = keepUploads(ctx, uploaderOf(session.firmId, user), files);
        const wasArrived = enquiry.currentStatus === "poArrived";
        reviseEnquiry(
          ctx,
          enquiry,
          {
            currentStatus: "poArrived",
            po: {
              ...poOf(enquiry),
              hasPoArrived: true,
              poNumber: fields.poNumber,
              poDate: fields.poDate,
              poDocuments: [...kept, ...added],
              poUploadedBy: user._id,
              poUpdatedAt: Date.now(),
            },
          },
          user._id,
        );
        releaseFiles(
          ctx,
          stored.filter((id) => !kept.includes(id)),
        );
        return ok(null, wasArrived ? "PO updated successfully." : "PO attached successfully.");
      },
    }),
    signedInRoute({
      request: enquiryPoDocumentsRequest,
      access: enquiryReaders,
      handle: ({ body, session }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "enquiryId");
        return ok({ docs: listedDocuments(ctx, poDocumentIds(enquiry)) });
      },
    }),
    signedInRoute({
      request: enquiryPoDocumentRequest,
      access: enquiryReaders,
      handle: ({ body, session }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "enquiryId");
        const request = parseBody(enquiryFileRequest("enquiryId"), body);
        return documentDownload(ctx, requireListedFile(poDocumentIds(enquiry), request.fileId, "PO document"));
      },
    }),
  ];
}
