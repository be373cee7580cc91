import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { emailAccountKind } from "../../mail/sending-accounts.ts";
import { fileKind, userKind } from "../../users/user-records.ts";
import { idList } from "./enquiry-documents.ts";
import { quotationQueueKind } from "../../sales/enquiry-store.ts";

const text = (value: unknown) => (typeof value === "string" ? value : "");

function ownRecord(ctx: ServiceContext, kind: string, firmId: string, id: unknown): StoredRecord | undefined {
  if (typeof id !== "string" || !id) return undefined;
  const record = ctx.store.get(kind, id);
  return record?.firmId === firmId ? record : undefined;
}

export function userRef(ctx: ServiceContext, firmId: string, id: unknown) {
  const user = ownRecord(ctx, userKind, firmId, id);
  return user ? { _id: user._id, firstName: text(user.firstName), lastName: text(user.lastName), username: text(user.username) } : null;
}

function fileRef(ctx: ServiceContext, firmId: string, id: string) {
  const file = ownRecord(ctx, fileKind, firmId, id);
  return file ? { _id: file._id, filename: text(file.filename), size: file.size ?? null, mimeType: text(file.mimeType) } : null;
}

/** The files a queue item carries: its quotation PDF and its attachments. */
export function queueItemFileIds(item: StoredRecord): string[] {
  return [...(typeof item.pdfFileId === "string" ? [item.pdfFileId] : []), ...idList(item.attachments)];
}

/** A queued mail (of any queue) with its users, sending account and files filled in; never its body. */
export function populatedMailFields(ctx: ServiceContext, item: StoredRecord) {
  const firmId = item.firmId;
  const account = ownRecord(ctx, emailAccountKind, firmId, item.emailAccountId);
  return {
    _id: item._id,
    status: item.status,
    sentAt: item.sentAt ?? null,
    approvedAt: item.approvedAt ?? null,
    queuedAt: item.queuedAt ?? null,
    queuedBy: userRef(ctx, firmId, item.queuedBy),
    approvedBy: userRef(ctx, firmId, item.approvedBy),
    currentAttempt: typeof item.currentAttempt === "number" ? item.currentAttempt : 0,
    emailAccountId: account ? { _id: account._id, emailAddress: text(account.emailAddress) } : null,
    subject: text(item.subject),
    to: idList(item.to),
    cc: idList(item.cc),
    lastError: item.lastError ?? null,
    pdfFileId: typeof item.pdfFileId === "string" ? fileRef(ctx, firmId, item.pdfFileId) : null,
    attachments: idList(item.attachments)
      .map((id) => fileRef(ctx, firmId, id))
      .filter((file) => file !== null),
  };
}

/** A quotation queue item with its users, sending account and files filled in. */
export const populatedQueueItem = (ctx: ServiceContext, item: StoredRecord) => ({
  ...populatedMailFields(ctx, item),
  enquiryId: item.enquiryId,
  sendType: item.sendType ?? "quotation",
});

/** The queue items of one enquiry, newest first. */
export function queueItemsOfEnquiry(ctx: ServiceContext, firmId: string, enquiryId: string, keep: (item: StoredRecord) => boolean): StoredRecord[] {
  const when = (item: StoredRecord) => Number(item.sentAt ?? item.approvedAt ?? item.queuedAt ?? 0);
  return ctx.store.list(quotationQueueKind, firmId, (item) => item.enquiryId === enquiryId && keep(item)).sort((a, b) => when(b) - when(a));
}
