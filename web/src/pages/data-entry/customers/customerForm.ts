import { z } from "zod";
import { addressForm, BLANK_TERMS, termsConversionError, type AddressForm } from "@/features/parties";
import { partyAddress, requiredText } from "@vornhal/model/common";
import { customerSchema } from "@vornhal/model/records/masterRecords";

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

const requiredTerms = (message: string) => z.string().min(1, { error: message });

/**
 * The customer the service stores, with the dialog's required checks. Terms count
 * as given while they hold anything, a single space included.
 */
const customerFormSchema = customerSchema.extend({
  customerName: requiredText("Customer name is required"),
  gstNumber: requiredText("GST number is required"),
  defaultQuotationTerms: requiredTerms("Default quotation terms are required"),
  defaultInvoiceTerms: requiredTerms("Default invoice terms are required"),
});

/** When editing, state and postal code are required too. */
const editedCustomerFormSchema = customerFormSchema.extend({
  address: partyAddress.extend({
    state: requiredText("Selection of State is required"),
    postalCode: requiredText("Postal code is required"),
  }),
});

/** The form's errors, one per field, as the customer schema finds them. */
export function validateCustomer(form: CustomerForm, mode: CustomerFormMode): CustomerErrors {
  const parsed = (mode === "edit" ? editedCustomerFormSchema : customerFormSchema).safeParse(form);
  const errors: CustomerErrors = {};
  // A terms text that does not convert would be stored blank: refuse the save instead.
  const termsError = termsConversionError(form.defaultQuotationTerms);
  if (termsError) errors.defaultQuotationTerms = termsError;
  if (parsed.success) return errors;
  for (const issue of parsed.error.issues) {
    const field = String(issue.path.at(-1)) as keyof CustomerErrors;
    if (field in TAB_OF_FIELD && !errors[field]) errors[field] = issue.message;
  }
  return errors;
}
