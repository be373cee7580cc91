import { time } from "@vornhal/model/common";
import { enquiryProductLine } from "@vornhal/model/records/lines";
import { z } from "zod";
import { figureProblem } from "@/shared/forms";
import type { EnquiryFormLine, EnquiryFormValues } from "./enquiryFormValues";

const missing = (value: unknown): boolean => typeof value !== "string" || value.trim() === "";

type CheckedValues = EnquiryFormValues;

/** A line's figures the service holds to the model's bounds, with the names the form shows them by. */
const lineFigures: ReadonlyArray<[keyof EnquiryFormLine & keyof typeof enquiryProductLine.shape, string]> = [
  ["quantity", "Quantity"],
  ["pricePerUnit", "Unit price"],
  ["discountInPercentage", "Discount"],
  ["taxRateInPercentage", "Tax"],
  ["hsnCode", "HSN code"],
];

export type FormIssue = { path: (string | number)[]; message: string };

/** What keeps the enquiry from being saved, in the order the user reads the form, with the field each names. */
export function enquiryFormIssues(values: CheckedValues): FormIssue[] {
  const issues: FormIssue[] = [];
  const check = (isMissing: boolean, path: FormIssue["path"], message: string) => isMissing && issues.push({ path, message });
  check(missing(values.idOfCustomer), ["idOfCustomer"], "Customer is required.");
  check(missing(values.idOfContactPerson), ["idOfContactPerson"], "Contact Person is required.");
  check(typeof values.dateOfEnquiry !== "number" || !Number.isFinite(values.dateOfEnquiry), ["dateOfEnquiry"], "Date of Enquiry is required.");
  const dateProblem = figureProblem(time, values.dateOfEnquiry, "Date of Enquiry");
  check(dateProblem !== null, ["dateOfEnquiry"], `${dateProblem}.`);
  check(missing(values.modeOfEnquiry), ["modeOfEnquiry"], "Mode of Enquiry is required.");
  values.products.forEach((line, index) => {
    const at = `Product ${index + 1}`;
    check(missing(line.productCategory), ["products", index, "productCategory"], `${at}: Category is required.`);
    check(missing(line.idOfProductCode), ["products", index, "idOfProductCode"], `${at}: Code is required.`);
    check(missing(line.unit), ["products", index, "unit"], `${at}: Unit is required.`);
    check(!(Number(line.quantity) > 0), ["products", index, "quantity"], `${at}: Quantity must be > 0.`);
    for (const [field, label] of lineFigures) {
      const problem = figureProblem(enquiryProductLine.shape[field], line[field], label);
      check(problem !== null, ["products", index, field], `${at}: ${problem}.`);
    }
  });
  return issues;
}

export const enquiryFormMessages = (values: CheckedValues): string[] => enquiryFormIssues(values).map((issue) => issue.message);

/**
 * The form's schema for the zod resolver: the shapes stay loose (a half-filled line is a
 * normal state of the form) and the rules above are its issues, each on its field.
 */
export const enquiryFormSchema = z
  .object({
    idOfCustomer: z.string(),
    idOfContactPerson: z.string(),
    idOfEnquiryFolder: z.string().optional(),
    dateOfEnquiry: z.number().optional(),
    enquiryNo: z.string(),
    modeOfEnquiry: z.string(),
    currentStatus: z.string(),
    attachments: z.array(z.string()),
    products: z.array(
      z.object({
        productCategory: z.string(),
        idOfProductCode: z.string(),
        unit: z.string(),
        description: z.string(),
        make: z.array(z.string()),
        quantity: z.number(),
        pricePerUnit: z.number(),
        hsnCode: z.number(),
        discountInPercentage: z.number(),
        taxRateInPercentage: z.number(),
      }),
    ),
  })
  .superRefine((values, context) => {
    for (const issue of enquiryFormIssues(values)) context.addIssue({ code: "custom", ...issue });
  });
