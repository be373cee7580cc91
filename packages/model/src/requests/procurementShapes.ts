import { z } from "zod";

/** A body naming one record by `_id`. */
export const recordIdBody = z.object({ _id: z.string({ error: "_id is required" }) });

/** The reply of a save that made a record: its identifier. */
export const savedId = z.object({ _id: z.string() });

/** `get-logs`: a record's edit logs ("list", `_id` the record) or one log ("id", `_id` the log). */
export const editLogsBody = z.object({
  type: z.enum(["list", "id"], { error: "type must be list or id" }),
  _id: z.string({ error: "_id is required" }),
});

const editLogEntry = z.object({
  _id: z.string(),
  version: z.number(),
  updatedAt: z.union([z.number(), z.string()]).optional(),
  updatedBy: z.object({ name: z.string().nullable().optional() }).nullable().optional(),
});

/**
 * The logs of a record newest first, or one log with the record before and after. The
 * snapshots are the stored record as it stood, read by the history's own differ.
 */
export const editLogsReply = z.union([
  z.array(editLogEntry),
  editLogEntry.extend({ oldSnapshot: z.looseObject({}).nullable(), newSnapshot: z.looseObject({}).nullable() }),
]);

const queuedMailUser = z.object({ firstName: z.string().optional(), lastName: z.string().optional(), username: z.string().optional() }).nullable();
const queuedMailFile = z.object({
  _id: z.string(),
  filename: z.string().optional(),
  size: z.number().nullable().optional(),
  mimeType: z.string().optional(),
});

/** A queued mail (RFQ, purchase order or follow-up) with its users, account and files filled in, never its body. */
export const queuedMailView = z.object({
  _id: z.string(),
  status: z.enum(["QUEUED", "PROCESSING", "SUCCESS", "FAILED", "IGNORED"]),
  sentAt: z.number().nullable(),
  approvedAt: z.number().nullable(),
  queuedAt: z.number().nullable(),
  queuedBy: queuedMailUser,
  approvedBy: queuedMailUser,
  currentAttempt: z.number(),
  messageId: z.string().nullable(),
  emailAccountId: z.object({ emailAddress: z.string().optional() }).nullable(),
  subject: z.string(),
  to: z.array(z.string()),
  cc: z.array(z.string()),
  lastError: z.string().nullable(),
  pdfFileId: queuedMailFile.nullable(),
  attachments: z.array(queuedMailFile),
});
export type QueuedMailView = z.infer<typeof queuedMailView>;

/** A file of one queued mail, served only when it is that mail's PDF or attachment. */
export const queuedMailFileBody = z.object({
  queueId: z.string({ error: "queueId is required" }),
  fileId: z.string({ error: "fileId is required" }),
  download: z.boolean().default(false),
});
