import { searchRecordList, viewRecordList } from "@/core/records";
import { requireRequest, sendRequest } from "@/core/service";
import { makeAddRequest, makeUpdateRequest, recordDeleteRequest } from "@vornhal/model/requests";

export type MakeRow = { _id: string; name: string };

export const MAKES_PAGE_SIZE = 20;
export const MAKE_SEARCH_LIMIT = 30;

const named = (rows: Array<{ _id: string; name?: string }>): MakeRow[] => rows.map((row) => ({ ...row, name: row.name ?? "" }));

export const loadMakesPage = async (start: number) => {
  const result = await viewRecordList(
    "make",
    { type: "index", index: { start, end: start + MAKES_PAGE_SIZE }, neededFields: "name" },
    { fallback: "Failed to load manufacturers." },
  );
  return result.ok ? { ...result, data: named(result.data) } : result;
};

export const searchMakes = async (query: string) => {
  const result = await searchRecordList(
    "make",
    { query, neededFields: "name", limit: MAKE_SEARCH_LIMIT },
    { fallback: "Failed to load manufacturers." },
  );
  return result.ok ? { ...result, data: named(result.data) } : result;
};

export const addMake = (name: string) => sendRequest(makeAddRequest, { name }, { fallback: "Failed to add manufacturer." });

export const updateMake = (id: string, name: string) =>
  sendRequest(makeUpdateRequest, { _id: id, name }, { fallback: "Failed to update manufacturer." });

/** Rejects on any refusal, as the delete protocol expects. */
export const deleteMake = (id: string, allowCascade = false) =>
  requireRequest(recordDeleteRequest("make"), allowCascade ? { makeId: id, allowCascade: true } : { makeId: id });
