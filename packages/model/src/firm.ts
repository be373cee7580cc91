import { z } from "zod";
import { dateValue, mailAddressText, nameText, shortText, time } from "./common";

/** The firm's own address (another shape than a customer's or supplier's). */
export const firmAddress = z.object({
  house: nameText(),
  street: nameText(),
  city: nameText(),
  state: nameText(),
  country: nameText(),
  pincode: shortText(),
});
export type FirmAddress = z.infer<typeof firmAddress>;

/** The firm's address as the service sends it; read without limits. */
export const firmAddressRead = z.object({
  house: z.string(),
  street: z.string(),
  city: z.string(),
  state: z.string(),
  country: z.string(),
  pincode: z.string(),
});

export const aiTokenQuotaPeriods = ["hourly", "daily", "monthly", "yearly", "total"] as const;

/** A tenant of the service. */
export const firmSchema = z.object({
  /** The firm's sign-in name. */
  username: nameText(),
  name: nameText().default(""),
  email: mailAddressText().default(""),
  logo: z.string().nullable().optional(),
  address: firmAddress.optional(),
  isDeleted: z.boolean().default(false),
  suspended: z.boolean().default(false),
  suspendedAt: dateValue.nullable().optional(),
  storageQuotaBytes: z.number().nullable().optional(),
  storageUsedDocumentsBytes: z.number().optional(),
  storageUsedDocumentsByCategory: z.record(z.string(), z.number()).optional(),
  storageUsedTextCacheBytes: z.number().optional(),
  storageUsedTextCacheAt: time.optional(),
  storageUsedTextByCollection: z.record(z.string(), z.number()).optional(),
  aiFeaturesEnabled: z.boolean().default(false),
  aiTokenQuota: z.number().nullable().optional(),
  aiTokenQuotaPeriod: z.enum(aiTokenQuotaPeriods).optional(),
  aiTokensUsed: z.number().optional(),
  aiQuotaWindowStart: time.nullable().optional(),
  createdAt: dateValue,
  updatedAt: dateValue,
});
export type Firm = z.infer<typeof firmSchema>;

export const requestLogEntrySchema = z.object({
  time: dateValue,
  firmId: z.string(),
  userId: z.string(),
  route: z.string(),
  status: z.number(),
  durationMs: z.number(),
  inBytes: z.number(),
  outBytes: z.number(),
});
export type RequestLogEntry = z.infer<typeof requestLogEntrySchema>;
