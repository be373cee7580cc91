import { viewRecordList } from "@/core/records";
import { requireRequest, sendRequest } from "@/core/service";
import { productUnitAddRequest, productUnitUpdateRequest, recordDeleteRequest } from "@vornhal/model/requests";

export type ProductUnitRow = { _id: string; name: string; shortform: string };
export type UnitFields = { name: string; shortform: string };

export const loadAllUnits = async () => {
  const result = await viewRecordList(
    "product-unit",
    { type: "index", index: { start: 0, end: 9999 }, neededFields: "name shortform _id" },
    { fallback: "Failed to load product units." },
  );
  return result.ok
    ? { ...result, data: result.data.map((unit): ProductUnitRow => ({ ...unit, name: unit.name ?? "", shortform: unit.shortform ?? "" })) }
    : result;
};

export const addUnit = (fields: UnitFields) => sendRequest(productUnitAddRequest, fields, { fallback: "Failed to add unit." });

export const updateUnit = (id: string, fields: UnitFields) =>
  sendRequest(productUnitUpdateRequest, { _id: id, ...fields }, { fallback: "Failed to update unit." });

/** Rejects on any refusal, as the delete protocol expects. */
export const deleteUnit = (id: string) => requireRequest(recordDeleteRequest("product-unit"), { unitId: id });
