import { apiClient, callService, requireServiceData, type ServiceResult } from "@/core/service";
import type { ProductCodeForm, ProductHeadForm } from "@vornhal/model/records/productForms";

/** A head as the head form and the code pages read it. */
export type ProductHeadRecord = {
  _id: string;
  name?: string;
  externalDisplayHead?: string;
  allowedUnit?: string[];
  allowedMakes?: string[];
  defaultDescription?: string;
  defaultHSNcode?: number;
  isHSNcodeSameForAllCodes?: boolean;
  defaultTaxRate?: number;
  isTaxRateSameForAllCodes?: boolean;
};

export type ProductCodeRecord = {
  _id: string;
  name?: string;
  head?: string;
  allowedUnit?: string[];
  defaultDescription?: string;
  hsnCode?: number;
  defaultTaxRate?: number;
  isHsnSameAlways?: boolean;
  isTaxRateSameAlways?: boolean;
};

export type NamedRow = { _id: string; name?: string };

const post = <T>(path: string, body: unknown, fallback?: string): Promise<ServiceResult<T>> =>
  callService<T>(apiClient.post(`/api/v1/records/${path}`, body), fallback);

/** Only a confirmed retry carries `allowCascade`. */
const cascadeFlag = (allowCascade: boolean) => (allowCascade ? { allowCascade: true } : {});

export const HEAD_PAGE_FIELDS = "name _id";
export const HEAD_RULE_FIELDS =
  "name defaultTaxRate isTaxRateSameForAllCodes allowedUnit defaultHSNcode isHSNcodeSameForAllCodes defaultDescription";

export const productHeadRequests = {
  page: (start: number, end: number) =>
    post<NamedRow[]>("product-head/view", { type: "index", index: { start, end }, neededFields: HEAD_PAGE_FIELDS }),
  search: (query: string, limit: number) => post<NamedRow[]>("product-head/search", { query, neededFields: HEAD_PAGE_FIELDS, limit }),
  byId: (id: string, neededFields?: string, fallback?: string) =>
    post<ProductHeadRecord>("product-head/view", { type: "id", value: id, ...(neededFields ? { neededFields } : {}) }, fallback),
  add: (form: ProductHeadForm) => post<ProductHeadRecord>("product-head/add", form, "Failed to add product head."),
  update: (id: string, form: ProductHeadForm, allowCascade: boolean, fallback: string) =>
    post<ProductHeadRecord>("product-head/update", { ...form, _id: id, ...cascadeFlag(allowCascade) }, fallback),
  /** Rejects on failure, as the delete protocol expects. */
  remove: (headId: string) => requireServiceData(apiClient.post("/api/v1/records/product-head/delete", { headId }), "Failed to delete product head."),
  transferCode: (codeId: string, fromHeadId: string, toHeadId: string) =>
    post<unknown>("product-code/transfer-head", { codeId, fromHeadId, toHeadId }, "Failed to transfer product code."),
};

export const productCodeRequests = {
  page: (headId: string, start: number, end: number) =>
    post<NamedRow[]>("product-code/view", { type: "index", index: { start, end }, headId, neededFields: "name" }),
  search: (headId: string, query: string, limit: number) =>
    post<NamedRow[]>("product-code/search", { query, headId, neededFields: "name _id", limit }),
  byId: (id: string, neededFields?: string, fallback?: string) =>
    post<ProductCodeRecord>("product-code/view", { type: "id", value: id, ...(neededFields ? { neededFields } : {}) }, fallback),
  add: (form: ProductCodeForm) => post<ProductCodeRecord>("product-code/add", form, "Failed to add product code."),
  update: (id: string, form: ProductCodeForm, allowCascade: boolean) =>
    post<ProductCodeRecord>("product-code/update", { ...form, _id: id, ...cascadeFlag(allowCascade) }, "Failed to update product code."),
  remove: (codeId: string) => requireServiceData(apiClient.post("/api/v1/records/product-code/delete", { codeId }), "Failed to delete product code."),
};

const UNREACHABLE = "\u0000unreachable";

export type RecordRead<T> = { kind: "ok"; data: T } | { kind: "refused"; message: string } | { kind: "failed" };

/** Reads one record, telling a refusal of the service (with its message) from a request that failed. */
export async function readRecord<T>(request: (fallback: string) => Promise<ServiceResult<T>>): Promise<RecordRead<T>> {
  const result = await request(UNREACHABLE);
  if (result.ok) return { kind: "ok", data: result.data };
  if (result.message === UNREACHABLE && result.status === undefined) return { kind: "failed" };
  return { kind: "refused", message: result.message === UNREACHABLE ? "" : result.message };
}

export type ProductUnitRow = { _id: string; name: string; shortform?: string };

/** Every product unit of the firm, for a local unit choice. */
export const allProductUnits = () =>
  post<ProductUnitRow[]>(
    "product-unit/view",
    { type: "index", index: { start: 0, end: 9999 }, neededFields: "name shortform _id" },
    "Failed to load product units.",
  );
