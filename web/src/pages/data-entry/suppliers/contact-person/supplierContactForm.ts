import { isEmailAddress } from "@/features/parties";

export const SUPPLIER_CONTACT_FIELDS = ["salutation", "name", "email", "phoneNumber", "post", "secondaryEmail", "secondaryPhoneNumber"] as const;
export type SupplierContactField = (typeof SUPPLIER_CONTACT_FIELDS)[number];
export type SupplierContactForm = Record<SupplierContactField, string>;
export type SupplierContactErrors = Partial<Record<"name" | "email" | "secondaryEmail" | "supplier", string>>;
export type SupplierContactMode = "add" | "edit";

/** The form from a stored record (or empty): every field a text. */
export function supplierContactFormFrom(record?: Record<string, unknown>): SupplierContactForm {
  const form = {} as SupplierContactForm;
  for (const field of SUPPLIER_CONTACT_FIELDS) {
    const value = record?.[field];
    form[field] = typeof value === "string" ? value : "";
  }
  return form;
}

/** Add needs a name, a mail address and the supplier; edit needs a name and a mail address ("Email is required" when blank). */
export function validateSupplierContact(form: SupplierContactForm, mode: SupplierContactMode, supplier: string): SupplierContactErrors {
  const errors: SupplierContactErrors = {};
  if (!form.name.trim()) errors.name = "Name is required";
  const email = form.email.trim();
  if (mode === "edit" && !email) errors.email = "Email is required";
  else if (!isEmailAddress(email)) errors.email = "Invalid email address";
  if (form.secondaryEmail.trim() && !isEmailAddress(form.secondaryEmail.trim())) errors.secondaryEmail = "Invalid email address";
  if (mode === "add" && !supplier) errors.supplier = "Supplier is required";
  return errors;
}

export const hasSupplierContactChanges = (form: SupplierContactForm, original: SupplierContactForm) =>
  SUPPLIER_CONTACT_FIELDS.some((field) => form[field] !== original[field]);

/** The request body: name and mail addresses trimmed. */
export const supplierContactPayload = (form: SupplierContactForm): SupplierContactForm => ({
  ...form,
  name: form.name.trim(),
  email: form.email.trim(),
  secondaryEmail: form.secondaryEmail.trim(),
});
