import { z } from "zod";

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

const requiredText = (message: string) => z.string({ error: message }).trim().min(1, { error: message });

// ---- sign-in -------------------------------------------------------------

const credentialsShape = {
  firmUsername: requiredText("Company ID is required"),
  username: requiredText("Username is required"),
  // Passwords are never trimmed: blanks are part of the secret.
  password: z
    .string({ error: "Password is required" })
    .refine((value) => value.trim().length > 0, { error: "Password is required" }),
};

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

const companyAndUserMessage = "Company ID and username are required";
const codeMessage = `Enter the ${recoveryCodeLength}-digit code`;
const recoveryCode = z
  .string({ error: codeMessage })
  .regex(new RegExp(`^\\d{${recoveryCodeLength}}$`), { error: codeMessage });

/** Body of "/api/auth/forgot-password/request". */
export const passwordCodeRequestSchema = z.object({
  companyUsername: requiredText(companyAndUserMessage),
  username: requiredText(companyAndUserMessage),
});
export type PasswordCodeRequest = z.infer<typeof passwordCodeRequestSchema>;

/** Reply of "/api/auth/forgot-password/request": the masked address sits at the top level. */
export const passwordCodeReplySchema = z.object({
  success: z.boolean(),
  message: z.string().default(""),
  maskedEmail: z.string().default(""),
});
export type PasswordCodeReply = z.infer<typeof passwordCodeReplySchema>;

/** Body of "/api/auth/forgot-password/verify-otp". */
export const passwordCodeVerifyRequestSchema = z.object({
  companyUsername: requiredText(companyAndUserMessage),
  username: requiredText(companyAndUserMessage),
  otp: recoveryCode,
});
export type PasswordCodeVerifyRequest = z.infer<typeof passwordCodeVerifyRequestSchema>;

export const recoveryPasswordMessage = "Password must be 8–16 characters";

/** Body of "/api/auth/forgot-password/reset" (these exact lower-case keys). */
export const passwordResetRequestSchema = z.object({
  otp: recoveryCode,
  newpassword: z
    .string({ error: recoveryPasswordMessage })
    .min(8, { error: recoveryPasswordMessage })
    .max(16, { error: recoveryPasswordMessage }),
  companyusername: requiredText(companyAndUserMessage),
  username: requiredText(companyAndUserMessage),
});
export type PasswordResetRequest = z.infer<typeof passwordResetRequestSchema>;

/** Body of "/api/auth/forgot-username/request". */
export const usernameRecoveryRequestSchema = z.object({
  email: requiredText("Email is required"),
});
export type UsernameRecoveryRequest = z.infer<typeof usernameRecoveryRequestSchema>;

// ---- first-login onboarding ---------------------------------------------

const allAddressFieldsMessage = "All address fields are required";
const addressField = requiredText(allAddressFieldsMessage);

/** Body of "/api/v1/firms/setup" (the firm's first administrator). */
export const firmSetupRequestSchema = z.object({
  name: requiredText("Company name and email are required"),
  email: requiredText("Company name and email are required"),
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
export const usernameRuleMessage = "Username must be 3–32 chars: letters, digits, dot, dash, underscore";
export const aadharRuleMessage = "Aadhar number is required and must be exactly 12 digits";
export const panPattern = /^[A-Z]{5}[0-9]{4}[A-Z]$/;
export const panRuleMessage = "PAN number is required (e.g., ABCDE1234F)";

/** Body of "/api/v1/users/setup-profile" (everyone but the firm's first administrator). */
export const profileSetupRequestSchema = z.object({
  email: requiredText("Email is required"),
  address: z
    .array(z.string(), { error: "Address is required" })
    .transform((lines) => lines.map((line) => line.trim()).filter((line) => line.length > 0))
    .refine((lines) => lines.length > 0, { error: "Address is required" }),
  username: z
    .string()
    .transform((value) => value.trim().toLowerCase())
    .refine((value) => usernamePattern.test(value), { error: usernameRuleMessage })
    .optional(),
  aadharNumber: z
    .number({ error: aadharRuleMessage })
    .int({ error: aadharRuleMessage })
    .min(100_000_000_000, { error: aadharRuleMessage })
    .max(999_999_999_999, { error: aadharRuleMessage }),
  panNumber: z
    .string({ error: panRuleMessage })
    .transform((value) => value.trim().toUpperCase())
    .refine((value) => panPattern.test(value), { error: panRuleMessage }),
});
export type ProfileSetupRequest = z.infer<typeof profileSetupRequestSchema>;

/** Identity documents accepted by "/api/v1/users/aadhar-upload" and "/api/v1/users/pan-upload". */
export const identityDocumentTypes = ["image/jpeg", "image/png", "image/webp", "application/pdf"] as const;

/** Body of "/api/v1/users/change-password" (the temporary password is replaced). */
export const passwordChangeRequestSchema = z
  .object({
    // Key order is the order in which the onboarding card checks the fields.
    newPassword: z
      .string({ error: "Password must be at least 8 characters" })
      .min(8, { error: "Password must be at least 8 characters" }),
    confirmPassword: z.string({ error: "Passwords do not match" }),
    currentPassword: z
      .string({ error: "Enter your current temporary password" })
      .min(1, { error: "Enter your current temporary password" }),
  })
  .refine((body) => body.newPassword === body.confirmPassword, {
    error: "Passwords do not match",
    path: ["confirmPassword"],
  });
export type PasswordChangeRequest = z.infer<typeof passwordChangeRequestSchema>;
