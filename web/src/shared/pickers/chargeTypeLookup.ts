import { recordViewRequest, type RequestBody } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";
import type { PickerOption } from "./pickerTypes";

/** What a picked charge type carries into the document's charge line. */
export type ChargeTypeMeta = { title: string; taxRateInPercentage: number; allowNegative: boolean };

export type ChargeTypeOption = PickerOption & { meta: ChargeTypeMeta };

const chargeTypeView = recordViewRequest("additional-charge");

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

async function viewChargeTypes(body: RequestBody<typeof chargeTypeView>, failedPrefix: string): Promise<unknown> {
  const result = await sendRequest(chargeTypeView, body);
  if (result.ok) return result.data;
  console.error(failedPrefix, result.message);
  return undefined;
}

/** One page of charge types, the view filtering by the trimmed text; nothing on failure. */
export async function searchChargeTypes(query: string, start: number, end: number): Promise<ChargeTypeOption[]> {
  const trimmed = query.trim();
  const body = { type: "index" as const, index: { start, end }, ...(trimmed ? { query: trimmed } : {}) };
  const data = await viewChargeTypes(body, "[AdditionalCharge] search failed:");
  return Array.isArray(data) ? data.filter(isRow).map(chargeTypeOption) : [];
}

/** One charge type by id, or nothing on failure. */
export async function fetchChargeType(id: string): Promise<ChargeTypeOption | undefined> {
  const data = await viewChargeTypes({ type: "id", value: id }, "[AdditionalCharge] fetch by id failed:");
  return isRow(data) ? chargeTypeOption(data) : undefined;
}
