import { grantsAny } from "../auth/permissions.ts";
import { recordsNamingFile } from "../files/file-references.ts";
import { ApiError } from "../http/api-error.ts";
import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { fileKind, permissionsOf } from "../users/user-records.ts";
import { documentShelves, type FileShelf } from "./master-records/attachments-routes.ts";
import { orderRights } from "./orders/order-rights.ts";
import { requireObjectId } from "./records-routes.ts";
import { draftEditors, draftKind } from "../sales/enquiry-drafts.ts";
import { enquiryReaders, idList } from "./sales/enquiry-documents.ts";
import { enquiryKind, orderKind } from "../sales/enquiry-store.ts";

const poDocumentsOf = (record: StoredRecord) =>
  record.po !== null && typeof record.po === "object" ? idList((record.po as Record<string, unknown>).poDocuments) : [];

/**
 * Where files are kept and opened from, with who may open them there. A file kept anywhere else
 * (a user's identity card, a sent mail's PDF, a note) cannot be listed on another record.
 */
function fileShelves(): FileShelf[] {
  return [
    ...documentShelves(),
    { type: enquiryKind, readers: enquiryReaders.permissions, fileIds: (record) => [...idList(record.attachments), ...poDocumentsOf(record)] },
    { type: draftKind, readers: draftEditors, fileIds: (record) => idList(record.attachments) },
    // The customer's purchase order of an order is offered to enquiry pricing as a reference.
    { type: orderKind, readers: orderRights.read.permissions, fileIds: poDocumentsOf },
    { type: orderKind, readers: ["sales.viewQutationAttachments"], fileIds: (record) => idList(record.attachments) },
    { type: orderKind, readers: ["sales.viewAdditionalAttachments"], fileIds: (record) => idList(record.additionalAttachments) },
  ];
}

/** A file may be listed by whoever may open it where it is kept, or, kept nowhere yet, by its uploader. */
function mayList(ctx: ServiceContext, user: StoredRecord, file: StoredRecord): boolean {
  const keepers = recordsNamingFile(ctx, file._id);
  if (keepers.length === 0) return file.uploadedBy === user._id;
  const shelves = fileShelves();
  return keepers.some(({ kind, record }) =>
    shelves.some((shelf) => shelf.type === kind && shelf.fileIds(record).includes(file._id) && grantsAny(permissionsOf(user), shelf.readers)),
  );
}

/**
 * The file ids a save may list on a record: each one the record listed already, or a file of the
 * firm that the user may open where it is kept (a file read through a record's list could
 * otherwise be anyone's: another user's identity card, a purchase order the user may not see).
 */
export function requireListableFiles(ctx: ServiceContext, user: StoredRecord, fileIds: readonly string[], listedBefore: readonly string[]): string[] {
  const normalised = [...new Set(fileIds.map((id) => requireObjectId(id)))];
  for (const id of normalised) {
    if (listedBefore.includes(id)) continue;
    const file = ctx.store.get(fileKind, id);
    if (!file || file.firmId !== user.firmId) throw new ApiError(400, "UNKNOWN_REFERENCE", `Unknown attachment: ${id}`);
    if (!mayList(ctx, user, file)) throw new ApiError(403, "FILE_NOT_READABLE", `You may not attach a file you cannot open: ${id}`);
  }
  return normalised;
}
