import { addressForm, BLANK_TERMS, termsConversionError, type AddressForm } from "@/features/parties";

export type CustomerFormMode = "add" | "edit";

export type CustomerForm = {
  customerName: string;
  address: AddressForm;
  gstNumber: string;
  defaultQuotationTerms: string;
  defaultInvoiceTerms: string;
};

export type CustomerPayload = CustomerForm;

export type CustomerErrors = Partial<
  Record<"customerName" | "state" | "postalCode" | "gstNumber" | "defaultQuotationTerms" | "defaultInvoiceTerms", string>
>;

/** Which tab holds each field, so a refused submit can show the first tab with an error. */
export const TAB_OF_FIELD: Record<keyof CustomerErrors, "basic" | "business" | "custom"> = {
  customerName: "basic",
  state: "basic",
  postalCode: "basic",
  gstNumber: "business",
  defaultQuotationTerms: "custom",
  defaultInvoiceTerms: "custom",
};

const text = (value: unknown) => (typeof value === "string" ? value : "");

/** A new customer's form; both terms start as a single space. */
export const emptyCustomerForm = (): CustomerForm => ({
  customerName: "",
  address: addressForm(),
  gstNumber: "",
  defaultQuotationTerms: BLANK_TERMS,
  defaultInvoiceTerms: BLANK_TERMS,
});

/** A stored customer put into the form. */
export function customerFormFrom(record: Record<string, unknown>): CustomerForm {
  return {
    customerName: text(record.customerName),
    address: addressForm(record.address),
    gstNumber: text(record.gstNumber),
    defaultQuotationTerms: text(record.defaultQuotationTerms) || BLANK_TERMS,
    defaultInvoiceTerms: text(record.defaultInvoiceTerms) || BLANK_TERMS,
  };
}

/**
 * The required checks. Terms count as given while they hold anything, a single
 * space included; state and postal code are required only when editing.
 */
export function validateCustomer(form: CustomerForm, mode: CustomerFormMode): CustomerErrors {
  const errors: CustomerErrors = {};
  if (!form.customerName.trim()) errors.customerName = "Customer name is required";
  if (mode === "edit" && !form.address.state.trim()) errors.state = "Selection of State is required";
  if (mode === "edit" && !form.address.postalCode.trim()) errors.postalCode = "Postal code is required";
  if (!form.gstNumber.trim()) errors.gstNumber = "GST number is required";
  if (!form.defaultQuotationTerms) errors.defaultQuotationTerms = "Default quotation terms are required";
  const termsError = termsConversionError(form.defaultQuotationTerms);
  if (termsError) errors.defaultQuotationTerms = termsError;
  if (!form.defaultInvoiceTerms) errors.defaultInvoiceTerms = "Default invoice terms are required";
  return errors;
}
