import { quotationFilesUploadRequest, staffQuotationSubmitRequest } from "@vornhal/model/requests";
import { sourcingOperationRights } from "@vornhal/model/records/sourcingLifecycle";
import { MAX_QUOTATION_ATTACHMENTS } from "@vornhal/model/records/sourcingStaffQuotation";
import { ApiError } from "../../http/api-error.ts";
import { uploadFileLimitBytes } from "../../http/multipart-form.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { newObjectId } from "../../store/object-id.ts";
import { keepUploads } from "../../files/file-store.ts";
import { listedDocuments } from "../master-records/attachments-routes.ts";
import { requireListableFiles } from "../listable-files.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { formFiles, idList, uploaderOf } from "../sales/enquiry-documents.ts";
import { sourcingEventKind, vendorInvitationKind } from "./sourcing-store.ts";
import { recordStaffQuotation } from "./sourcing-transitions.ts";
import { requireInvitationLines, requireStaffMayQuote } from "./staff-quotation-rules.ts";

const quoters = { kind: "session", permissions: sourcingOperationRights.fillQuotation } as const;

const plural = (count: number) => `${count} file${count === 1 ? "" : "s"} uploaded`;

/** Files and the submission of a quotation staff record on a supplier's behalf. */
export function staffQuotationRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: quotationFilesUploadRequest,
      access: quoters,
      body: "multipart",
      // Up to a quotation's ten files of 50 MB each in one request.
      multipartLimitBytes: MAX_QUOTATION_ATTACHMENTS * uploadFileLimitBytes + 1024 * 1024,
      handle: ({ form, session, user }) => {
        const files = formFiles(form);
        if (files.length === 0) throw new ApiError(400, "NO_FILES", "Attach at least one file in the field `files`.");
        if (files.length > MAX_QUOTATION_ATTACHMENTS)
          throw new ApiError(400, "TOO_MANY_FILES", `Maximum ${MAX_QUOTATION_ATTACHMENTS} attachments allowed`);
        const added = keepUploads(ctx, uploaderOf(session.firmId, user), files);
        const listed = listedDocuments(ctx, added).map((file) => ({ id: file._id, filename: file.filename, size: file.size }));
        return ok(null, plural(listed.length), { files: listed });
      },
    }),
    signedInRoute({
      request: staffQuotationSubmitRequest,
      access: quoters,
      handle: ({ body, session, user }) => {
        const { vendorInvitationId, quotation } = parseBody(staffQuotationSubmitRequest.body, body);
        const invitation = requireOwnRecord(ctx, vendorInvitationKind, session.firmId, vendorInvitationId, "Vendor");
        const event = requireOwnRecord(ctx, sourcingEventKind, session.firmId, invitation.eventId, "Enquiry");
        requireStaffMayQuote(ctx, event, invitation);
        requireInvitationLines(invitation, quotation.lines);
        // Files the quotation had stay; new ones must be the user's own uploads or files they may open.
        const before = invitation.quotation as { attachments?: unknown } | null | undefined;
        const attachments = requireListableFiles(ctx, user, quotation.attachments, idList(before?.attachments));
        recordStaffQuotation(
          ctx,
          event,
          invitation,
          {
            ...quotation,
            attachments,
            lines: quotation.lines.map((line) => ({ _id: newObjectId(), ...line, makeOffered: null })),
            submittedAt: Date.now(),
            submittedVia: "staff",
            submittedBy: user._id,
          },
          user._id,
        );
        return ok(null, "Quotation saved");
      },
    }),
  ];
}
