import { z } from "zod";
import { objectId } from "./objectId";

/**
 * The bounds every figure a record stores is held to, so that what a document adds up, prints and
 * sorts by is always a real number. No real document comes near them.
 *
 * - Times lie from 1 Jan 1900 to 31 Dec 9999 (UTC): every such day has a four-digit year that the
 *   firm's date formats and PDFs print. A JavaScript date ends near ±8.64e15 ms, and the last
 *   years before it print as six-digit years ("20 Apr 271822"); beyond it nothing prints at all.
 * - A quantity is at most 10^9 units either way (a hundred crore units on one line).
 * - An amount of money (a price, rate, charge or commission, in rupees) is at most 10^12 either
 *   way (one lakh crore rupees). A line's quantity × price then stays below 10^21 and the sums of
 *   any number of lines far below the largest double, so no total becomes Infinity.
 * - An HSN code is a whole number of at most eight digits, the longest the tariff has.
 * - A count of days (a delivery or validity period) is a whole number up to 36,500 (a century).
 */
export const figureBounds = {
  earliestTime: Date.UTC(1900, 0, 1),
  latestTime: Date.UTC(9999, 11, 31, 23, 59, 59, 999),
  maxQuantity: 1_000_000_000,
  maxAmount: 1_000_000_000_000,
  maxHsnCode: 99_999_999,
  maxDays: 36_500,
} as const;

const outOfTime = { error: "Must be a date from 1 Jan 1900 to 31 Dec 9999" };
const isWithinTime = (ms: number) => ms >= figureBounds.earliestTime && ms <= figureBounds.latestTime;

/** A number held to `limit` either way. */
const boundedNumber = (limit: number) =>
  z
    .number()
    .min(-limit, { error: `Must be at least ${-limit}` })
    .max(limit, { error: `Must be at most ${limit}` });

/** A whole number from 0 to `max` (the bound is checked first: a huge number is not "safe" as a whole number). */
const wholeNumberUpTo = (max: number) =>
  z
    .number()
    .min(0, { error: "Must be at least 0" })
    .max(max, { error: `Must be at most ${max}` })
    .int({ error: "Must be a whole number" });

/** Milliseconds since 1970-01-01 UTC, within `figureBounds`. */
export const time = z.number().min(figureBounds.earliestTime, outOfTime).max(figureBounds.latestTime, outOfTime);

/** A quantity of goods, within `figureBounds`; fields add their own sign rule. */
export const quantityValue = boundedNumber(figureBounds.maxQuantity);

/** An amount in rupees, within `figureBounds`; fields add their own sign rule. */
export const moneyAmount = boundedNumber(figureBounds.maxAmount);

/** An HSN code: a whole number of at most eight digits. */
export const hsnCodeNumber = wholeNumberUpTo(figureBounds.maxHsnCode);

/** A number of days, such as a delivery or validity period. */
export const dayCount = wholeNumberUpTo(figureBounds.maxDays);

/** A date value, within `figureBounds`; on the wire it travels as ISO date-time text. */
export const dateValue = z.union([
  z.date().refine((date) => isWithinTime(date.getTime()), outOfTime),
  z
    .string()
    .refine((text) => !Number.isNaN(Date.parse(text)), { error: "Invalid date" })
    .refine((text) => isWithinTime(Date.parse(text)), outOfTime)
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

const outOfPercent = { error: "Must be between 0 and 100" };
export const percentage = z.number().min(0, outOfPercent).max(100, outOfPercent);

/** The longest address mail systems carry. */
export const maxEmailLength = 254;
export const email = (message?: string) =>
  z.email(message === undefined ? undefined : { error: message }).max(maxEmailLength, atMost(maxEmailLength));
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
