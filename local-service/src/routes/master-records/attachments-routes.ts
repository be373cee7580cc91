import { attachmentRequests, type RecordKind } from "@vornhal/model/requests";
import type { PermissionPath } from "../../auth/permissions.ts";
import { ApiError, notFound } from "../../http/api-error.ts";
import { blob, ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import { formLimitFor, recordDocumentsLimitBytes } from "../../http/multipart-form.ts";
import { releaseFiles } from "../../files/file-references.ts";
import { keepUploads, storedFileBytes } from "../../files/file-store.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { recordKinds } from "../record-kinds.ts";
import { requireObjectId } from "../records-routes.ts";
import { requireOwnRecord } from "./party-writes.ts";
import { sourcingAttachmentOwners } from "../procurement/sourcing-attachment-owners.ts";
import { purchaseOrderAttachmentOwner } from "../procurement/purchase-order-attachment-owner.ts";

export const fileUploadKind = "FileUpload";
/** All documents of one record together; a single file is capped at 50 MB by the form reader. */
export const recordAttachmentLimitBytes = recordDocumentsLimitBytes;
export const maxAttachmentsPerRecord = 100;

interface AttachmentOwner {
  /** The kind whose attachment requests these are. */
  readonly kind: "product-code" | "product-head" | "make" | "sourcing-event" | "vendor-invitation" | "purchase-order";
  /** All documents of one record together, when less than the general limit. */
  readonly limitBytes?: number;
  readonly type: string;
  readonly what: string;
  readonly writers: readonly PermissionPath[];
  /** Who may list and download; by default the readers of the record kind. */
  readonly readers?: readonly PermissionPath[];
  /** The record's field that holds the file ids; `attachments` by default. */
  readonly field?: string;
  /** Refuses a change of the record's files, if the record's state forbids it. */
  readonly requireWritable?: (ctx: ServiceContext, record: StoredRecord) => void;
}

const owners: readonly AttachmentOwner[] = [
  { kind: "product-code", type: "ProductCode", what: "Product code", writers: ["database.editProductCode"] },
  { kind: "product-head", type: "ProductHead", what: "Product head", writers: ["database.editProductHead"] },
  {
    kind: "make",
    type: "Make",
    what: "Manufacturer",
    writers: ["database.addProductHead", "database.editProductHead", "database.addSupplier", "database.editSupplier"],
  },
  ...sourcingAttachmentOwners,
  purchaseOrderAttachmentOwner,
];

/** Who may list and download an owner's documents: its own readers, else the readers of its record kind. */
const readersOf = (owner: AttachmentOwner) => owner.readers ?? recordKinds[owner.kind as RecordKind].readPermissions;

const ids = (value: unknown): string[] => (Array.isArray(value) ? value.map(String) : []);

/** The list entries of stored files, in the order of their ids; ids without a file are left out. */
export function listedDocuments(ctx: ServiceContext, fileIds: unknown) {
  return ids(fileIds)
    .map((id) => ctx.store.get(fileUploadKind, id))
    .filter((file): file is StoredRecord => Boolean(file))
    .map((file) => ({
      _id: file._id,
      filename: file.filename,
      mimeType: file.mimeType,
      size: file.size,
      createdAt: file.createdAt,
      uploadedByName: file.uploadedByName,
    }));
}

const listed = (ctx: ServiceContext, record: StoredRecord, field = "attachments") => listedDocuments(ctx, record[field]);

/** A stored file as a download: 404 when it or its bytes are gone. */
export function documentDownload(ctx: ServiceContext, fileId: string) {
  const file = ctx.store.get(fileUploadKind, fileId);
  const bytes = storedFileBytes(ctx, fileId);
  if (!file || !bytes) throw notFound("Attachment");
  return blob(bytes, String(file.mimeType), String(file.filename));
}

/** The sum of the sizes of the listed files. */
export const totalSize = (files: ReadonlyArray<{ size?: unknown }>) => files.reduce((sum, file) => sum + Number(file.size ?? 0), 0);

/** The name shown beside an uploaded file. */
export const uploaderName = (user: StoredRecord | undefined) => String(user?.name ?? user?.username ?? "");

function ownerRoutes(ctx: ServiceContext, owner: AttachmentOwner): Route[] {
  const requests = attachmentRequests(owner.kind);
  const limitBytes = owner.limitBytes ?? recordAttachmentLimitBytes;
  const readers = { kind: "session" as const, permissions: readersOf(owner) };
  const writers = { kind: "session" as const, permissions: owner.writers };
  const field = owner.field ?? "attachments";
  const recordOf = (firmId: string, id: unknown) => requireOwnRecord(ctx, owner.type, firmId, id, owner.what);
  const writableRecordOf = (firmId: string, id: unknown) => {
    const record = recordOf(firmId, id);
    owner.requireWritable?.(ctx, record);
    return record;
  };
  const attachedFile = (record: StoredRecord, fileId: unknown) => {
    const id = requireObjectId(fileId);
    if (!ids(record[field]).includes(id)) throw notFound("Attachment");
    return id;
  };

  return [
    signedInRoute({
      request: requests.info,
      access: readers,
      handle: ({ body, session }) => {
        const record = recordOf(session.firmId, parseBody(requests.info.body, body).id);
        return ok({ attachments: listed(ctx, record, field) });
      },
    }),
    signedInRoute({
      request: requests.download,
      access: readers,
      handle: ({ body, session }) => {
        const request = parseBody(requests.download.body, body);
        return documentDownload(ctx, attachedFile(recordOf(session.firmId, request.id), request.fileId));
      },
    }),
    signedInRoute({
      request: requests.remove,
      access: writers,
      handle: ({ body, session }) => {
        const request = parseBody(requests.remove.body, body);
        const record = writableRecordOf(session.firmId, request.id);
        const fileId = attachedFile(record, request.fileId);
        ctx.store.update(owner.type, record._id, { [field]: ids(record[field]).filter((id) => id !== fileId) });
        releaseFiles(ctx, [fileId]);
        return ok(null, "Attachment removed");
      },
    }),
    signedInRoute({
      request: requests.add,
      access: writers,
      body: "multipart",
      // Several files may travel together, up to what one record may hold.
      multipartLimitBytes: formLimitFor(limitBytes),
      // No await from here on: the record is checked as it is when its files are added.
      handle: ({ form, session, user }) => {
        const record = writableRecordOf(session.firmId, form?.fields.id);
        const files = (form?.files ?? []).filter((file) => file.field === "files");
        if (files.length === 0) throw new ApiError(400, "NO_FILES", "Attach at least one file in the field `files`.");
        // The form reader has already refused any single file over 50 MB.
        const present = listed(ctx, record, field);
        if (present.length + files.length > maxAttachmentsPerRecord) {
          throw new ApiError(413, "TOO_MANY_FILES", `A record can hold at most ${maxAttachmentsPerRecord} documents.`);
        }
        if (totalSize(present) + totalSize(files) > limitBytes) {
          const limitMb = Math.round(limitBytes / (1024 * 1024));
          throw new ApiError(413, "RECORD_LIMIT", `These files would take the record's documents over ${limitMb} MB. Remove some first.`);
        }
        const added = keepUploads(ctx, { firmId: session.firmId, userId: session.userId, name: uploaderName(user) }, files);
        const updated = ctx.store.update(owner.type, record._id, { [field]: [...ids(record[field]), ...added] });
        return ok({ attachments: listed(ctx, updated!, field) }, "Files uploaded successfully");
      },
    }),
  ];
}

/** A list of files on one kind of record, and who may open the files in it. */
export interface FileShelf {
  readonly type: string;
  readonly readers: readonly PermissionPath[];
  readonly fileIds: (record: StoredRecord) => string[];
}

/** The document lists of the records that keep documents through these requests. */
export function documentShelves(): FileShelf[] {
  return owners.map((owner) => ({
    type: owner.type,
    readers: readersOf(owner),
    fileIds: (record) => ids(record[owner.field ?? "attachments"]),
  }));
}

/** The documents of product codes, product heads, makes, sourcing records and purchase orders. */
export function attachmentsRoutes(ctx: ServiceContext): Route[] {
  return owners.flatMap((owner) => ownerRoutes(ctx, owner));
}
