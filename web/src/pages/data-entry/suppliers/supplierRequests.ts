import { searchRecordList, viewRecordById, viewRecordList } from "@/core/records";
import { NETWORK_ERROR_TEXT, sendRequest } from "@/core/service";
import { supplierAddRequest, supplierUpdateRequest, type RecordRowOf } from "@vornhal/model/requests";
import type { SupplierPayload } from "./supplierForm";

/** A listed supplier: the read form with its id and name. */
export type SupplierRow = RecordRowOf<"supplier"> & { name: string };

const rowsOf = (rows: RecordRowOf<"supplier">[]): SupplierRow[] => rows.map((row) => ({ ...row, name: row.name ?? "" }));

export const fetchSupplierPage = async (start: number, end: number) => {
  const result = await viewRecordList(
    "supplier",
    { type: "index", index: { start, end }, neededFields: "name _id" },
    { fallback: "Malformed supplier list", transportFallback: NETWORK_ERROR_TEXT },
  );
  return result.ok ? { ...result, data: rowsOf(result.data) } : result;
};

/** Up to 30 matches; a failure answers none. */
export async function searchSuppliers(query: string): Promise<SupplierRow[]> {
  const result = await searchRecordList("supplier", { query, neededFields: "name _id", limit: 30 });
  return result.ok ? rowsOf(result.data) : [];
}

/** One supplier as its read schema gives it; a reply that does not fit is a failure. */
export const fetchSupplier = (id: string) =>
  viewRecordById("supplier", id, undefined, { fallback: "Malformed supplier record", transportFallback: NETWORK_ERROR_TEXT });

export const addSupplier = (supplier: SupplierPayload) => sendRequest(supplierAddRequest, supplier, { fallback: "Failed to add supplier" });

export const updateSupplier = (id: string, supplier: SupplierPayload, allowCascade = false) =>
  sendRequest(
    supplierUpdateRequest,
    { _id: id, ...(allowCascade ? { allowCascade: true } : {}), data: supplier },
    { fallback: "Failed to update supplier" },
  );

/** The refusal of an update that removes makes or product heads still in use. */
export type MemberInUse = { removedSet?: unknown; breakdown?: unknown };
