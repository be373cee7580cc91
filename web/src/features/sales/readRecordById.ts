import type { RecordKind } from "@vornhal/model/requests";
import { viewRecordById } from "@/core/records";
import { showToast } from "@/shared/kit/showToast";

export const FETCH_FAILED = "Error in fetching data, please try again later";

/** One record through `records/<kind>/view`, or undefined after telling the user it could not be read. */
export async function readRecordById(kind: RecordKind, id: string): Promise<Record<string, unknown> | undefined> {
  const result = await viewRecordById(kind, String(id));
  if (result.ok) return result.data;
  showToast(FETCH_FAILED, { variant: "danger" });
  return undefined;
}

export const textField = (record: Record<string, unknown> | undefined, key: string): string =>
  typeof record?.[key] === "string" ? (record[key] as string) : "";
