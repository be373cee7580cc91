import { orderNoteDownloadRequest, orderNoteGetRequest, orderNoteSaveRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { documentDownload, listedDocuments } from "../master-records/attachments-routes.ts";
import { idList, requireListedFile } from "../sales/enquiry-documents.ts";
import { saveNote } from "../sales/note-save.ts";
import { orderNoteKind } from "../../sales/enquiry-store.ts";
import { orderFileRequest, requireOrderOf } from "./order-of-request.ts";

const readers = { kind: "session", permissions: ["sales.viewSalesOrderUniversalNote"] } as const;
const writers = { kind: "session", permissions: ["sales.editSalesOrderUniversalNote"] } as const;

const text = (value: unknown) => (typeof value === "string" ? value : "");

const noteOf = (ctx: ServiceContext, order: StoredRecord): StoredRecord | undefined =>
  ctx.store.list(orderNoteKind, order.firmId, (note) => note.orderId === order._id)[0];

/** The enquiry's note as conversion carried it; an order made before notes were carried keeps it as text on itself. */
const carriedHtmlOf = (order: StoredRecord, note: StoredRecord | undefined) => text(note?.carriedHtml) || text(order.universalNote);

/**
 * The universal notes of a sales order: the enquiry's note carried over at conversion (read-only)
 * beside the order's own note and files, which together stay within 50 MB.
 */
export function orderNotesRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: orderNoteGetRequest,
      access: readers,
      handle: ({ body, session }) => {
        const order = requireOrderOf(ctx, session.firmId, body, "orderId");
        const note = noteOf(ctx, order);
        return ok({
          note: {
            carriedHtml: carriedHtmlOf(order, note),
            carriedAttachments: listedDocuments(ctx, note?.carriedFileIds),
            html: text(note?.html),
            attachments: listedDocuments(ctx, note?.fileIds),
          },
        });
      },
    }),
    signedInRoute({
      request: orderNoteDownloadRequest,
      access: readers,
      handle: ({ body, session }) => {
        const note = noteOf(ctx, requireOrderOf(ctx, session.firmId, body, "orderId"));
        const readable = [...idList(note?.fileIds), ...idList(note?.carriedFileIds)];
        return documentDownload(ctx, requireListedFile(readable, parseBody(orderFileRequest, body).fileId));
      },
    }),
    signedInRoute({
      request: orderNoteSaveRequest,
      access: writers,
      body: "multipart",
      handle: ({ form, session, user }) => {
        const order = requireOrderOf(ctx, session.firmId, form?.fields, "orderId");
        const note = noteOf(ctx, order);
        // Only the order's own files can be removed; the carried ones belong to the enquiry.
        saveNote(ctx, form, session.firmId, user, idList(note?.fileIds), (change) => {
          if (note) ctx.store.update(orderNoteKind, note._id, change);
          else ctx.store.insert(orderNoteKind, { firmId: session.firmId, orderId: order._id, carriedHtml: "", carriedFileIds: [], ...change });
        });
        return ok(null, "Note saved");
      },
    }),
  ];
}
