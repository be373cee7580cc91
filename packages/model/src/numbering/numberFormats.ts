import { z } from "zod";
import { datePatterns } from "./datePrefix";
import { maxNumberPadding, minNumberPadding, revisionStyles } from "./numberParts";

/** Dash, slash, space or nothing between the parts of a number. */
export const numberJoiners = ["-", "/", " ", ""] as const;
export type NumberJoiner = (typeof numberJoiners)[number];

export const maxTextSuffixLength = 12;
export const maxStaticPrefixLength = 30;
export const maxCounterValue = 999_999_999;

/** A text suffix as stored: no whitespace at all, at most 12 characters. */
export function cleanTextSuffix(text: string): string {
  return Array.from(text.replace(/\s+/g, "")).slice(0, maxTextSuffixLength).join("");
}

const prefix = z.enum(datePatterns, { error: "Choose a prefix from the list" });
const numberPadding = z
  .number({ error: "Number padding must be a whole number" })
  .int({ error: "Number padding must be a whole number" })
  .min(minNumberPadding, { error: `Number padding must be between ${minNumberPadding} and ${maxNumberPadding}` })
  .max(maxNumberPadding, { error: `Number padding must be between ${minNumberPadding} and ${maxNumberPadding}` });
const suffix = z.enum(revisionStyles, { error: "Choose a revision suffix from the list" });
const joiner = z.enum(numberJoiners, { error: "Choose a joiner from the list" });

/** Format of quotation numbers (and, with the revision forced off, of sample deliveries and delivery notes). */
export const documentNumberFormatSchema = z.object({
  prefix,
  numberPadding,
  suffix,
  joiner,
  textSuffix: z.string({ error: "Text suffix must be text" }).default("").transform(cleanTextSuffix),
});
export type DocumentNumberFormat = z.output<typeof documentNumberFormatSchema>;

/** Sample deliveries and delivery notes carry no revision: whatever suffix comes in is stored as "none". */
export const deliveryNumberFormatSchema = documentNumberFormatSchema.extend({
  suffix: z.unknown().transform((): "none" => "none"),
});
export type DeliveryNumberFormat = z.output<typeof deliveryNumberFormatSchema>;

export const rfqNumberFormatSchema = z.object({ prefix, numberPadding, joiner });
export type RfqNumberFormat = z.output<typeof rfqNumberFormatSchema>;

export const poPrefixModes = ["dynamic", "static"] as const;
export type PoPrefixMode = (typeof poPrefixModes)[number];

export const poNumberFormatSchema = z.object({
  prefixMode: z.enum(poPrefixModes, { error: "Prefix mode must be dynamic or static" }),
  prefix,
  prefixText: z
    .string({ error: "Prefix text must be text" })
    .max(maxStaticPrefixLength, { error: `Prefix text can be at most ${maxStaticPrefixLength} characters` })
    .default(""),
  numberPadding,
  suffix,
  joiner,
});
export type PoNumberFormat = z.output<typeof poNumberFormatSchema>;

export const defaultDocumentNumberFormat: DocumentNumberFormat = { prefix: "YYYY", numberPadding: 5, suffix: "RXX", joiner: "-", textSuffix: "" };
export const defaultDeliveryNumberFormat: DeliveryNumberFormat = { ...defaultDocumentNumberFormat, suffix: "none" };
export const defaultRfqNumberFormat: RfqNumberFormat = { prefix: "YYYY", numberPadding: 5, joiner: "-" };
export const defaultPoNumberFormat: PoNumberFormat = {
  prefixMode: "dynamic",
  prefix: "YYYY",
  prefixText: "",
  numberPadding: 4,
  suffix: "none",
  joiner: "-",
};

/** The value a counter reset accepts. */
export const counterValueSchema = z
  .number({ error: "Counter must be a whole number" })
  .int({ error: "Counter must be a whole number" })
  .min(0, { error: `Counter must be between 0 and ${maxCounterValue}` })
  .max(maxCounterValue, { error: `Counter must be between 0 and ${maxCounterValue}` });

export const numberModes = ["auto", "manual"] as const;
export type NumberMode = (typeof numberModes)[number];

/** "manual" is manual; anything else reads as "auto". */
export const readNumberMode = (value: unknown): NumberMode => (value === "manual" ? "manual" : "auto");

/**
 * A stored (or received) format read field by field: a field that is missing or that the
 * schema refuses takes its default, so an old or damaged record still gives a whole format.
 */
export function readNumberFormat<T extends object>(schema: z.ZodObject, defaults: T, stored: unknown): T {
  const source = typeof stored === "object" && stored !== null ? (stored as Record<string, unknown>) : {};
  const format = { ...defaults } as Record<string, unknown>;
  for (const key of Object.keys(defaults)) {
    const field = schema.shape[key];
    if (!field || !(key in source)) continue;
    const parsed = field.safeParse(source[key]);
    if (parsed.success) format[key] = parsed.data;
  }
  return format as T;
}
