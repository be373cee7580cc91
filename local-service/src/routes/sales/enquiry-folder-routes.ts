import { enquiryFolderForm } from "@vornhal/model/records/enquiryFolders";
import { enquiryFolderAddRequest, enquiryFolderDeleteRequest, enquiryFolderUpdateRequest } from "@vornhal/model/requests";
import { z } from "zod";
import { ApiError } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { breakdownOf, referencing } from "../where-used-routes.ts";

const folderKind = "EnquiryFolder";
const access = { kind: "session", permissions: ["enquiry.view"] } as const;

const idRequest = z.object({ _id: z.string({ error: "_id is required" }) });

const requireFolder = (ctx: ServiceContext, firmId: string, body: unknown): StoredRecord =>
  requireOwnRecord(ctx, folderKind, firmId, parseBody(idRequest, body)._id, "Folder");

/**
 * Deleting a folder that enquiries or drafts are filed in is refused with the where-used
 * breakdown; confirmed, they leave the folder and it goes.
 */
function deleteFolder(ctx: ServiceContext, folder: StoredRecord, allowCascade: boolean): void {
  const refs = referencing(ctx, folder.firmId, folderKind, new Set([folder._id]));
  if (refs.some(({ records }) => records.length > 0)) {
    if (!allowCascade)
      throw new ApiError(409, "HAS_REFERENCES", "Enquiries are still filed in this folder.", { breakdown: breakdownOf(refs), mode: "warn" });
    for (const { reference, records } of refs) {
      for (const record of records) ctx.store.update(reference.source, record._id, { [reference.field]: undefined });
    }
  }
  ctx.store.remove(folderKind, folder._id);
}

/** Adding, changing and deleting the firm's enquiry folders (reading is the shared record view and search). */
export function enquiryFolderRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: enquiryFolderAddRequest,
      access,
      handle: ({ body, session, user }) => {
        const form = parseBody(enquiryFolderForm, body);
        const folder = ctx.store.insert(folderKind, { firmId: session.firmId, ...form, createdBy: user._id });
        return ok({ _id: folder._id }, "Folder added successfully.");
      },
    }),
    signedInRoute({
      request: enquiryFolderUpdateRequest,
      access,
      handle: ({ body, session }) => {
        const folder = requireFolder(ctx, session.firmId, body);
        const updated = ctx.store.update(folderKind, folder._id, parseBody(enquiryFolderForm, body));
        return ok(updated, "Folder updated.");
      },
    }),
    signedInRoute({
      request: enquiryFolderDeleteRequest,
      access,
      handle: ({ body, session }) => {
        const folder = requireFolder(ctx, session.firmId, body);
        deleteFolder(ctx, folder, parseBody(enquiryFolderDeleteRequest.body, body).allowCascade === true);
        return ok(null, "Folder deleted.");
      },
    }),
  ];
}
