import { signInCredentialsSchema, type SignInCredentials } from "@vornhal/model/auth";
import { signInCredentials, type SignInFields } from "./signInRequest";

export type SignInErrors = Partial<Record<keyof SignInFields, string>>;

const formFieldOf: Record<keyof SignInCredentials, keyof SignInFields> = {
  firmUsername: "companyUsername",
  username: "username",
  password: "password",
};

/** Every blank field (after trimming) gets its message, by the rule the service applies too. */
export function validateSignIn(fields: SignInFields): SignInErrors {
  const errors: SignInErrors = {};
  const result = signInCredentialsSchema.safeParse(signInCredentials(fields));
  if (result.success) return errors;
  for (const issue of result.error.issues) {
    const field = formFieldOf[issue.path[0] as keyof SignInCredentials];
    if (field && errors[field] === undefined) errors[field] = issue.message;
  }
  return errors;
}
