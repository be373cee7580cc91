import { z } from "zod";
import { atMost, nameText, textLimits } from "./common";

/**
 * Request and reply shapes of sign-in, account recovery and first-login onboarding.
 * The web client and the service validate with the same schemas, so a message here
 * is the text a user sees whichever side refuses the input.
 */

/** Length of the mailed password-recovery code. */
export const recoveryCodeLength = 8;

/** Error codes the service answers recovery requests with. */
export const recoveryErrorCodes = {
  locked: "OTP_LOCKED",
  expired: "OTP_EXPIRED",
  invalid: "OTP_INVALID",
} as const;

/**
 * Texts a user sees when a request is refused, whichever side refuses it. The client
 * shows the ones its own checks need from here, so both say the same.
 */
export const authMessages = {
  companyIdRequired: "Company ID is required",
  usernameRequired: "Username is required",
  passwordRequired: "Password is required",
  companyAndUserRequired: "Company ID and username are required",
  recoveryCode: `Enter the ${recoveryCodeLength}-digit code`,
  recoveryPassword: "Password must be 8–16 characters",
  emailRequired: "Email is required",
  companyNameAndEmailRequired: "Company name and email are required",
  allAddressFieldsRequired: "All address fields are required",
  addressRequired: "Address is required",
  usernameRule: "Username must be 3–32 chars: letters, digits, dot, dash, underscore",
  aadharRule: "Aadhar number is required and must be exactly 12 digits",
  panRule: "PAN number is required (e.g., ABCDE1234F)",
  newPasswordTooShort: "Password must be at least 8 characters",
  passwordsDoNotMatch: "Passwords do not match",
  temporaryPasswordRequired: "Enter your current temporary password",
} as const;

const requiredText = (message: string) =>
  z.string({ error: message }).trim().min(1, { error: message }).max(textLimits.name, atMost(textLimits.name));

/** Long enough for any passphrase; it also bounds what a sign-in hashes. */
export const maxPasswordLength = 256;

// ---- sign-in -------------------------------------------------------------

const credentialsShape = {
  firmUsername: requiredText(authMessages.companyIdRequired),
  username: requiredText(authMessages.usernameRequired),
  // Passwords are never trimmed: blanks are part of the secret.
  password: z
    .string({ error: authMessages.passwordRequired })
    .max(maxPasswordLength, atMost(maxPasswordLength))
    .refine((value) => value.trim().length > 0, { error: authMessages.passwordRequired }),
};

/** The three credentials both sign-in requests carry; every one must be non-blank. */
export const signInCredentialsSchema = z.object(credentialsShape);
export type SignInCredentials = z.infer<typeof signInCredentialsSchema>;

/** Body of "/api/auth/login" (browser sign-in). */
export const browserLoginRequestSchema = z.object({
  ...credentialsShape,
  deviceClass: z.enum(["pc", "mobile"]).default("pc"),
});
export type BrowserLoginRequest = z.infer<typeof browserLoginRequestSchema>;

/** What the desktop host tells the service about the machine signing in; every value may be empty. */
export const clientIdentitySchema = z.object({
  hostname: z.string().max(256).default(""),
  username: z.string().max(256).default(""),
  appVersion: z.string().max(64).default(""),
});
export type ClientIdentity = z.infer<typeof clientIdentitySchema>;

/** Body of "/api/auth/app-login" (desktop sign-in). */
export const desktopLoginRequestSchema = z.object({
  ...credentialsShape,
  clientIdentity: clientIdentitySchema.default({ hostname: "", username: "", appVersion: "" }),
});
export type DesktopLoginRequest = z.infer<typeof desktopLoginRequestSchema>;

// ---- password and username recovery -------------------------------------

const companyAndUserMessage = authMessages.companyAndUserRequired;

/** The mailed code: exactly `recoveryCodeLength` digits. */
export const recoveryCodeSchema = z
  .string({ error: authMessages.recoveryCode })
  .regex(new RegExp(`^\\d{${recoveryCodeLength}}$`), { error: authMessages.recoveryCode });

/** Body of "/api/auth/forgot-password/request". */
export const passwordCodeRequestSchema = z.object({
  companyUsername: requiredText(companyAndUserMessage),
  username: requiredText(companyAndUserMessage),
});
export type PasswordCodeRequest = z.infer<typeof passwordCodeRequestSchema>;

/** Body of "/api/auth/forgot-password/verify-otp". */
export const passwordCodeVerifyRequestSchema = z.object({
  companyUsername: requiredText(companyAndUserMessage),
  username: requiredText(companyAndUserMessage),
  otp: recoveryCodeSchema,
});
export type PasswordCodeVerifyRequest = z.infer<typeof passwordCodeVerifyRequestSchema>;

