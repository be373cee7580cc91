import { enquiryNoteDownloadRequest, enquiryNoteGetRequest, enquiryNoteSaveRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { documentDownload, listedDocuments } from "../master-records/attachments-routes.ts";
import { enquiryFileRequest, idList, requireListedFile } from "./enquiry-documents.ts";
import { saveNote } from "./note-save.ts";
import { enquiryNoteKind, requireEnquiryOf } from "./enquiry-store.ts";


const readers = { kind: "session", permissions: ["enquiry.viewUniversalNotes"] } as const;
const writers = { kind: "session", permissions: ["enquiry.editUniversalNotes"] } as const;

const noteOf = (ctx: ServiceContext, enquiry: StoredRecord): StoredRecord | undefined =>
  ctx.store.list(enquiryNoteKind, enquiry.firmId, (note) => note.enquiryId === enquiry._id)[0];

/** The universal notes of an enquiry: one note of rich text and its files. */
export function enquiryNotesRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: enquiryNoteGetRequest,
      access: readers,
      handle: ({ body, session }) => {
        const note = noteOf(ctx, requireEnquiryOf(ctx, session.firmId, body, "enquiryId"));
        return ok({ note: { html: typeof note?.html === "string" ? note.html : "", attachments: listedDocuments(ctx, note?.fileIds) } });
      },
    }),
    signedInRoute({
      request: enquiryNoteDownloadRequest,
      access: readers,
      handle: ({ body, session }) => {
        const note = noteOf(ctx, requireEnquiryOf(ctx, session.firmId, body, "enquiryId"));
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
        const note = noteOf(ctx, enquiry);
        saveNote(ctx, form, session.firmId, user, idList(note?.fileIds), (change) => {
          if (note) ctx.store.update(enquiryNoteKind, note._id, change);
          else ctx.store.insert(enquiryNoteKind, { firmId: session.firmId, enquiryId: enquiry._id, ...change });
        });
        return ok(null, "Note saved");
      },
    }),
  ];
}
