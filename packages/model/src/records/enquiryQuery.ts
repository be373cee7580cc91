import { z } from "zod";
import { recordSortKeys, recordViewFilters, type RecordViewFilters } from "./readRequest";

/** The enquiry bank's filter as it lives in the address: the service's filter plus the list's order. */
export const enquiryQuerySchema = recordViewFilters.extend({
  sortBy: z.enum(recordSortKeys).optional(),
  sort: z.enum(["asc", "desc"]).optional(),
});
export type EnquiryQuery = z.infer<typeof enquiryQuerySchema>;

const isEmpty = (value: unknown) => value === undefined || value === null || value === "" || (Array.isArray(value) && value.length === 0);

/** The filter without undefined values, empty texts and empty lists. */
export function compactEnquiryQuery(query: EnquiryQuery): EnquiryQuery {
  return Object.fromEntries(Object.entries(query).filter(([, value]) => !isEmpty(value))) as EnquiryQuery;
}

/** The service's `filters` of a query: everything but the order, or nothing when nothing is left. */
export function enquiryFiltersOf(query: EnquiryQuery): RecordViewFilters | undefined {
  // eslint-disable-next-line @typescript-eslint/no-unused-vars
  const { sortBy, sort, ...filters } = compactEnquiryQuery(query);
  return Object.keys(filters).length > 0 ? filters : undefined;
}

const isAscii = (text: string) => /^[\x00-\x7f]*$/.test(text);

/**
 * Plain base64 for ASCII text (so links made before keep working); any other text is
 * carried as its UTF-8 bytes, which plain base64 cannot hold directly.
 */
function toBase64(text: string): string {
  if (isAscii(text)) return btoa(text);
  let binary = "";
  for (const byte of new TextEncoder().encode(text)) binary += String.fromCharCode(byte);
  return btoa(binary);
}

function fromBase64(encoded: string): string {
  const binary = atob(encoded);
  const bytes = Uint8Array.from(binary, (char) => char.charCodeAt(0));
  try {
    return new TextDecoder("utf-8", { fatal: true }).decode(bytes);
  } catch {
    // Not UTF-8: a link whose text was encoded one byte per character.
    return binary;
  }
}

/** The filter as the bank's `q` parameter: compact JSON, base64-encoded. */
export function encodeEnquiryQuery(query: EnquiryQuery): string {
  return toBase64(JSON.stringify(compactEnquiryQuery(query)));
}

/** The filter of a `q` parameter; anything that does not decode, parse or validate is the empty filter. */
export function decodeEnquiryQuery(encoded: string | null | undefined): EnquiryQuery {
  if (!encoded) return {};
  try {
    // A "+" read back from an address may have become a blank.
    const parsed = enquiryQuerySchema.safeParse(JSON.parse(fromBase64(encoded.replace(/ /g, "+"))));
    return parsed.success ? compactEnquiryQuery(parsed.data) : {};
  } catch {
    return {};
  }
}

/** The bank's address for a filter; a "+" of the base64 is escaped so the query keeps it. */
export function enquiryBankAddress(query: EnquiryQuery): string {
  const filters = compactEnquiryQuery(query);
  return Object.keys(filters).length > 0 ? `/enquiry?q=${encodeEnquiryQuery(filters).replace(/\+/g, "%2B")}` : "/enquiry";
}
