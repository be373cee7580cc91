import type { EnquiryRead } from "@vornhal/model";
import {
  adjustColumnsToLines,
  automaticQuotationSubject,
  columnsFromDraft,
  columnsFromUserDefaults,
  contactPersonFullName,
  defaultQuotationColumns,
  fillPlaceholders,
  hasDiscountedLine,
  joinHeadNames,
  quotationDateText,
  quotationProductHeads,
  type QuotationColumns,
} from "@vornhal/model/records";
import { termsAsHtml } from "@/features/parties";

const draftOf = (enquiry: EnquiryRead) => enquiry.quotationDraft ?? undefined;

/** The draft's terms when it holds any (even empty), else the customer's default terms; plain text becomes paragraphs. */
export function initialTerms(enquiry: EnquiryRead): string {
  const draftTerms = draftOf(enquiry)?.terms;
  const stored = typeof draftTerms === "string" ? draftTerms : (enquiry.customerDetails?.defaultQuotationTerms ?? "");
  return termsAsHtml(stored);
}

/** The draft's subject when it has one, trimmed. */
export const draftSubjectOf = (enquiry: EnquiryRead): string | undefined => draftOf(enquiry)?.subject?.trim() || undefined;

/** The draft's terms as the dialog holds them, when the draft has terms. */
export function draftTermsOf(enquiry: EnquiryRead): string | undefined {
  const terms = draftOf(enquiry)?.terms;
  return typeof terms === "string" ? termsAsHtml(terms) : undefined;
}

export const automaticSubjectOf = (enquiry: EnquiryRead): string => automaticQuotationSubject(enquiry.products);

export const initialPdfSubject = (enquiry: EnquiryRead): string => draftSubjectOf(enquiry) ?? automaticSubjectOf(enquiry);

/** Whether the enquiry's draft holds a column choice of its own. */
export const hasDraftColumns = (enquiry: EnquiryRead): boolean => {
  const stored = draftOf(enquiry)?.columnConfig;
  return stored !== null && typeof stored === "object";
};

/** The draft's columns, else the defaults fitted to the enquiry. */
export function initialColumns(enquiry: EnquiryRead): QuotationColumns {
  if (hasDraftColumns(enquiry)) return columnsFromDraft(draftOf(enquiry)?.columnConfig);
  return adjustColumnsToLines(defaultQuotationColumns, hasDiscountedLine(enquiry.products));
}

/** The user's saved defaults fitted to the enquiry. */
export const columnsFromSavedDefaults = (enquiry: EnquiryRead, stored: Record<string, unknown>): QuotationColumns =>
  adjustColumnsToLines(columnsFromUserDefaults(stored), hasDiscountedLine(enquiry.products));

/** The firm's fixed mail subject with this enquiry's values; the quotation number is not known yet. */
export function fixedMailSubject(template: string, enquiry: EnquiryRead, today = new Date()): string {
  return fillPlaceholders(template, {
    products: joinHeadNames(quotationProductHeads(enquiry.products)),
    customerName: enquiry.nameOfCustomer ?? "",
    enquiryNo: enquiry.enquiryNo ?? "",
    offerDate: quotationDateText(enquiry.offerDate ?? today),
    contactPerson: contactPersonFullName(enquiry.cpDetails),
    offerNo: "",
    followUpList: "",
  });
}
