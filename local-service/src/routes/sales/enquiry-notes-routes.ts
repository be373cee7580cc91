import { ApiError } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { documentDownload, listedDocuments, storeDocuments, totalSize } from "../master-records/attachments-routes.ts";
import { enquiryFileRequest, formFiles, idList, jsonIdList, requireListedFile, uploaderOf } from "./enquiry-documents.ts";
import { enquiryNoteKind, requireEnquiryOf } from "./enquiry-store.ts";

/** A note's files together. */
export const noteFilesLimitBytes = 50 * 1024 * 1024;
/** The form reader cuts a text field at 64 KB; a note that long would be saved cut short. */
const noteHtmlLimitBytes = 64 * 1024 - 1;

const readers = { kind: "session", permissions: ["enquiry.viewUniversalNotes"] } as const;
const writers = { kind: "session", permissions: ["enquiry.editUniversalNotes"] } as const;

const noteOf = (ctx: ServiceContext, enquiry: StoredRecord): StoredRecord | undefined =>
  ctx.store.list(enquiryNoteKind, enquiry.firmId, (note) => note.enquiryId === enquiry._id)[0];

/** The universal notes of an enquiry: one note of rich text and its files. */
export function enquiryNotesRoutes(ctx: ServiceContext): Route[] {
  const base = "/api/v1/records/enquiry/notes";
  return [
    signedInRoute({
      path: `${base}/get`,
      access: readers,
      handle: ({ body, session }) => {
        const note = noteOf(ctx, requireEnquiryOf(ctx, session.firmId, body, "enquiryId"));
        return ok({ note: { html: typeof note?.html === "string" ? note.html : "", attachments: listedDocuments(ctx, note?.fileIds) } });
      },
    }),
    signedInRoute({
      path: `${base}/download`,
      access: readers,
      handle: ({ body, session }) => {
        const note = noteOf(ctx, requireEnquiryOf(ctx, session.firmId, body, "enquiryId"));
        const request = parseBody(enquiryFileRequest("enquiryId"), body);
        return documentDownload(ctx, requireListedFile(idList(note?.fileIds), request.fileId));
      },
    }),
    signedInRoute({
      path: `${base}/save`,
      access: writers,
      body: "multipart",
      handle: async ({ form, session, user }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, form?.fields, "enquiryId");
        const html = form?.fields.html ?? "";
        if (Buffer.byteLength(html) >= noteHtmlLimitBytes) throw new ApiError(413, "NOTE_TOO_LONG", "The note is too long to save.");
        const note = noteOf(ctx, enquiry);
        const stored = idList(note?.fileIds);
        const removed = new Set(jsonIdList(form, "removeFileIds").map((id) => requireListedFile(stored, id)));
        const kept = stored.filter((id) => !removed.has(id));
        const files = formFiles(form);
        const total = totalSize(listedDocuments(ctx, kept)) + totalSize(files);
        if (total > noteFilesLimitBytes) {
          throw new ApiError(413, "NOTE_FILES_LIMIT", `These files would push the note to ${(total / (1024 * 1024)).toFixed(1)} MB — limit is 50 MB.`);
        }
        const fileIds = [...kept, ...(await storeDocuments(ctx, uploaderOf(session.firmId, user), files))];
        const change = { html, fileIds, updatedBy: user._id, updatedAt: Date.now() };
        if (note) ctx.store.update(enquiryNoteKind, note._id, change);
        else ctx.store.insert(enquiryNoteKind, { firmId: session.firmId, enquiryId: enquiry._id, ...change });
        return ok(null, "Note saved");
      },
    }),
  ];
}
