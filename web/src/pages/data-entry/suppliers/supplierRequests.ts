import { apiClient, callService } from "@/core/service";
import type { SupplierPayload } from "./supplierForm";

export type SupplierRow = { _id: string; name: string };

const records = "/api/v1/records";

export const fetchSupplierPage = (start: number, end: number) =>
  callService<SupplierRow[]>(apiClient.post(`${records}/supplier/view`, { type: "index", index: { start, end }, neededFields: "name _id" }));

/** Up to 30 matches; a failure answers none. */
export async function searchSuppliers(query: string): Promise<SupplierRow[]> {
  const result = await callService<SupplierRow[]>(apiClient.post(`${records}/supplier/search`, { query, neededFields: "name _id", limit: 30 }));
  return result.ok && Array.isArray(result.data) ? result.data : [];
}

export const fetchSupplier = (id: string) => callService<Record<string, unknown>>(apiClient.post(`${records}/supplier/view`, { type: "id", value: id }));

export const addSupplier = (supplier: SupplierPayload) => callService<unknown>(apiClient.post(`${records}/supplier/add`, supplier), "Failed to add supplier");

export const updateSupplier = (id: string, supplier: SupplierPayload, allowCascade = false) =>
  callService<unknown>(
    apiClient.post(`${records}/supplier/update`, { _id: id, ...(allowCascade ? { allowCascade: true } : {}), data: supplier }),
    "Failed to update supplier",
  );

/** The refusal of an update that removes makes or product heads still in use. */
export type MemberInUse = { removedSet?: unknown; breakdown?: unknown };
