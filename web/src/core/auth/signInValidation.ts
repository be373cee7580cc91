import type { SignInFields } from "./signInRequest";

export type SignInErrors = Partial<Record<keyof SignInFields, string>>;

/** Every blank field (after trimming) gets its message. */
export function validateSignIn(fields: SignInFields): SignInErrors {
  const errors: SignInErrors = {};
  if (!fields.companyUsername.trim()) errors.companyUsername = "Company ID is required";
  if (!fields.username.trim()) errors.username = "Username is required";
  if (!fields.password.trim()) errors.password = "Password is required";
  return errors;
}
