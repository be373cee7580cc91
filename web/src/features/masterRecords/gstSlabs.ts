import { DEFAULT_GST_SLAB, GST_SLABS, type GstSlab } from "@vornhal/model/records/gstSlabs";

export type GstSlabOption = { id: string; label: string; value: GstSlab };

export const gstSlabLabel = (slab: number) => (slab === 0 ? "0% — Exempt" : `${slab}% — GST`);

export const gstSlabOptions: readonly GstSlabOption[] = GST_SLABS.map((slab) => ({
  id: String(slab),
  label: gstSlabLabel(slab),
  value: slab,
}));

/**
 * The tax rate a form stores for a choice: the slab it names (as a number, its id text,
 * or an option), else 18.
 */
export function taxRateFromChoice(choice: unknown): GstSlab {
  const raw = typeof choice === "object" && choice !== null && "value" in choice ? (choice as { value: unknown }).value : choice;
  const text = typeof raw === "number" ? String(raw) : typeof raw === "string" ? raw.trim() : "";
  const match = GST_SLABS.find((slab) => text !== "" && Number(text) === slab);
  return match ?? DEFAULT_GST_SLAB;
}
