export type QueueUser = { firstName?: string; lastName?: string; username?: string } | null;
export type QueueFile = { _id: string; filename?: string; size?: number | null; mimeType?: string };

/** A queued mail (quotation, RFQ or follow-up) with its users, account and files. */
export type QueueItem = {
  _id: string;
  status: "QUEUED" | "PROCESSING" | "SUCCESS" | "FAILED" | "IGNORED";
  sendType?: string;
  sentAt?: number | null;
  approvedAt?: number | null;
  queuedAt?: number | null;
  queuedBy?: QueueUser;
  approvedBy?: QueueUser;
  currentAttempt?: number;
  messageId?: string | null;
  emailAccountId?: { emailAddress?: string } | null;
  subject?: string;
  to?: string[];
  cc?: string[];
  lastError?: string | null;
  pdfFileId?: QueueFile | null;
  attachments?: QueueFile[];
};
