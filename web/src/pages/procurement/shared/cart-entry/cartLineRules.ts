import { quantityValue } from "@vornhal/model/common";
import type { CartAddLineRequest } from "@vornhal/model/records/sourcingCart";
import { figureProblem } from "@/shared/forms";
import type { RecipientMap } from "@/features/sourcing";

/** The line being put into the cart, as the form holds it. */
export type CartLineValues = {
  productHeadId: string;
  productCodeId: string;
  /** Null while the field is empty. */
  quantity: number | null;
  makes: string[];
  /** Display only: the code's (or the order line's) HSN. */
  hsnCode: number | null;
};

export const emptyCartLine = (): CartLineValues => ({ productHeadId: "", productCodeId: "", quantity: 1, makes: [], hsnCode: null });

/** Where a walked line came from; nothing for a free line. */
export type LineOrigin = { sourceEnquiryId?: string; sourceProductIndex?: number; sourceEnquiryProductOid?: string | null };

/** The first thing that stops the line, in the order the form checks them; null when it can go. */
export function cartLineProblem(line: CartLineValues): string | null {
  if (!line.productHeadId) return "Pick a product head";
  if (!line.productCodeId) return "Pick a product code";
  if (line.quantity === null || !(line.quantity > 0)) return "Quantity must be > 0";
  return figureProblem(quantityValue, line.quantity, "Quantity");
}

/** Whether a description says nothing once its line breaks and paragraph tags are gone. */
export const isBlankDescription = (html: string): boolean =>
  html
    .replace(/<br\s*\/?>/gi, "")
    .replace(/<\/?p(\s[^>]*)?>/gi, "")
    .trim() === "";

/** A code's default description replaces an empty description and goes before one already written. */
export const withDefaultDescription = (defaultHtml: string, currentHtml: string): string =>
  isBlankDescription(currentHtml) ? defaultHtml : `${defaultHtml}${currentHtml}`;

/** Quantities take at most four decimals. */
export const isQuantityText = (text: string): boolean => /^\d*(\.\d{0,4})?$/.test(text);

/** "Added · 1 recipient", "Added · 3 recipients". */
export const addedText = (count: number) => `Added · ${count} recipient${count > 1 ? "s" : ""}`;

/** The body of `cart/add-line`. */
export function addLineBody(line: CartLineValues, description: string, origin: LineOrigin, recipients: RecipientMap): CartAddLineRequest {
  return {
    idOfProductCode: line.productCodeId,
    productHeadId: line.productHeadId,
    makes: line.makes,
    quantity: line.quantity ?? 0,
    ...(line.hsnCode === null ? {} : { hsnCode: line.hsnCode }),
    description,
    ...(origin.sourceEnquiryId ? { sourceEnquiryId: origin.sourceEnquiryId } : {}),
    ...(origin.sourceProductIndex === undefined ? {} : { sourceProductIndex: origin.sourceProductIndex }),
    ...(origin.sourceEnquiryProductOid === undefined ? {} : { sourceEnquiryProductOid: origin.sourceEnquiryProductOid }),
    suppliers: Object.values(recipients).map((recipient) => ({
      supplierId: recipient.supplierId,
      supplierContactPersonId: recipient.contactPersonId,
    })),
  } as CartAddLineRequest;
}
