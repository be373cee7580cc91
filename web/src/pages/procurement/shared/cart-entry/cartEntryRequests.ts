import { cartAddLineRequest, orderViewOneRequest } from "@vornhal/model/requests";
import type { CartAddLineRequest } from "@vornhal/model/records/sourcingCart";
import { sendRequest, type DataResult } from "@/core/service";
import { viewRecordById } from "@/core/records/recordReads";
import { fetchProductCodeDetails } from "@/shared/pickers";

type Fields = Record<string, unknown>;

/** The order, its fields read loosely as the source document reads them. */
export async function readOrder(orderId: string): Promise<DataResult<Fields>> {
  const result = await sendRequest(orderViewOneRequest, { orderId }, { fallback: "Failed to load order" });
  return result.ok ? { ok: true, data: result.data, message: result.message } : result;
}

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
  const result = await viewRecordById("product-code", codeId, "head", { fallback: "" });
  if (!result.ok) return "";
  const head: unknown = result.data.head;
  if (typeof head === "string") return head;
  const id = head !== null && typeof head === "object" ? (head as Fields)._id : undefined;
  return typeof id === "string" ? id : "";
}

export const postCartLine = (body: CartAddLineRequest) => sendRequest(cartAddLineRequest, body, { fallback: "Failed to add" });
