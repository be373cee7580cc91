import { apiClient, callService } from "@/core/service";
import { showToast } from "@/shared/kit/showToast";

export const FETCH_FAILED = "Error in fetching data, please try again later";

/** One record through `records/<kind>/view`, or undefined after telling the user it could not be read. */
export async function readRecordById(kind: string, id: string): Promise<Record<string, unknown> | undefined> {
  const result = await callService<Record<string, unknown>>(apiClient.post(`/api/v1/records/${kind}/view`, { type: "id", value: String(id) }));
  if (result.ok && result.data && typeof result.data === "object") return result.data;
  showToast(FETCH_FAILED, { variant: "danger" });
  return undefined;
}

export const textField = (record: Record<string, unknown> | undefined, key: string): string =>
  typeof record?.[key] === "string" ? (record[key] as string) : "";
