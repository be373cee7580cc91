import type { EnquirySnapshot } from "@vornhal/model/requests";
import { diffRevision, type FieldRow, type RevisionDiff, type RevisionFields } from "@/shared/editHistory/recordDiff";
import { COMPARED_LINE_FIELDS } from "@/shared/editHistory/snapshotLine";

export type EnquirySnapshotProduct = NonNullable<EnquirySnapshot["products"]>[number];

/** The enquiry as it stood before or after an edit, as its edit log reads. */
export type { EnquirySnapshot };

export const ENQUIRY_DETAIL_ROWS: FieldRow<EnquirySnapshot>[] = [
  { label: "Customer", valueOf: (e) => e.nameOfCustomer },
  { label: "Contact Person", valueOf: (e) => e.nameOfContactPerson },
  { label: "Enquiry No.", valueOf: (e) => e.enquiryNo },
  { label: "Date of Enquiry", valueOf: (e) => e.dateOfEnquiry },
  { label: "Status", valueOf: (e) => e.currentStatus },
  { label: "Mode of Enquiry", valueOf: (e) => e.modeOfEnquiry },
  { label: "Folder", valueOf: (e) => e.nameOfEnquiryFolder },
  { label: "Universal Note", valueOf: (e) => e.universalNote },
  { label: "Quotation Terms Draft", valueOf: (e) => e.quotationTermsDraft },
];

/** The detail rows that hold dates. */
export const ENQUIRY_DATE_ROWS: ReadonlySet<string> = new Set(["Date of Enquiry"]);

/** The enquiry's compared fields; the contact rows show a new person's details, not an edit of the old one's. */
const ENQUIRY_FIELDS: RevisionFields<EnquirySnapshot, EnquirySnapshotProduct> = {
  rows: ENQUIRY_DETAIL_ROWS,
  contact: {
    label: "Contact Person",
    counted: true,
    rows: [
      { label: "Email", valueOf: (e) => e.cpDetails?.email },
      { label: "Phone", valueOf: (e) => e.cpDetails?.phoneNumber },
      { label: "Role / Post", valueOf: (e) => e.cpDetails?.post },
    ],
  },
  linesOf: (e) => e.products,
  codeOf: (line) => line.idOfProductCode,
  lineFields: COMPARED_LINE_FIELDS,
};

export type EnquiryRevisionDiff = RevisionDiff<EnquirySnapshotProduct>;

/** The comparison of one edit: detail rows (with the contact rows when the person changed), product lines and the count. */
export const diffEnquiryRevision = (before: EnquirySnapshot | undefined, after: EnquirySnapshot | undefined): EnquiryRevisionDiff =>
  diffRevision(before, after, ENQUIRY_FIELDS);
