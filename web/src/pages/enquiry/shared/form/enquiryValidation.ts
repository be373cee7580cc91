import { z } from "zod";
import type { EnquiryFormValues } from "./enquiryFormValues";

const missing = (value: unknown): boolean => typeof value !== "string" || value.trim() === "";

type CheckedValues = Omit<EnquiryFormValues, "dateOfEnquiry"> & { dateOfEnquiry?: number };

/** What keeps the enquiry from being saved, in the order the user reads the form. */
export function enquiryFormMessages(values: CheckedValues): string[] {
  const messages: string[] = [];
  if (missing(values.idOfCustomer)) messages.push("Customer is required.");
  if (missing(values.idOfContactPerson)) messages.push("Contact Person is required.");
  if (typeof values.dateOfEnquiry !== "number" || !Number.isFinite(values.dateOfEnquiry)) messages.push("Date of Enquiry is required.");
  if (missing(values.modeOfEnquiry)) messages.push("Mode of Enquiry is required.");
  values.products.forEach((line, index) => {
    const at = `Product ${index + 1}`;
    if (missing(line.productCategory)) messages.push(`${at}: Category is required.`);
    if (missing(line.idOfProductCode)) messages.push(`${at}: Code is required.`);
    if (missing(line.unit)) messages.push(`${at}: Unit is required.`);
    if (!(Number(line.quantity) > 0)) messages.push(`${at}: Quantity must be > 0.`);
  });
  return messages;
}

/**
 * The form's schema for the zod resolver: the shapes stay loose (a half-filled line is a
 * normal state of the form) and the rules above are its issues, one per message.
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
    for (const message of enquiryFormMessages(values)) context.addIssue({ code: "custom", message });
  });
