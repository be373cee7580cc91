import { z } from "zod";
import { apiClient, callService, parseServiceData } from "@/core/service";
import { supplierRead } from "@vornhal/model/records/masterRecords";
import type { SupplierPayload } from "./supplierForm";

/** A listed supplier: the read form with its id and name. */
const supplierRow = supplierRead.extend({ _id: z.string(), name: z.string() });
export type SupplierRow = z.infer<typeof supplierRow>;
const supplierRows = z.array(supplierRow);

const records = "/api/v1/records";

export const fetchSupplierPage = async (start: number, end: number) =>
  parseServiceData(
    await callService<unknown>(apiClient.post(`${records}/supplier/view`, { type: "index", index: { start, end }, neededFields: "name _id" })),
    supplierRows,
    "Malformed supplier list",
  );

/** Up to 30 matches; a failure answers none. */
export async function searchSuppliers(query: string): Promise<SupplierRow[]> {
  const reply = await callService<unknown>(apiClient.post(`${records}/supplier/search`, { query, neededFields: "name _id", limit: 30 }));
  const result = parseServiceData(reply, supplierRows, "Malformed supplier list");
  return result.ok ? result.data : [];
}

/** One supplier as its read schema gives it; a reply that does not fit is a failure. */
export const fetchSupplier = async (id: string) =>
  parseServiceData(await callService<unknown>(apiClient.post(`${records}/supplier/view`, { type: "id", value: id })), supplierRead, "Malformed supplier record");

export const addSupplier = (supplier: SupplierPayload) => callService<unknown>(apiClient.post(`${records}/supplier/add`, supplier), "Failed to add supplier");

export const updateSupplier = (id: string, supplier: SupplierPayload, allowCascade = false) =>
  callService<unknown>(
    apiClient.post(`${records}/supplier/update`, { _id: id, ...(allowCascade ? { allowCascade: true } : {}), data: supplier }),
    "Failed to update supplier",
  );

/** The refusal of an update that removes makes or product heads still in use. */
export type MemberInUse = { removedSet?: unknown; breakdown?: unknown };
