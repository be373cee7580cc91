import { formatDateLong } from "@/shared/format";

/** A past order a line's rate came from, as the analytics and the rate prediction report it. */
export type OrderReference = {
  poNumber?: string | null;
  poDate?: number | string | null;
  poDocumentIds?: string[] | null;
};

export const hasPoDetails = (reference: OrderReference | null | undefined): boolean => Boolean(reference && (reference.poNumber || reference.poDate));

/** The paragraph a line's description gains when it cites the customer's purchase order. */
export const poReferenceParagraph = (reference: OrderReference): string =>
  `Your ref PO ${reference.poNumber || "—"} dated ${formatDateLong(reference.poDate)} attached`;

/** `current` with the new identifiers added once each, in order. */
export const mergedIds = (current: readonly string[], added: readonly string[]): string[] => [...new Set([...current, ...added])];

export const filesAttachedText = (count: number) => `${count} PO ${count === 1 ? "file" : "files"} attached to this enquiry.`;
