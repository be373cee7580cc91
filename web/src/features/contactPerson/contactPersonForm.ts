import type { ContactPersonField, ContactPersonMode, ContactPersonRules } from "./contactPersonKinds";

export type ContactPersonForm = Record<ContactPersonField, string>;
/** Messages by the field they concern; the owner's id counts as a field. */
export type ContactPersonErrors = Partial<Record<string, string>>;

const ALL_FIELDS: readonly ContactPersonField[] = [
  "salutation",
  "firstName",
  "lastName",
  "name",
  "email",
  "phoneNumber",
  "post",
  "secondaryEmail",
  "secondaryPhoneNumber",
];

/** The form from a stored person (or empty): every field a text, a missing one empty. */
export function contactPersonFormFrom(record?: Record<string, unknown>): ContactPersonForm {
  const form = {} as ContactPersonForm;
  for (const field of ALL_FIELDS) {
    const value = record?.[field];
    form[field] = typeof value === "string" ? value : typeof value === "number" ? String(value) : "";
  }
  return form;
}

/** The person as sent: names and mail addresses trimmed, and a new person's blank fields of the kind's list as a single space. */
export function contactPersonBody(rules: ContactPersonRules, mode: ContactPersonMode, form: ContactPersonForm): Partial<ContactPersonForm> {
  const body: Partial<ContactPersonForm> = {};
  for (const field of rules.fields) body[field] = form[field];
  for (const { key } of rules.names) body[key] = form[key].trim();
  body.email = form.email.trim();
  body.secondaryEmail = form.secondaryEmail.trim();
  if (mode === "add") for (const field of rules.blankAsSpaceOnAdd) body[field] = form[field].trim() || " ";
  return body;
}

/** The first message the kind's schema gives for each field of what would be sent. */
export function validateContactPerson(rules: ContactPersonRules, mode: ContactPersonMode, body: Record<string, unknown>): ContactPersonErrors {
  const parsed = rules.schemas[mode].safeParse(body);
  const errors: ContactPersonErrors = {};
  if (parsed.success) return errors;
  for (const issue of parsed.error.issues) {
    const field = String(issue.path[0]);
    errors[field] ??= issue.message;
  }
  return errors;
}

export const hasContactPersonChanges = (rules: ContactPersonRules, form: ContactPersonForm, original: ContactPersonForm) =>
  rules.fields.some((field) => form[field] !== original[field]);
