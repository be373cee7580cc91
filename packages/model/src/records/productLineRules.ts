import type { z } from "zod";
import { hsnCodeNumber, moneyAmount, percentage, quantityValue } from "../common";
import { gstSlabRate } from "./gstSlabs";

/** A product line as a form or a request holds it: any field may be missing or of the wrong type. */
export type ProductLineInput = {
  readonly productCategory?: unknown;
  readonly idOfProductCode?: unknown;
  readonly unit?: unknown;
  readonly make?: unknown;
  readonly quantity?: unknown;
  readonly pricePerUnit?: unknown;
  readonly discountInPercentage?: unknown;
  readonly taxRateInPercentage?: unknown;
  readonly hsnCode?: unknown;
};

export type ProductLineField = keyof ProductLineInput;

/**
 * Why a line cannot be saved: a field left empty, a quantity not above 0, a negative unit
 * price, or a figure past the model's bounds (`reason` is the bound's own words).
 */
export type ProductLineProblem =
  | { readonly field: "productCategory" | "idOfProductCode" | "unit" | "make"; readonly code: "missing" }
  | { readonly field: "quantity"; readonly code: "notPositive" }
  | { readonly field: "pricePerUnit"; readonly code: "negative" }
  | { readonly field: FigureField; readonly code: "outOfBounds"; readonly reason: string };

type FigureField = "quantity" | "pricePerUnit" | "discountInPercentage" | "taxRateInPercentage" | "hsnCode";

/** Which lines the rules are for: enquiry lines take a GST slab as tax, purchase-order lines any percentage. */
export type ProductLineKind = "enquiry" | "purchaseOrder";

export type ProductLineRuleOptions = {
  readonly kind: ProductLineKind;
  /** The line is picked under a product category (head), which it must then name. */
  readonly category: boolean;
  /** The line must name at least one make. */
  readonly make: boolean;
};

const taxRateOf: Record<ProductLineKind, z.ZodType> = { enquiry: gstSlabRate, purchaseOrder: percentage };

const isBlank = (value: unknown): boolean => typeof value !== "string" || value.trim() === "";

/** The bound a number breaks, in the schema's words; nothing for a bound kept or for no number. */
function boundBroken(schema: z.ZodType, value: unknown): string | null {
  if (typeof value !== "number" || Number.isNaN(value)) return null;
  const result = schema.safeParse(value);
  return result.success ? null : (result.error.issues[0]?.message ?? "Invalid value");
}

/** Every problem of one line, in the order the form shows its fields. */
export function productLineProblems(line: ProductLineInput, { kind, category, make }: ProductLineRuleOptions): ProductLineProblem[] {
  const problems: ProductLineProblem[] = [];
  if (category && isBlank(line.productCategory)) problems.push({ field: "productCategory", code: "missing" });
  if (isBlank(line.idOfProductCode)) problems.push({ field: "idOfProductCode", code: "missing" });
  if (isBlank(line.unit)) problems.push({ field: "unit", code: "missing" });
  if (!(Number(line.quantity) > 0)) problems.push({ field: "quantity", code: "notPositive" });
  const figures: ReadonlyArray<[FigureField, z.ZodType]> = [
    ["quantity", quantityValue],
    ["pricePerUnit", moneyAmount],
    ["discountInPercentage", percentage],
    ["taxRateInPercentage", taxRateOf[kind]],
    ["hsnCode", hsnCodeNumber],
  ];
  for (const [field, schema] of figures) {
    if (field === "pricePerUnit" && typeof line.pricePerUnit === "number" && line.pricePerUnit < 0) problems.push({ field, code: "negative" });
    const reason = boundBroken(schema, line[field]);
    if (reason !== null) problems.push({ field, code: "outOfBounds", reason });
  }
  if (make && (!Array.isArray(line.make) || line.make.filter(Boolean).length === 0)) problems.push({ field: "make", code: "missing" });
  return problems;
}

/** The names the forms give the fields. */
const fieldLabels: Record<ProductLineField, string> = {
  productCategory: "Category",
  idOfProductCode: "Code",
  unit: "Unit",
  make: "Make",
  quantity: "Quantity",
  pricePerUnit: "Unit price",
  discountInPercentage: "Discount",
  taxRateInPercentage: "Tax",
  hsnCode: "HSN code",
};

/** A problem in the forms' words, without the line's name: "Unit is required.", "Quantity must be > 0.". */
export function productLineProblemText(problem: ProductLineProblem): string {
  switch (problem.code) {
    case "missing":
      return `${fieldLabels[problem.field]} is required.`;
    case "notPositive":
      return "Quantity must be > 0.";
    case "negative":
      return "Unit price cannot be negative.";
    case "outOfBounds":
      return `${fieldLabels[problem.field]}: ${problem.reason}.`;
  }
}

/** The name of line `index` (from 0) as messages give it: "Product 1". */
export const productLineName = (index: number): string => `Product ${index + 1}`;
