import { z } from "zod";

/** The GST slabs in percent a tax rate may take, in the order forms offer them. */
export const GST_SLABS = [0, 5, 12, 18, 28] as const;

export type GstSlab = (typeof GST_SLABS)[number];

/** The slab a choice falls back to when it matches none. */
export const DEFAULT_GST_SLAB: GstSlab = 18;

export const isGstSlab = (rate: number): rate is GstSlab => (GST_SLABS as readonly number[]).includes(rate);

/** A tax rate that must be one of the slabs. */
export const gstSlabRate = z.number().refine(isGstSlab, {
  error: `Tax rate must be one of ${GST_SLABS.slice(0, -1).join(", ")} or ${GST_SLABS.at(-1)}`,
});
