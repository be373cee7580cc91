import { z } from "zod";
import { quantityValue, time } from "@vornhal/model/common";
import { ApiError } from "../../http/api-error.ts";
import type { MultipartBody } from "../../http/multipart-form.ts";
import { parseBody } from "../../http/validate.ts";

const id = (what: string) => z.string({ error: `${what} is required` }).min(1, `${what} is required`);

const entryLine = z.object({
  productId: id("productId"),
  quantity: z.number({ error: "quantity must be a number" }).int("quantity must be a whole number").min(1, "quantity must be at least 1").pipe(quantityValue),
  fromGodownId: id("fromGodownId"),
  fromRoomId: id("fromRoomId"),
  fromRackId: id("fromRackId"),
  note: z.string().max(1000, "A note may be at most 1000 characters.").optional(),
  makeId: z.string().min(1).optional(),
});

const text = (what: string) => z.string({ error: `${what} is required` }).max(200, `${what} may be at most 200 characters.`);

/** A delivery or return entry as the form sends it. */
const entryRequest = z.object({
  orderId: id("orderId"),
  deliveryDate: z.number({ error: "deliveryDate must be a time in milliseconds" }).pipe(time),
  products: z.array(entryLine, { error: "products must be a list" }).min(1, "Select at least one product.").max(200),
  transportName: text("transportName").optional(),
  invoiceNumber: text("invoiceNumber").optional(),
});

export type EntryRequest = z.output<typeof entryRequest>;
export type EntryLine = EntryRequest["products"][number];

function jsonField(form: MultipartBody, field: string): unknown {
  const raw = form.fields[field];
  if (raw === undefined) return undefined;
  try {
    return JSON.parse(raw);
  } catch {
    throw new ApiError(400, "INVALID_REQUEST", `${field} must be JSON text.`);
  }
}

/** The entry of a JSON body, or of a form whose nested values arrive as text. */
export function readEntryRequest(body: unknown, form: MultipartBody | undefined): EntryRequest {
  if (!form) return parseBody(entryRequest, body);
  const { orderId, deliveryDate, transportName, invoiceNumber } = form.fields;
  return parseBody(entryRequest, {
    orderId,
    deliveryDate: deliveryDate === undefined || deliveryDate.trim() === "" ? undefined : Number(deliveryDate),
    products: jsonField(form, "products"),
    transportName,
    invoiceNumber,
  });
}
