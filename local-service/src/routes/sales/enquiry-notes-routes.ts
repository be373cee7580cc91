import { enquiryNoteDownloadRequest, enquiryNoteGetRequest, enquiryNoteSaveRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { documentDownload, listedDocuments } from "../master-records/attachments-routes.ts";
import { enquiryFileRequest, idList, requireListedFile } from "./enquiry-documents.ts";
import { saveNote } from "./note-save.ts";
import { enquiryNoteOf, requireEnquiryOf, storeEnquiryNote } from "../../sales/enquiry-store.ts";

const readers = { kind: "session", permissions: ["enquiry.viewUniversalNotes"] } as const;
const writers = { kind: "session", permissions: ["enquiry.editUniversalNotes"] } as const;

/** The universal notes of an enquiry: one note of rich text and its files. */
export function enquiryNotesRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: enquiryNoteGetRequest,
      access: readers,
      handle: ({ body, session }) => {
        const note = enquiryNoteOf(ctx, requireEnquiryOf(ctx, session.firmId, body, "enquiryId"));
        return ok({ note: { html: typeof note?.html === "string" ? note.html : "", attachments: listedDocuments(ctx, note?.fileIds) } });
      },
    }),
    signedInRoute({
      request: enquiryNoteDownloadRequest,
      access: readers,
      handle: ({ body, session }) => {
        const note = enquiryNoteOf(ctx, requireEnquiryOf(ctx, session.firmId, body, "enquiryId"));
        const request = parseBody(enquiryFileRequest("enquiryId"), body);
        return documentDownload(ctx, requireListedFile(idList(note?.fileIds), request.fileId));
      },
    }),
    signedInRoute({
      request: enquiryNoteSaveRequest,
      access: writers,
      body: "multipart",
      handle: ({ form, session, user }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, form?.fields, "enquiryId");
        const note = enquiryNoteOf(ctx, enquiry);
        saveNote(ctx, form, session.firmId, user, idList(note?.fileIds), (change) => storeEnquiryNote(ctx, enquiry, change));
        return ok(null, "Note saved");
      },
    }),
  ];
}
