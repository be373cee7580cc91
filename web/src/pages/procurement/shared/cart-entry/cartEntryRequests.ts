import { cartAddLineRequest } from "@vornhal/model/requests";
import type { AxiosResponse } from "axios";
import type { CartAddLineRequest } from "@vornhal/model/records/sourcingCart";
import { apiClient, callService, sendRequest, type ServiceResult } from "@/core/service";
import { fetchProductCodeDetails } from "@/shared/pickers";
import { firstRecord } from "./sourceDocument";

type Fields = Record<string, unknown>;

/** A record read, as its object (or the list's first element). */
async function readOne(request: Promise<AxiosResponse<unknown>>, fallback: string): Promise<ServiceResult<Fields>> {
  const result = await callService<unknown>(request, fallback);
  if (!result.ok) return result;
  const record = firstRecord(result.data);
  return record ? { ...result, data: record, body: { ...result.body, data: record } } : { ok: false, message: fallback, code: undefined, status: undefined, data: undefined };
}

export const readOrder = (orderId: string) => readOne(apiClient.post("/api/v1/orders/view-one", { orderId }), "Failed to load order");

/** What a picked code gives the line. */
export type CodeDefaults = { hsnCode: number; defaultDescription: string };

/** The code's HSN (0 when it has none) and default description; undefined, logged, when it cannot be read. */
export async function readCodeDefaults(codeId: string): Promise<CodeDefaults | undefined> {
  const record = await fetchProductCodeDetails(codeId);
  if (typeof record._id !== "string") {
    console.error("Request Failed:", `product code ${codeId}`);
    return undefined;
  }
  const hsn = Number(record.hsnCode);
  return {
    hsnCode: Number.isFinite(hsn) ? hsn : 0,
    defaultDescription: typeof record.defaultDescription === "string" ? record.defaultDescription : "",
  };
}

/** The head of a product code; "" when it cannot be read. */
export async function readCodeHead(codeId: string): Promise<string> {
  const result = await readOne(apiClient.post("/api/v1/records/product-code/view", { type: "id", value: codeId, neededFields: "head" }), "");
  if (!result.ok) return "";
  const head = result.data.head;
  return typeof head === "string" ? head : typeof (head as Fields | null)?._id === "string" ? String((head as Fields)._id) : "";
}

export const postCartLine = (body: CartAddLineRequest) => sendRequest(cartAddLineRequest, body, { fallback: "Failed to add" });
