import { z } from "zod";
import { figureBounds, longText, nameText, requiredText } from "../common";
import { objectId } from "../objectId";
import { gstSlabRate } from "./gstSlabs";
import { productCodeSchema, productHeadSchema } from "./masterRecords";

const hsnCode = z
  .number({ error: "HSN code is required" })
  .int("HSN code must be a whole number")
  .min(0, "HSN code is required")
  .max(figureBounds.maxHsnCode, `HSN code must be at most ${figureBounds.maxHsnCode}`);
const units = z.array(objectId).min(1, "At least one unit is required");

/**
 * What the product-head form sends on add and update (attachments have their own requests).
 * The service checks the same rules.
 */
export const productHeadForm = productHeadSchema.omit({ attachments: true }).extend({
  name: requiredText("Name is required"),
  externalDisplayHead: nameText().trim().default(""),
  allowedUnit: units,
  allowedMakes: z.array(objectId).default(() => []),
  defaultDescription: longText().default(""),
  defaultHSNcode: hsnCode,
  defaultTaxRate: gstSlabRate,
});
export type ProductHeadForm = z.input<typeof productHeadForm>;

/** What the product-code form sends on add and update. */
export const productCodeForm = productCodeSchema.omit({ attachments: true }).extend({
  name: requiredText("Name is required"),
  allowedUnit: units,
  defaultDescription: longText().default(""),
  hsnCode,
  defaultTaxRate: gstSlabRate,
});
export type ProductCodeForm = z.input<typeof productCodeForm>;

/** The checks a move of a code to another head failed, as refusals carry them. */
export type ReparentChecks = {
  allowedUnit?: boolean;
  /** Ids of the makes the code is used with that the new head does not allow. */
  allowedMakes?: string[];
  hsn?: boolean;
  tax?: boolean;
};
