import { isEditorState } from "@/shared/forms";
import { fetchProductCodeDetails } from "@/shared/pickers";
import { amountOf as numberOr0 } from "@vornhal/model/records/enquiryAmounts";

/** What a line takes from its product code. */
export type CodeDetails = {
  name: string;
  allowedUnits: string[];
  isHsnSameAlways: boolean;
  isTaxRateSameAlways: boolean;
  notes: string;
  hsnCode: number;
  defaultTaxRate: number;
};

const idsOf = (value: unknown): string[] =>
  Array.isArray(value)
    ? value
        .map((item) => (typeof item === "string" ? item : item && typeof item === "object" ? String((item as { _id?: unknown })._id ?? "") : ""))
        .filter(Boolean)
    : [];

/** A code's details, or nothing when they cannot be read (logged). */
export async function readCodeDetails(id: string): Promise<CodeDetails | undefined> {
  try {
    const record = await fetchProductCodeDetails(id);
    if (!record || typeof record._id !== "string") throw new Error(`no product code ${id}`);
    return {
      name: typeof record.name === "string" ? record.name : "",
      allowedUnits: idsOf(record.allowedUnit),
      isHsnSameAlways: record.isHsnSameAlways === true,
      isTaxRateSameAlways: record.isTaxRateSameAlways === true,
      notes: typeof record.defaultDescription === "string" ? record.defaultDescription : "",
      hsnCode: numberOr0(record.hsnCode),
      defaultTaxRate: numberOr0(record.defaultTaxRate),
    };
  } catch (error) {
    console.error("ProductSearchFromId failed:", error);
    return undefined;
  }
}

/** The line values a user's pick of a code sets. */
export function valuesFromPickedCode(details: CodeDetails): { hsnCode: number; taxRateInPercentage: number; unit?: string } {
  const [onlyUnit] = details.allowedUnits.length === 1 ? details.allowedUnits : [];
  return { hsnCode: details.hsnCode, taxRateInPercentage: details.defaultTaxRate, ...(onlyUnit ? { unit: onlyUnit } : {}) };
}

type PickedCodeKey = "hsnCode" | "taxRateInPercentage" | "unit";

/** Writes the line values a user's pick of a code sets, through the form's setter of the line. */
export function setPickedCodeValues(details: CodeDetails, set: (key: PickedCodeKey, value: number | string) => void): void {
  const picked = valuesFromPickedCode(details);
  set("hsnCode", picked.hsnCode);
  set("taxRateInPercentage", picked.taxRateInPercentage);
  if (picked.unit) set("unit", picked.unit);
}

/** Product notes as HTML: a stored editor state is converted first. */
export const notesHtml = (notes: string, toHtml: (state: string) => string): string => (isEditorState(notes) ? toHtml(notes.trim()) : notes);
