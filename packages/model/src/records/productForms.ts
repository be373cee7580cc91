import { z } from "zod";
import { longText, nameText, requiredText } from "../common";
import { objectId } from "../objectId";
import { isGstSlab } from "./gstSlabs";
import { productCodeSchema, productHeadSchema } from "./masterRecords";

const taxSlab = z.number().refine(isGstSlab, {
  error: "Tax rate must be one of 0, 5, 12, 18 or 28",
});
const hsnCode = z.number({ error: "HSN code is required" }).int("HSN code must be a whole number").min(0, "HSN code is required");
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
  defaultTaxRate: taxSlab,
});
export type ProductHeadForm = z.input<typeof productHeadForm>;

/** What the product-code form sends on add and update. */
export const productCodeForm = productCodeSchema.omit({ attachments: true }).extend({
  name: requiredText("Name is required"),
  allowedUnit: units,
  defaultDescription: longText().default(""),
  hsnCode,
  defaultTaxRate: taxSlab,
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
