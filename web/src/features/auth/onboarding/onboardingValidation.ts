import { authMessages, panPattern, usernamePattern } from "@vornhal/model/auth";
import type { FirmDetailsForm, PasswordForm, PersonalDetailsForm } from "./onboardingForms";

/** The first failing check's message, or null. */
export function firmDetailsError(form: FirmDetailsForm): string | null {
  if (!form.name.trim() || !form.email.trim()) return authMessages.companyNameAndEmailRequired;
  if (!form.house || !form.street || !form.city || !form.state || !form.pincode) return authMessages.allAddressFieldsRequired;
  return null;
}

export function personalDetailsError(form: PersonalDetailsForm): string | null {
  if (!form.email.trim()) return authMessages.emailRequired;
  if (!form.addressLines.some((line) => line.trim() !== "")) return authMessages.addressRequired;
  const username = form.username.trim().toLowerCase();
  if (username && !usernamePattern.test(username)) return authMessages.usernameRule;
  if (form.aadharNumber.replace(/\D/g, "").length !== 12) return authMessages.aadharRule;
  if (!panPattern.test(form.panNumber.trim().toUpperCase())) return authMessages.panRule;
  // The documents travel in requests of their own, so these two checks are the client's alone.
  if (!form.aadharDocument) return "Aadhar document (image or PDF) is required";
  if (!form.panDocument) return "PAN document (image or PDF) is required";
  return null;
}

export function passwordStepError(form: PasswordForm): string | null {
  if (form.newPassword.length < 8) return authMessages.newPasswordTooShort;
  if (form.newPassword !== form.confirmPassword) return authMessages.passwordsDoNotMatch;
  if (!form.currentPassword) return authMessages.temporaryPasswordRequired;
  return null;
}
