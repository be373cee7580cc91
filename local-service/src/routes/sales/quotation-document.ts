import { contactPersonFullName } from "@vornhal/model/records/quotationText";
import type { QuotationColumns } from "@vornhal/model/records/quotationColumns";
import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { firmKind } from "../../users/user-records.ts";
import { htmlToPlainText } from "../../documents/html-to-plain-text.ts";
import { grandTotalOf, pricedRow, type QuotationRow } from "../../documents/priced-rows.ts";
import type { QuotationDocument } from "../../documents/quotation-pdf.ts";
import { partyCompanions, populatedLine } from "./enquiry-view-shape.ts";

type Fields = Record<string, unknown>;
const text = (value: unknown) => (typeof value === "string" ? value.trim() : "");
const joined = (parts: unknown[]) => parts.map(text).filter(Boolean).join(", ");

function rowOf(store: RecordStore, firmId: string, line: Fields, index: number, columns: QuotationColumns): QuotationRow {
  const shown = populatedLine(store, firmId, line);
  return pricedRow(line, index, columns, {
    product: text(shown.nameOfProductCode) || text(shown.externalDisplayHeadOfProductHead) || text(shown.nameOfProductHead),
    unit: text(shown.shortformOfUnit) || text(shown.nameOfUnit),
  });
}

/** The firm's name and one-line address, as the documents it sends print them. */
export function firmLetterhead(store: RecordStore, firmId: string): { firmName: string; firmAddress: string } {
  const firm = store.get(firmKind, firmId);
  const address = (firm?.address ?? {}) as Fields;
  return { firmName: text(firm?.name), firmAddress: joined([address.house, address.street, address.city, address.state, address.pincode]) };
}

/** The quotation of an enquiry with the subject, terms and columns the sender chose. */
export function quotationDocumentOf(
  store: RecordStore,
  enquiry: StoredRecord,
  choice: { subject: string; terms: string; columns: QuotationColumns; numberText: string; date: Date },
): QuotationDocument {
  const parties = partyCompanions(store, enquiry);
  const customer = (parties.customerDetails ?? {}) as Fields;
  const customerAddress = (customer.address ?? {}) as Fields;
  const lines = Array.isArray(enquiry.products) ? (enquiry.products as Fields[]) : [];
  const rows = lines.map((line, index) => rowOf(store, enquiry.firmId, line, index, choice.columns));
  return {
    ...firmLetterhead(store, enquiry.firmId),
    customerName: text(parties.nameOfCustomer),
    customerAddress: joined([
      customerAddress.plotNo,
      customerAddress.street,
      customerAddress.city,
      customerAddress.state,
      customerAddress.postalCode,
    ]),
    contactPerson: contactPersonFullName(parties.cpDetails as Fields | undefined),
    enquiryNo: text(enquiry.enquiryNo),
    numberText: choice.numberText,
    date: choice.date,
    subject: choice.subject,
    columns: choice.columns,
    rows,
    grandTotal: grandTotalOf(rows, choice.columns),
    terms: htmlToPlainText(choice.terms),
  };
}
