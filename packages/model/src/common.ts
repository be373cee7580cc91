import { z } from "zod";
import { objectId } from "./objectId";

/** Milliseconds since 1970-01-01 UTC. */
export const time = z.number();

/** A date value; on the wire it travels as ISO date-time text. */
export const dateValue = z.union([
  z.date(),
  z
    .string()
    .refine((text) => !Number.isNaN(Date.parse(text)), { error: "Invalid date" })
    .transform((text) => new Date(text)),
]);

/** A date as read forms carry it: text or a date value. */
export const dateText = z.union([z.string(), z.date()]);

export const salutation = z.enum(["", "Mr.", "Mrs.", "Ms.", "Dr."]).default("");

/** Blank-trimmed text that must not be empty. */
export function requiredText(message?: string) {
  return z.string().trim().min(1, message === undefined ? undefined : { error: message });
}

export const percentage = z.number().min(0).max(100);

export const emailOrEmpty = z.union([z.literal(""), z.email()]);

export const idList = z.array(objectId);

/** Identifier list that is stored as empty when absent. */
export const idListDefaultEmpty = z.array(objectId).default(() => []);

export const stringListDefaultEmpty = z.array(z.string()).default(() => []);

/** A file as read forms list it; stored records hold plain lists of `FileUpload` ids. */
export const attachmentEntry = z.object({
  _id: z.string(),
  filename: z.string(),
  size: z.number().optional(),
  mimeType: z.string().optional(),
  createdAt: dateText.optional(),
  uploadedBy: z.string().optional(),
});
export type AttachmentEntry = z.infer<typeof attachmentEntry>;

/** Address of a customer or supplier. */
export const partyAddress = z.object({
  plotNo: z.string().optional(),
  street: z.string().optional(),
  city: z.string().optional(),
  state: z.string().optional(),
  country: z.string().optional(),
  postalCode: z.string().optional(),
});
export type PartyAddress = z.infer<typeof partyAddress>;
