import { countChanges, diffFieldRows, diffLines, type FieldRow, type FieldRowDifference, type LineDifference } from "@/shared/editHistory/recordDiff";

export type EnquirySnapshotProduct = {
  idOfProductCode?: string | null;
  nameOfProductCode?: string | null;
  nameOfProductHead?: string | null;
  quantity?: unknown;
  unit?: string | null;
  pricePerUnit?: unknown;
  discountInPercentage?: unknown;
  taxRateInPercentage?: unknown;
  hsnCode?: string | null;
  makeNames?: string[] | null;
  description?: string | null;
};

export type EnquirySnapshot = {
  nameOfCustomer?: string | null;
  nameOfContactPerson?: string | null;
  cpDetails?: { email?: string | null; phoneNumber?: string | null; post?: string | null } | null;
  enquiryNo?: string | null;
  dateOfEnquiry?: string | number | null;
  currentStatus?: string | null;
  modeOfEnquiry?: string | null;
  nameOfEnquiryFolder?: string | null;
  universalNote?: string | null;
  quotationTermsDraft?: string | null;
  products?: EnquirySnapshotProduct[] | null;
};

/** The product fields whose change makes a line "Modified". */
export const COMPARED_PRODUCT_FIELDS = [
  "quantity",
  "pricePerUnit",
  "unit",
  "discountInPercentage",
  "taxRateInPercentage",
  "description",
  "hsnCode",
  "makeNames",
  "nameOfProductCode",
  "nameOfProductHead",
] as const satisfies readonly (keyof EnquirySnapshotProduct)[];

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

/** Shown only when the contact person changed: a new person's details, not an edit of the old one's. */
const CONTACT_ROWS: FieldRow<EnquirySnapshot>[] = [
  { label: "Email", valueOf: (e) => e.cpDetails?.email },
  { label: "Phone", valueOf: (e) => e.cpDetails?.phoneNumber },
  { label: "Role / Post", valueOf: (e) => e.cpDetails?.post },
];

export type EnquiryRevisionDiff = {
  details: FieldRowDifference[];
  products: LineDifference<EnquirySnapshotProduct>[];
  changeCount: number;
};

/** The comparison of one edit: detail rows (with the contact rows when the person changed), product lines and the count. */
export function diffEnquiryRevision(before: EnquirySnapshot | undefined, after: EnquirySnapshot | undefined): EnquiryRevisionDiff {
  const main = diffFieldRows(before, after, ENQUIRY_DETAIL_ROWS);
  const contactChanged = main.find((row) => row.label === "Contact Person")?.changed ?? false;
  const details = contactChanged ? [...main, ...diffFieldRows(before, after, CONTACT_ROWS)] : main;
  const products = diffLines(before?.products, after?.products, (line) => line.idOfProductCode, COMPARED_PRODUCT_FIELDS);
  return { details, products, changeCount: countChanges(details, products) };
}
