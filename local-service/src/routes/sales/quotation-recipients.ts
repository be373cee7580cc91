import { ApiError } from "../../http/api-error.ts";
import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { partyCompanions } from "./enquiry-view-shape.ts";
import { readRecipientInfo } from "./quotation-personalisation.ts";

export interface QuotationRecipients {
  readonly to: string[];
  readonly cc: string[];
  readonly bcc: string[];
}

/** The lists with repeats (ignoring case) and addresses already in an earlier list left out. */
export function distinct(lists: ReadonlyArray<readonly string[]>): string[][] {
  const seen = new Set<string>();
  return lists.map((list) =>
    list.filter((address) => {
      const key = address.toLowerCase();
      if (seen.has(key)) return false;
      seen.add(key);
      return true;
    }),
  );
}

/**
 * Who gets the quotation mail: the contact person or the firm's fixed mailbox (in hybrid mode the
 * sender's choice), with the firm's CC and BCC lists and the addresses added for this send.
 */
export function quotationRecipients(
  store: RecordStore,
  enquiry: StoredRecord,
  request: { preferredRecipientType?: "customer" | "fixed"; overrideCc?: string[]; overrideBcc?: string[] },
): QuotationRecipients {
  const info = readRecipientInfo(store, enquiry.firmId);
  const toFixed = info.mode === "fixed" || (info.mode === "hybrid" && request.preferredRecipientType === "fixed");
  const person = partyCompanions(store, enquiry).cpDetails as { email?: unknown } | undefined;
  const address = toFixed ? info.fixedEmail : typeof person?.email === "string" ? person.email.trim() : "";
  if (!address) {
    throw new ApiError(
      409,
      "NO_RECIPIENT",
      toFixed ? "No fixed mailbox is configured for quotations." : "The enquiry's contact person has no email address.",
    );
  }
  const [to, cc, bcc] = distinct([[address], [...info.ccList, ...(request.overrideCc ?? [])], [...info.bccList, ...(request.overrideBcc ?? [])]]);
  return { to: to!, cc: cc!, bcc: bcc! };
}
