import { isEmailAddress } from "@/features/parties";
import type { NewContactPerson } from "./contactPersonRequests";

export type NewContactPersonForm = Omit<NewContactPerson, "company">;
export type NewContactPersonErrors = Partial<Record<"firstName" | "lastName" | "email" | "secondaryEmail" | "company", string>>;

export const emptyNewContactPerson = (): NewContactPersonForm => ({
  salutation: "",
  firstName: "",
  lastName: "",
  email: "",
  phoneNumber: "",
  post: "",
  secondaryEmail: "",
  secondaryPhoneNumber: "",
});

export function validateNewContactPerson(form: NewContactPersonForm, company: string): NewContactPersonErrors {
  const errors: NewContactPersonErrors = {};
  if (!form.firstName.trim()) errors.firstName = "First name is required";
  if (!form.lastName.trim()) errors.lastName = "Last name is required";
  if (!company) errors.company = "Company is required";
  if (!isEmailAddress(form.email.trim())) errors.email = "Invalid email address";
  if (form.secondaryEmail.trim() && !isEmailAddress(form.secondaryEmail.trim())) errors.secondaryEmail = "Invalid email address";
  return errors;
}

/** The request body: texts trimmed, phone and post a single space when not given. */
export function newContactPersonPayload(form: NewContactPersonForm, company: string): NewContactPerson {
  return {
    ...form,
    firstName: form.firstName.trim(),
    lastName: form.lastName.trim(),
    email: form.email.trim(),
    secondaryEmail: form.secondaryEmail.trim(),
    phoneNumber: form.phoneNumber || " ",
    post: form.post.trim() || " ",
    company,
  };
}
