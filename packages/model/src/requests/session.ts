import { z } from "zod";
import {
  browserLoginRequestSchema,
  desktopLoginRequestSchema,
  firmSetupRequestSchema,
  passwordChangeRequestSchema,
  passwordCodeRequestSchema,
  passwordCodeVerifyRequestSchema,
  passwordResetRequestSchema,
  profileSetupRequestSchema,
  usernameRecoveryRequestSchema,
} from "../auth";
import { sessionFirmSchema, sessionUserSchema } from "../socket";
import { defineRequest } from "./serviceRequest";

/** Who signed in; the session itself travels in the cookie the reply sets. */
const signedIn = z.object({ firmUsername: z.string(), username: z.string() });

export const browserSignInRequest = defineRequest("/api/auth/login", { body: browserLoginRequestSchema, reply: signedIn });
export const desktopSignInRequest = defineRequest("/api/auth/app-login", { body: desktopLoginRequestSchema, reply: signedIn });
export const signOutRequest = defineRequest("/api/v1/auth/logout", { body: z.object({}), reply: z.null() });

/** Never says whether the account exists, so the masked address is always empty. */
export const passwordCodeRequest = defineRequest("/api/auth/forgot-password/request", {
  body: passwordCodeRequestSchema,
  reply: z.null(),
  extras: z.object({ maskedEmail: z.string() }),
});
export const passwordCodeVerifyRequest = defineRequest("/api/auth/forgot-password/verify-otp", {
  body: passwordCodeVerifyRequestSchema,
  reply: z.null(),
});
export const passwordResetRequest = defineRequest("/api/auth/forgot-password/reset", { body: passwordResetRequestSchema, reply: z.null() });
export const usernameReminderRequest = defineRequest("/api/auth/forgot-username/request", {
  body: usernameRecoveryRequestSchema,
  reply: z.null(),
});

// ---- first login ----------------------------------------------------------

export const firmSetupRequest = defineRequest("/api/v1/firms/setup", { body: firmSetupRequestSchema, reply: sessionFirmSchema.nullable() });

/** One identity document, sent as the form's `file`. */
const storedDocument = z.object({ _id: z.string(), filename: z.string(), size: z.number(), mimeType: z.string() });
export const aadharUploadRequest = defineRequest("/api/v1/users/aadhar-upload", { body: z.object({}), sends: "form", reply: storedDocument });
export const panUploadRequest = defineRequest("/api/v1/users/pan-upload", { body: z.object({}), sends: "form", reply: storedDocument });

export const profileSetupRequest = defineRequest("/api/v1/users/setup-profile", {
  body: profileSetupRequestSchema,
  reply: sessionUserSchema.nullable(),
});
export const temporaryPasswordChangeRequest = defineRequest("/api/v1/users/change-password", {
  body: passwordChangeRequestSchema,
  reply: z.null(),
});