/** A new password set through recovery: 8 to 16 characters, not trimmed. */
export const recoveryPasswordSchema = z
  .string({ error: authMessages.recoveryPassword })
  .min(8, { error: authMessages.recoveryPassword })
  .max(16, { error: authMessages.recoveryPassword });

/** Body of "/api/auth/forgot-password/reset" (these exact lower-case keys). */
export const passwordResetRequestSchema = z.object({
  otp: recoveryCodeSchema,
  newpassword: recoveryPasswordSchema,
  companyusername: requiredText(companyAndUserMessage),
  username: requiredText(companyAndUserMessage),
});
export type PasswordResetRequest = z.infer<typeof passwordResetRequestSchema>;

/** Body of "/api/auth/forgot-username/request". */
export const usernameRecoveryRequestSchema = z.object({
  email: requiredText(authMessages.emailRequired),
});
export type UsernameRecoveryRequest = z.infer<typeof usernameRecoveryRequestSchema>;

// ---- first-login onboarding ---------------------------------------------

const allAddressFieldsMessage = authMessages.allAddressFieldsRequired;
const addressField = requiredText(allAddressFieldsMessage);

/** Body of "/api/v1/firms/setup" (the firm's first administrator). */
export const firmSetupRequestSchema = z.object({
  name: requiredText(authMessages.companyNameAndEmailRequired),
  email: requiredText(authMessages.companyNameAndEmailRequired),
  address: z.object(
    {
      house: addressField,
      street: addressField,
      city: addressField,
      state: addressField,
      country: z.literal("India").default("India"),
      pincode: z.string({ error: allAddressFieldsMessage }).regex(/^\d{1,6}$/, { error: allAddressFieldsMessage }),
    },
    { error: allAddressFieldsMessage },
  ),
});
export type FirmSetupRequest = z.infer<typeof firmSetupRequestSchema>;

export const usernamePattern = /^[a-z0-9._-]{3,32}$/;
export const panPattern = /^[A-Z]{5}[0-9]{4}[A-Z]$/;

/** Body of "/api/v1/users/setup-profile" (everyone but the firm's first administrator). */
export const profileSetupRequestSchema = z.object({
  email: requiredText(authMessages.emailRequired),
  address: z
    .array(nameText(), { error: authMessages.addressRequired })
    .max(10, { error: "Use at most 10 address lines" })
    .transform((lines) => lines.map((line) => line.trim()).filter((line) => line.length > 0))
    .refine((lines) => lines.length > 0, { error: authMessages.addressRequired }),
  username: z
    .string()
    .transform((value) => value.trim().toLowerCase())
    .refine((value) => usernamePattern.test(value), { error: authMessages.usernameRule })
    .optional(),
  aadharNumber: z
    .number({ error: authMessages.aadharRule })
    .int({ error: authMessages.aadharRule })
    .min(100_000_000_000, { error: authMessages.aadharRule })
    .max(999_999_999_999, { error: authMessages.aadharRule }),
  panNumber: z
    .string({ error: authMessages.panRule })
    .transform((value) => value.trim().toUpperCase())
    .refine((value) => panPattern.test(value), { error: authMessages.panRule }),
});
export type ProfileSetupRequest = z.infer<typeof profileSetupRequestSchema>;

/** Identity documents accepted by "/api/v1/users/aadhar-upload" and "/api/v1/users/pan-upload". */
export const identityDocumentTypes = ["image/jpeg", "image/png", "image/webp", "application/pdf"] as const;

/** Body of "/api/v1/users/change-password" (the temporary password is replaced). */
export const passwordChangeRequestSchema = z
  .object({
    newPassword: z
      .string({ error: authMessages.newPasswordTooShort })
      .min(8, { error: authMessages.newPasswordTooShort })
      .max(maxPasswordLength, atMost(maxPasswordLength)),
    confirmPassword: z.string({ error: authMessages.passwordsDoNotMatch }).max(maxPasswordLength, atMost(maxPasswordLength)),
    currentPassword: z
      .string({ error: authMessages.temporaryPasswordRequired })
      .min(1, { error: authMessages.temporaryPasswordRequired })
      .max(maxPasswordLength, atMost(maxPasswordLength)),
  })
  .refine((body) => body.newPassword === body.confirmPassword, {
    error: authMessages.passwordsDoNotMatch,
    path: ["confirmPassword"],
  });
export type PasswordChangeRequest = z.infer<typeof passwordChangeRequestSchema>;
