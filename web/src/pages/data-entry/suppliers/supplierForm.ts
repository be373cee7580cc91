import { addressForm, BLANK_TERMS, termsConversionError, type AddressForm } from "@/features/parties";
import { editedSupplierSchema, supplierSchema } from "@vornhal/model/records/masterRecords";

export type SupplierFormMode = "add" | "edit";

export type SupplierForm = {
  name: string;
  address: AddressForm;
  gstNumber: string;
  defaultPOTerms: string;
  makes: string[];
  productCategory: string[];
};

export type SupplierPayload = SupplierForm;
export type SupplierErrors = Partial<Record<"name" | "gstNumber" | "defaultPOTerms", string>>;

const text = (value: unknown) => (typeof value === "string" ? value : "");
const ids = (value: unknown) => (Array.isArray(value) ? value.filter((id): id is string => typeof id === "string") : []);

export const emptySupplierForm = (): SupplierForm => ({
  name: "",
  address: addressForm(),
  gstNumber: "",
  defaultPOTerms: BLANK_TERMS,
  makes: [],
  productCategory: [],
});

/** A stored supplier put into the form: missing texts empty, country "India", makes and categories as ids. */
export function supplierFormFrom(record: Record<string, unknown>): SupplierForm {
  return {
    name: text(record.name),
    address: addressForm(record.address),
    gstNumber: text(record.gstNumber),
    defaultPOTerms: text(record.defaultPOTerms) || BLANK_TERMS,
    makes: ids(record.makes),
    productCategory: ids(record.productCategory),
  };
}

/** The form's errors, one per field, as the supplier schema finds them; the GST number is required only for a new supplier. */
export function validateSupplier(form: SupplierForm, mode: SupplierFormMode): SupplierErrors {
  const parsed = (mode === "add" ? supplierSchema : editedSupplierSchema).safeParse(form);
  const errors: SupplierErrors = {};
  // A terms text that does not convert would be stored blank: refuse the save instead.
  const termsError = termsConversionError(form.defaultPOTerms);
  if (termsError) errors.defaultPOTerms = termsError;
  if (parsed.success) return errors;
  for (const issue of parsed.error.issues) {
    const field = String(issue.path[0]);
    if ((field === "name" || field === "gstNumber") && !errors[field]) errors[field] = issue.message;
  }
  return errors;
}

/**
 * The record type of a removed member that the service still finds in use:
 * a make when the supplier had it among its makes, else a product head.
 */
export const removedMemberType = (id: string, before: Pick<SupplierForm, "makes">) => (before.makes.includes(id) ? "Make" : "ProductHead");
