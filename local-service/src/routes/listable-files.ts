import { grantsAny, type PermissionPath } from "../auth/permissions.ts";
import { recordsNamingFile } from "../files/file-references.ts";
import { ApiError } from "../http/api-error.ts";
import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { fileKind, permissionsOf } from "../users/user-records.ts";
import { documentReadersByType } from "./master-records/attachments-routes.ts";
import { requireObjectId } from "./records-routes.ts";
import { draftEditors, draftKind } from "./sales/enquiry-draft-routes.ts";
import { enquiryReaders } from "./sales/enquiry-documents.ts";
import { enquiryKind } from "./sales/enquiry-store.ts";

/** Who may open the files each kind of record lists, by record type; files of other kinds are not offered. */
function fileReadersByType(): ReadonlyMap<string, readonly PermissionPath[]> {
  return new Map<string, readonly PermissionPath[]>([
    ...documentReadersByType(),
    [enquiryKind, enquiryReaders.permissions],
    [draftKind, draftEditors],
  ]);
}

/** A file may be listed by whoever may open it where it is kept, or, kept nowhere yet, by its uploader. */
function mayList(ctx: ServiceContext, user: StoredRecord, file: StoredRecord): boolean {
  const keepers = recordsNamingFile(ctx, file._id);
  if (keepers.length === 0) return file.uploadedBy === user._id;
  const readers = fileReadersByType();
  return keepers.some(({ kind, record }) => {
    const rights = readers.get(kind);
    return record.firmId === file.firmId && rights !== undefined && grantsAny(permissionsOf(user), rights);
  });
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
