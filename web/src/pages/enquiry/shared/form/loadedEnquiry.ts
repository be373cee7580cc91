import { newEnquiryLine, numberOr0, type EnquiryFormLine, type EnquiryFormValues } from "./enquiryFormValues";

type StoredRecord = Record<string, unknown>;

const text = (value: unknown): string => (typeof value === "string" ? value : "");
const idOf = (value: unknown): string =>
  typeof value === "string" ? value : value && typeof value === "object" ? text((value as StoredRecord)._id) : "";

/** A stored line as a form line, with its `_id` kept beside it. */
export function storedLineToForm(stored: StoredRecord): { line: EnquiryFormLine; storedId?: string } {
  const line: EnquiryFormLine = {
    productCategory: text(stored.idOfProductHead),
    idOfProductCode: text(stored.idOfProductCode),
    unit: text(stored.unit),
    description: text(stored.description),
    make: Array.isArray(stored.make) ? stored.make.map(idOf).filter(Boolean) : [],
    quantity: numberOr0(stored.quantity),
    pricePerUnit: numberOr0(stored.pricePerUnit),
    hsnCode: numberOr0(stored.hsnCode),
    discountInPercentage: numberOr0(stored.discountInPercentage),
    taxRateInPercentage: numberOr0(stored.taxRateInPercentage),
  };
  const storedId = text(stored._id);
  return storedId ? { line, storedId } : { line };
}

export type LoadKind = "edit" | "copy" | "draft";

export type LoadedEnquiry = {
  values: EnquiryFormValues;
  storedIds: (string | undefined)[];
  /** Edit only: carried unchanged into the update. */
  createdBy?: string;
  currentVersion?: number;
};

/** A stored enquiry, order or draft as the values of the form, by what the page does with it. */
export function loadedEnquiry(record: StoredRecord, kind: LoadKind, now = Date.now()): LoadedEnquiry {
  const storedLines = Array.isArray(record.products) ? (record.products as StoredRecord[]) : [];
  const lines = storedLines.map((stored) => storedLineToForm(stored && typeof stored === "object" ? stored : {}));
  if (lines.length === 0 && kind === "draft") lines.push({ line: newEnquiryLine() });
  const storedDate = typeof record.dateOfEnquiry === "number" ? record.dateOfEnquiry : undefined;
  const values: EnquiryFormValues = {
    idOfCustomer: text(record.idOfCustomer),
    idOfContactPerson: text(record.idOfContactPerson),
    idOfEnquiryFolder: text(record.idOfEnquiryFolder),
    enquiryNo: text(record.enquiryNo),
    modeOfEnquiry: text(record.modeOfEnquiry) || (kind === "draft" ? "" : "Other"),
    dateOfEnquiry: kind === "copy" ? now : (storedDate ?? now),
    currentStatus: kind === "edit" ? text(record.currentStatus) || "pending" : "pending",
    attachments: kind === "copy" ? [] : Array.isArray(record.attachments) ? record.attachments.map(idOf).filter(Boolean) : [],
    products: lines.map(({ line }) => line),
  };
  const loaded: LoadedEnquiry = { values, storedIds: lines.map(({ storedId }) => storedId) };
  if (kind === "edit") {
    loaded.createdBy = text(record.createdBy);
    loaded.currentVersion = typeof record.currentVersion === "number" ? record.currentVersion : 1;
  }
  return loaded;
}
