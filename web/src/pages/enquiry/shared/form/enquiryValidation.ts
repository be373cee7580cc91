import { time } from "@vornhal/model/common";
import { productLineName, productLineProblems, productLineProblemText } from "@vornhal/model/records/productLineRules";
import { z } from "zod";
import { figureProblem } from "@/shared/forms";
import type { EnquiryFormValues } from "./enquiryFormValues";

const missing = (value: unknown): boolean => typeof value !== "string" || value.trim() === "";

type CheckedValues = EnquiryFormValues;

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
    for (const problem of productLineProblems(line, { kind: "enquiry", category: true, make: false })) {
      issues.push({ path: ["products", index, problem.field], message: `${productLineName(index)}: ${productLineProblemText(problem)}` });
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
