import { apiClient, callService, requireServiceData } from "@/core/service";

export type ProductUnitRow = { _id: string; name: string; shortform: string };
export type UnitFields = { name: string; shortform: string };

const BASE = "/api/v1/records/product-unit";

export const loadAllUnits = () =>
  callService<ProductUnitRow[]>(
    apiClient.post(`${BASE}/view`, { type: "index", index: { start: 0, end: 9999 }, neededFields: "name shortform _id" }),
    "Failed to load product units.",
  );

export const addUnit = (fields: UnitFields) => callService(apiClient.post(`${BASE}/add`, fields), "Failed to add unit.");

export const updateUnit = (id: string, fields: UnitFields) => callService(apiClient.post(`${BASE}/update`, { _id: id, ...fields }), "Failed to update unit.");

/** Rejects on any refusal, as the delete protocol expects. */
export const deleteUnit = (id: string) => requireServiceData(apiClient.post(`${BASE}/delete`, { unitId: id }));
