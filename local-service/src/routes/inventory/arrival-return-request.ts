import { z } from "zod";
import { moneyAmount, quantityValue } from "@vornhal/model/common";
import { ApiError } from "../../http/api-error.ts";
import type { MultipartBody } from "../../http/multipart-form.ts";
import { parseBody } from "../../http/validate.ts";

const id = (what: string) => z.string({ error: `${what} is required` }).min(1, `${what} is required`);

const returnLine = z.object({
  productCodeId: id("productCodeId"),
  quantity: z
    .number({ error: "quantity must be a number" })
    .int("quantity must be a whole number")
    .min(1, "quantity must be at least 1")
    .pipe(quantityValue),
  pricePerUnit: moneyAmount.min(0).default(0),
  unit: z.string().nullish(),
  taxRateInPercentage: z.number().finite().min(0).max(100).default(0),
  intoGodownId: id("intoGodownId"),
  intoRoomId: id("intoRoomId"),
  intoRackId: id("intoRackId"),
  remarks: z.string().max(1000, "Remarks may be at most 1000 characters.").optional(),
});

/** A return to the supplier as the reverse entry form sends it (a multipart form). */
const returnRequest = z.object({
  linkedPurchaseOrderId: id("linkedPurchaseOrderId"),
  invoiceDate: z.iso.datetime({ offset: true, error: "invoiceDate must be an ISO date and time" }),
  invoiceNo: z.string().max(200, "The debit note reference may be at most 200 characters.").optional(),
  notes: z.string().max(4000, "The reason may be at most 4000 characters.").optional(),
  products: z.array(returnLine, { error: "products must be a list" }).min(1, "Select at least one product.").max(200),
});

export type ReturnRequest = z.output<typeof returnRequest>;
export type ReturnLine = ReturnRequest["products"][number];

function productsOf(raw: string | undefined): unknown {
  if (raw === undefined) return undefined;
  try {
    return JSON.parse(raw);
  } catch {
    throw new ApiError(400, "INVALID_REQUEST", "products must be JSON text.");
  }
}

/** The return of a form whose list of lines arrives as JSON text, or of a JSON body. */
export function readReturnRequest(body: unknown, form: MultipartBody | undefined): ReturnRequest {
  if (!form) return parseBody(returnRequest, body);
  const { linkedPurchaseOrderId, invoiceDate, invoiceNo, notes, products } = form.fields;
  return parseBody(returnRequest, { linkedPurchaseOrderId, invoiceDate, invoiceNo, notes, products: productsOf(products) });
}
