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

/** The longest text a field takes: names, short values (numbers, codes), descriptions, terms and rich text. */
export const textLimits = { name: 200, short: 100, long: 50_000 } as const;

export const atMost = (max: number) => ({ error: `Must be at most ${max} characters` });

/** Text of at most `max` characters. */
export const textUpTo = (max: number) => z.string().max(max, atMost(max));
/** A name or title. */
export const nameText = () => textUpTo(textLimits.name);
/** A short value: a phone number, a tax number, a postal code. */
export const shortText = () => textUpTo(textLimits.short);
/** A description, terms or rich text. */
export const longText = () => textUpTo(textLimits.long);

/** Blank-trimmed text that must not be empty; a name by default. */
export function requiredText(message?: string, max: number = textLimits.name) {
  return z
    .string()
    .trim()
    .min(1, message === undefined ? undefined : { error: message })
    .max(max, atMost(max));
}

export const percentage = z.number().min(0).max(100);

/** The longest address mail systems carry. */
export const maxEmailLength = 254;
export const email = (message?: string) => z.email(message === undefined ? undefined : { error: message }).max(maxEmailLength, atMost(maxEmailLength));
export const emailOrEmpty = z.union([z.literal(""), email()]);
/** A mail address as stored lists and profiles carry it: held only to the length mail systems carry. */
export const mailAddressText = () => textUpTo(maxEmailLength);

export const idList = z.array(objectId);

/** Identifier list that is stored as empty when absent. */
export const idListDefaultEmpty = z.array(objectId).default(() => []);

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
  plotNo: nameText().optional(),
  street: nameText().optional(),
  city: nameText().optional(),
  state: nameText().optional(),
  country: nameText().optional(),
  postalCode: shortText().optional(),
});
export type PartyAddress = z.infer<typeof partyAddress>;
