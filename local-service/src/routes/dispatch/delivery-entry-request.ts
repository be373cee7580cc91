import { deliveryEntryBody } from "@vornhal/model/requests";
import { z } from "zod";
import { ApiError } from "../../http/api-error.ts";
import type { MultipartBody } from "../../http/multipart-form.ts";
import { parseBody } from "../../http/validate.ts";

export type EntryRequest = z.output<typeof deliveryEntryBody>;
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
  if (!form) return parseBody(deliveryEntryBody, body);
  const { orderId, deliveryDate, transportName, invoiceNumber } = form.fields;
  return parseBody(deliveryEntryBody, {
    orderId,
    deliveryDate: deliveryDate === undefined || deliveryDate.trim() === "" ? undefined : Number(deliveryDate),
    products: jsonField(form, "products"),
    transportName,
    invoiceNumber,
  });
}
