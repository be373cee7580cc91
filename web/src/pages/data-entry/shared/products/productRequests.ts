import { searchRecordList, viewRecordById, viewRecordList } from "@/core/records";
import { requireRequest, sendRequest, type DataResult } from "@/core/service";
import type { ProductCodeForm, ProductHeadForm } from "@vornhal/model/records/productForms";
import {
  productCodeAddRequest,
  productCodeTransferHeadRequest,
  productCodeUpdateRequest,
  productHeadAddRequest,
  productHeadUpdateRequest,
  recordDeleteRequest,
  type ProductCodeRow,
  type ProductHeadRow,
} from "@vornhal/model/requests";

/** A head as the head form and the code pages read it. */
export type ProductHeadRecord = ProductHeadRow;

export type ProductCodeRecord = ProductCodeRow;

export type NamedRow = { _id: string; name?: string };

/** Only a confirmed retry carries `allowCascade`. */
const cascadeFlag = (allowCascade: boolean) => (allowCascade ? { allowCascade: true } : {});

export const HEAD_PAGE_FIELDS = "name _id";
export const HEAD_RULE_FIELDS = "name defaultTaxRate isTaxRateSameForAllCodes allowedUnit defaultHSNcode isHSNcodeSameForAllCodes defaultDescription";

export const productHeadRequests = {
  page: (start: number, end: number) => viewRecordList("product-head", { type: "index", index: { start, end }, neededFields: HEAD_PAGE_FIELDS }),
  search: (query: string, limit: number) => searchRecordList("product-head", { query, neededFields: HEAD_PAGE_FIELDS, limit }),
  byId: (id: string, neededFields?: string, fallback?: string) => viewRecordById("product-head", id, neededFields, { fallback }),
  add: (form: ProductHeadForm) => sendRequest(productHeadAddRequest, form, { fallback: "Failed to add product head." }),
  update: (id: string, form: ProductHeadForm, allowCascade: boolean, fallback: string) =>
    sendRequest(productHeadUpdateRequest, { ...form, _id: id, ...cascadeFlag(allowCascade) }, { fallback }),
  /** Rejects on failure, as the delete protocol expects. */
  remove: (headId: string) => requireRequest(recordDeleteRequest("product-head"), { headId }, { fallback: "Failed to delete product head." }),
  transferCode: (codeId: string, fromHeadId: string, toHeadId: string) =>
    sendRequest(productCodeTransferHeadRequest, { codeId, fromHeadId, toHeadId }, { fallback: "Failed to transfer product code." }),
};

export const productCodeRequests = {
  page: (headId: string, start: number, end: number) =>
    viewRecordList("product-code", { type: "index", index: { start, end }, headId, neededFields: "name" }),
  search: (headId: string, query: string, limit: number) => searchRecordList("product-code", { query, headId, neededFields: "name _id", limit }),
  byId: (id: string, neededFields?: string, fallback?: string) => viewRecordById("product-code", id, neededFields, { fallback }),
  add: (form: ProductCodeForm) => sendRequest(productCodeAddRequest, form, { fallback: "Failed to add product code." }),
  update: (id: string, form: ProductCodeForm, allowCascade: boolean) =>
    sendRequest(productCodeUpdateRequest, { ...form, _id: id, ...cascadeFlag(allowCascade) }, { fallback: "Failed to update product code." }),
  remove: (codeId: string) => requireRequest(recordDeleteRequest("product-code"), { codeId }, { fallback: "Failed to delete product code." }),
};

const UNREACHABLE = "\u0000unreachable";

export type RecordRead<T> = { kind: "ok"; data: T } | { kind: "refused"; message: string } | { kind: "failed" };

/** Reads one record, telling a refusal of the service (with its message) from a request that failed. */
export async function readRecord<T>(request: (fallback: string) => Promise<DataResult<T>>): Promise<RecordRead<T>> {
  const result = await request(UNREACHABLE);
  if (result.ok) return { kind: "ok", data: result.data };
  if (result.message === UNREACHABLE && result.status === undefined) return { kind: "failed" };
  return { kind: "refused", message: result.message === UNREACHABLE ? "" : result.message };
}

export type ProductUnitRow = { _id: string; name: string; shortform?: string };

/** Every product unit of the firm, for a local unit choice. */
export const allProductUnits = async (): Promise<DataResult<ProductUnitRow[]>> => {
  const result = await viewRecordList(
    "product-unit",
    { type: "index", index: { start: 0, end: 9999 }, neededFields: "name shortform _id" },
    { fallback: "Failed to load product units." },
  );
  return result.ok ? { ...result, data: result.data.map((unit) => ({ ...unit, name: unit.name ?? "" })) } : result;
};
