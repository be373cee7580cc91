import type { EnquiryForm } from "@vornhal/model/records/enquiryRecords";
import { productLineName, productLineProblems, productLineProblemText, type ProductLineKind } from "@vornhal/model/records/productLineRules";
import type { z } from "zod";
import { ApiError } from "../http/api-error.ts";
import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { isLive } from "../routes/deleted-records.ts";
import { makesOfHead } from "../routes/makes-of-head.ts";

const refuse = (message: string): never => {
  throw new ApiError(400, "INVALID_ENQUIRY", message);
};

/** The issue's place in words: "Product 2: unit" for a line field, else the field's own path. */
function placeOf(path: readonly PropertyKey[]): string {
  const lines = path.indexOf("products");
  if (lines >= 0 && typeof path[lines + 1] === "number") {
    const field = path
      .slice(lines + 2)
      .map(String)
      .join(".");
    return `Product ${(path[lines + 1] as number) + 1}${field ? `: ${field}` : ""}`;
  }
  return path.map(String).join(".");
}

/** Checks an enquiry form body; a refusal is 400 naming the line and field of the first issue. */
export function parseEnquiryBody<Schema extends z.ZodType>(schema: Schema, body: unknown): z.output<Schema> {
  const result = schema.safeParse(body);
  if (result.success) return result.data;
  const issues = result.error.issues.map((issue) => ({
    path: issue.path.map(String).join("."),
    message: `${placeOf(issue.path)}: ${issue.message}`,
  }));
  throw new ApiError(400, "INVALID_REQUEST", issues[0]?.message ?? "Invalid request", { issues });
}

/** The firm's live record of that kind, or undefined for a deleted one, another firm's or none. */
export function liveRecordOf(ctx: ServiceContext, kind: string, firmId: string, id: string): StoredRecord | undefined {
  const record = ctx.store.get(kind, id);
  return record && record.firmId === firmId && isLive(record) ? record : undefined;
}

const listOf = (value: unknown) => (Array.isArray(value) ? value.map(String) : []);

/** A make the head allows: one listed on the head, or one that offers a code of the head (as the make picker offers them). */
export function headAllowsMake(ctx: ServiceContext, head: StoredRecord, make: StoredRecord): boolean {
  return listOf(head.allowedMakes).includes(make._id) || makesOfHead(ctx, head.firmId, head._id)(make);
}

/** The parts of a product line that are checked; purchase-order lines carry no `productCategory`. */
export type CheckedProductLine = Pick<
  EnquiryForm["products"][number],
  "quantity" | "pricePerUnit" | "discountInPercentage" | "idOfProductCode" | "unit" | "make"
> & {
  productCategory?: string;
};

/**
 * Checks one product line (n from 0) by the product-line rules the forms use (a category and a
 * make are not required here), then against the firm's records: a code (of the chosen head, when
 * one is named), a unit the code allows and makes its head allows.
 */
export function checkLine(ctx: ServiceContext, firmId: string, line: CheckedProductLine, index: number, kind: ProductLineKind): void {
  const name = productLineName(index);
  const [problem] = productLineProblems(line, { kind, category: false, make: false });
  if (problem) refuse(`${name}: ${productLineProblemText(problem)}`);
  const code = liveRecordOf(ctx, "ProductCode", firmId, line.idOfProductCode);
  if (!code) return refuse(`${name}: Unknown product code.`);
  if (line.productCategory !== undefined && code.head !== line.productCategory) {
    refuse(`${name}: The product code does not belong to the chosen product category.`);
  }
  if (!listOf(code.allowedUnit).includes(line.unit)) refuse(`${name}: The unit is not allowed for product code ${String(code.name)}.`);
  const head = liveRecordOf(ctx, "ProductHead", firmId, String(code.head));
  if (!head) return refuse(`${name}: The product code has no product category.`);
  for (const makeId of line.make) {
    const make = liveRecordOf(ctx, "Make", firmId, makeId);
    if (!make) refuse(`${name}: Unknown make.`);
    else if (!headAllowsMake(ctx, head, make)) refuse(`${name}: Make ${String(make.name)} is not allowed for ${String(head.name)}.`);
  }
}

/**
 * Checks what an enquiry form names against the firm's records: the customer, a contact person
 * of that customer, the folder, and per line a code (of the chosen head), a
 * unit the code allows, makes the head allows and a quantity above 0.
 */
export function checkEnquiryReferences(ctx: ServiceContext, firmId: string, form: EnquiryForm): void {
  if (!liveRecordOf(ctx, "Customer", firmId, form.idOfCustomer)) refuse("Unknown customer.");
  const person = liveRecordOf(ctx, "ContactPerson", firmId, form.idOfContactPerson);
  if (!person || person.company !== form.idOfCustomer) refuse("The contact person does not belong to this customer.");
  if (form.idOfEnquiryFolder !== undefined && !liveRecordOf(ctx, "EnquiryFolder", firmId, form.idOfEnquiryFolder)) {
    refuse("Unknown enquiry folder.");
  }
  form.products.forEach((line, index) => checkLine(ctx, firmId, line, index, "enquiry"));
}
