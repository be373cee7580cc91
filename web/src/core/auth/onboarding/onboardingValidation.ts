import type { FirmDetailsForm, PasswordForm, PersonalDetailsForm } from "./onboardingForms";

const USERNAME_PATTERN = /^[a-z0-9._-]{3,32}$/;
const PAN_PATTERN = /^[A-Z]{5}[0-9]{4}[A-Z]$/;

/** The first failing check's message, or null. */
export function firmDetailsError(form: FirmDetailsForm): string | null {
  if (!form.name.trim() || !form.email.trim()) return "Company name and email are required";
  if (!form.house || !form.street || !form.city || !form.state || !form.pincode) return "All address fields are required";
  return null;
}

export function personalDetailsError(form: PersonalDetailsForm): string | null {
  if (!form.email.trim()) return "Email is required";
  if (!form.addressLines.some((line) => line.trim() !== "")) return "Address is required";
  const username = form.username.trim().toLowerCase();
  if (username && !USERNAME_PATTERN.test(username)) {
    return "Username must be 3–32 chars: letters, digits, dot, dash, underscore";
  }
  if (form.aadharNumber.replace(/\D/g, "").length !== 12) return "Aadhar number is required and must be exactly 12 digits";
  if (!PAN_PATTERN.test(form.panNumber.trim().toUpperCase())) return "PAN number is required (e.g., ABCDE1234F)";
  if (!form.aadharDocument) return "Aadhar document (image or PDF) is required";
  if (!form.panDocument) return "PAN document (image or PDF) is required";
  return null;
}

export function passwordStepError(form: PasswordForm): string | null {
  if (form.newPassword.length < 8) return "Password must be at least 8 characters";
  if (form.newPassword !== form.confirmPassword) return "Passwords do not match";
  if (!form.currentPassword) return "Enter your current temporary password";
  return null;
}
