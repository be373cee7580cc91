import type { QueueItem } from "./mailQueueTypes";

/**
 * A queued mail as the service fills it in for the history cards: every field present, unset
 * ones null or empty as the service sends them (a delivered mail unless `status` says
 * otherwise), then `fields`. The view's own fields (its record id, `sendType`, `messageId`…)
 * are the caller's.
 */
export const queuedMail = (fields: Pick<QueueItem, "_id"> & Record<string, unknown>) => ({
  status: "SUCCESS" as QueueItem["status"],
  sentAt: null,
  approvedAt: null,
  queuedAt: null,
  queuedBy: null,
  approvedBy: null,
  currentAttempt: 0,
  emailAccountId: null,
  subject: "",
  to: [],
  cc: [],
  lastError: null,
  pdfFileId: null,
  attachments: [],
  ...fields,
});

/** A user as the service names one on a mail: the names it has, empty texts for the others. */
export const queueUser = (username: string, firstName = "", lastName = "") => ({ _id: `U-${username}`, firstName, lastName, username });

/** A stored file as a mail lists it. */
export const queueFile = (_id: string, fields: { filename?: string; size?: number | null; mimeType?: string } = {}) => ({
  _id,
  filename: "",
  size: null,
  mimeType: "",
  ...fields,
});

/** A bulk send's success as the service answers it: `queued` and `skipped` both in `data` and beside it. */
export function bulkSendReply(queued: number, skipped: Array<Record<string, string>> = []) {
  const outcome = { queued, skipped };
  const message = queued === 1 ? "1 follow-up queued" : `${queued} follow-ups queued`;
  return { status: 200, data: { success: true, message, data: outcome, ...outcome } };
}
