import { apiClient, readServiceBody } from "@/core/service";
import type { PickerOption } from "./pickerTypes";

/** What a picked charge type carries into the document's charge line. */
export type ChargeTypeMeta = { title: string; taxRateInPercentage: number; allowNegative: boolean };

export type ChargeTypeOption = PickerOption & { meta: ChargeTypeMeta };

const VIEW_PATH = "/api/v1/records/additional-charge/view";

/** "Freight (18%)"; a charge type without tax is named by its title alone. */
export function chargeTypeLabel({ title, taxRateInPercentage }: ChargeTypeMeta): string {
  return taxRateInPercentage > 0 ? `${title} (${taxRateInPercentage}%)` : title;
}

function chargeTypeOption(row: Record<string, unknown>): ChargeTypeOption {
  const rate = typeof row.taxRateInPercentage === "number" ? row.taxRateInPercentage : 0;
  const meta = { title: typeof row.title === "string" ? row.title : "", taxRateInPercentage: rate, allowNegative: row.allowNegative === true };
  return { label: chargeTypeLabel(meta), value: typeof row._id === "string" ? row._id : "", meta };
}

const isRow = (row: unknown): row is Record<string, unknown> => typeof row === "object" && row !== null;

async function viewChargeTypes(body: Record<string, unknown>, failedPrefix: string): Promise<unknown> {
  try {
    const result = readServiceBody<unknown>((await apiClient.post(VIEW_PATH, body)).data);
    if (result.ok) return result.data;
    console.error(failedPrefix, result.message);
  } catch (error) {
    console.error(failedPrefix, error);
  }
  return undefined;
}

/** One page of charge types, the view filtering by the trimmed text; nothing on failure. */
export async function searchChargeTypes(query: string, start: number, end: number): Promise<ChargeTypeOption[]> {
  const trimmed = query.trim();
  const body = { type: "index", index: { start, end }, ...(trimmed ? { query: trimmed } : {}) };
  const data = await viewChargeTypes(body, "[AdditionalCharge] search failed:");
  return Array.isArray(data) ? data.filter(isRow).map(chargeTypeOption) : [];
}

/** One charge type by id, or nothing on failure. */
export async function fetchChargeType(id: string): Promise<ChargeTypeOption | undefined> {
  const data = await viewChargeTypes({ type: "id", value: id }, "[AdditionalCharge] fetch by id failed:");
  return isRow(data) ? chargeTypeOption(data) : undefined;
}
