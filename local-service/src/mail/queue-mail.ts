import { mailQueueSchemas, type MailQueueName } from "@vornhal/model/mail/mailQueues";
import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";

/** What every queued mail says: the account it goes from, its addressees and text, who queued and approved it, and when. */
export interface MailToQueue {
  readonly firmId: string;
  readonly emailAccountId: string;
  readonly to: readonly string[];
  readonly cc: readonly string[];
  readonly bcc: readonly string[];
  readonly subject: string;
  /** HTML. */
  readonly body: string;
  readonly queuedBy: string;
  readonly queuedAt: number;
  readonly approvedBy: string;
  readonly approvedAt: number;
}

/**
 * Writes a mail to one of the firm's mail queues as QUEUED, for the mail worker to take on:
 * `mail` with the fields of that queue (`fields`: the record it belongs to, its files and send
 * type). The record is checked against the queue's schema first; one that fails is a fault of
 * the caller, not of the request, and throws naming the fields.
 */
export function queueMail(ctx: ServiceContext, queue: MailQueueName, mail: MailToQueue, fields: Readonly<Record<string, unknown>>): StoredRecord {
  const record = {
    ...mail,
    to: [...mail.to],
    cc: [...mail.cc],
    bcc: [...mail.bcc],
    status: "QUEUED",
    currentAttempt: 0,
    lastError: null,
    sentAt: null,
    ...fields,
  };
  const checked = mailQueueSchemas[queue].safeParse(record);
  if (!checked.success) {
    const names = [...new Set(checked.error.issues.map((issue) => issue.path.join(".") || "(record)"))];
    throw new Error(`A ${queue} record was built wrong: ${names.join(", ")}`);
  }
  return ctx.store.insert(queue, record);
}
