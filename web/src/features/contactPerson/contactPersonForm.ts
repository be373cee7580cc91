export const SALUTATIONS = [
  { label: "None", value: "" },
  { label: "Mr.", value: "Mr." },
  { label: "Mrs.", value: "Mrs." },
  { label: "Ms.", value: "Ms." },
  { label: "Dr.", value: "Dr." },
] as const;

export const CONTACT_PERSON_FIELDS = [
  "salutation",
  "firstName",
  "lastName",
  "email",
  "phoneNumber",
  "post",
  "secondaryEmail",
  "secondaryPhoneNumber",
] as const;

export type ContactPersonField = (typeof CONTACT_PERSON_FIELDS)[number];
export type ContactPersonForm = Record<ContactPersonField, string>;
export type ContactPersonErrors = Partial<Record<"firstName" | "lastName" | "email", string>>;

const EMAIL_FORM = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** The form's starting values; a missing field starts empty. */
export function formFrom(defaultData: Partial<Record<ContactPersonField, unknown>> | undefined): ContactPersonForm {
  const form = {} as ContactPersonForm;
  for (const field of CONTACT_PERSON_FIELDS) {
    const value = defaultData?.[field];
    form[field] = typeof value === "string" ? value : value === undefined || value === null ? "" : String(value);
  }
  return form;
}

export function validateContactPerson(form: ContactPersonForm): ContactPersonErrors {
  const errors: ContactPersonErrors = {};
  if (!form.firstName.trim()) errors.firstName = "First name is required";
  if (!form.lastName.trim()) errors.lastName = "Last name is required";
  if (!form.email.trim()) errors.email = "Email is required";
  else if (!EMAIL_FORM.test(form.email)) errors.email = "Invalid email address";
  return errors;
}

export const hasChanges = (form: ContactPersonForm, original: ContactPersonForm) =>
  CONTACT_PERSON_FIELDS.some((field) => form[field] !== original[field]);
