import { enquiryModes } from "@vornhal/model/records/enquiryRecords";

/** One product line as the form holds it; `productCategory` is the line's product head. */
export type EnquiryFormLine = {
  productCategory: string;
  idOfProductCode: string;
  unit: string;
  description: string;
  make: string[];
  quantity: number;
  pricePerUnit: number;
  hsnCode: number;
  discountInPercentage: number;
  taxRateInPercentage: number;
};

export type EnquiryFormValues = {
  idOfCustomer: string;
  idOfContactPerson: string;
  idOfEnquiryFolder?: string;
  /** Epoch milliseconds; undefined once the user clears the date. */
  dateOfEnquiry?: number;
  enquiryNo: string;
  modeOfEnquiry: string;
  currentStatus: string;
  attachments: string[];
  products: EnquiryFormLine[];
};

export const ENQUIRY_MODES: readonly string[] = enquiryModes;
export const GST_SLABS = [0, 5, 12, 18, 28] as const;

export const newEnquiryLine = (): EnquiryFormLine => ({
  productCategory: "",
  idOfProductCode: "",
  unit: "",
  description: "",
  make: [],
  quantity: 0,
  pricePerUnit: 0,
  hsnCode: 0,
  discountInPercentage: 0,
  taxRateInPercentage: 0,
});

/** A fresh enquiry: dated now, pending, one empty line. */
export const newEnquiryValues = (now = Date.now()): EnquiryFormValues => ({
  idOfCustomer: "",
  idOfContactPerson: "",
  idOfEnquiryFolder: "",
  dateOfEnquiry: now,
  enquiryNo: "",
  modeOfEnquiry: "",
  currentStatus: "pending",
  attachments: [],
  products: [newEnquiryLine()],
});

/** A number read from a stored or typed value; missing or unreadable counts as 0. */
export function numberOr0(value: unknown): number {
  if (value === null || value === undefined || value === "") return 0;
  const n = typeof value === "number" ? value : Number(value);
  return Number.isFinite(n) ? n : 0;
}

export const roundTo2 = (value: number): number => Math.round(value * 100) / 100;
