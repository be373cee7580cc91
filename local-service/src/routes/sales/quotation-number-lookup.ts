import { ApiError } from "../../http/api-error.ts";
import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { enquiryKind, orderKind } from "../../sales/enquiry-store.ts";
import { formattedQuotationNo, issuedQuotationNo, lastOfferDate } from "./enquiry-view-shape.ts";

export interface QuotationCandidate {
  type: "order" | "enquiry";
  id: string;
  quotationNoString: string;
  customerName: string;
  enquiryNo: string;
  sentAt: number | null;
}

/** Longest input read: more than any quotation number in any format. */
const maxInputLength = 100;

/**
 * A quotation number reduced to what identifies it: upper case, only letters and digits
 * (no dashes, blanks or slashes), and no revision suffix ("R01", "R1", "RA" or a bare letter).
 */
export function quotationKey(text: string): string {
  return text
    .toUpperCase()
    .replace(/[^0-9A-Z]/g, "")
    .replace(/(R\d+|R?[A-Z]+)$/, "");
}

const withoutLeadingZeros = (digits: string) => digits.replace(/^0+(?=\d)/, "");

/** The ways a record's quotation number may be typed: as issued, without the base's padding, or the base alone. */
function formsOf(store: RecordStore, record: StoredRecord): Set<string> {
  const written = issuedQuotationNo(store, record) ?? "";
  const unpadded = formattedQuotationNo(store, record, { numberPadding: 0 }) ?? "";
  const base = (record.quotationNo as { base: number }).base;
  return new Set([quotationKey(written), quotationKey(unpadded), String(base)]);
}

function candidateOf(store: RecordStore, type: QuotationCandidate["type"], record: StoredRecord): QuotationCandidate {
  const customer = store.get("Customer", String(record.idOfCustomer));
  return {
    type,
    id: record._id,
    quotationNoString: issuedQuotationNo(store, record) ?? "",
    customerName: customer?.firmId === record.firmId && typeof customer.customerName === "string" ? customer.customerName : "",
    enquiryNo: typeof record.enquiryNo === "string" ? record.enquiryNo : "",
    sentAt: lastOfferDate(record) ?? null,
  };
}

const hasQuotationNo = (record: StoredRecord) =>
  isLive(record) &&
  record.quotationNo !== null &&
  typeof record.quotationNo === "object" &&
  typeof (record.quotationNo as { base?: unknown }).base === "number";

/**
 * The orders and enquiries whose quotation number the input names, in any form: with or
 * without dashes, blanks, the base's padding or the revision suffix. 404 when none does.
 */
export function findByQuotationNumber(store: RecordStore, firmId: string, rawInput: string) {
  const key = quotationKey(rawInput.slice(0, maxInputLength));
  const wanted = new Set([key, withoutLeadingZeros(key)]);
  const candidates: QuotationCandidate[] = [];
  if (key !== "") {
    for (const [type, kind] of [
      ["order", orderKind],
      ["enquiry", enquiryKind],
    ] as const) {
      for (const record of store.list(kind, firmId, hasQuotationNo)) {
        if ([...formsOf(store, record)].some((form) => wanted.has(form))) candidates.push(candidateOf(store, type, record));
      }
    }
  }
  if (candidates.length === 0) throw new ApiError(404, "NOT_FOUND", "No quotation matches that number.");
  return { unambiguous: candidates.length === 1, candidates };
}
