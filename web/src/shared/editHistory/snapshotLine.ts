/** A product line as an edit-history snapshot holds it, in the form the revision cards show. */
export type SnapshotLine = {
  idOfProductCode?: string | null;
  nameOfProductCode?: string | null;
  nameOfProductHead?: string | null;
  quantity?: unknown;
  /** The unit as shown beside the quantity. */
  unit?: string | null;
  pricePerUnit?: unknown;
  discountInPercentage?: unknown;
  taxRateInPercentage?: unknown;
  hsnCode?: string | number | null;
  makeNames?: string[] | null;
  description?: string | null;
};

/** The line fields whose change makes a line "Modified". */
export const COMPARED_LINE_FIELDS = [
  "quantity",
  "pricePerUnit",
  "unit",
  "discountInPercentage",
  "taxRateInPercentage",
  "description",
  "hsnCode",
  "makeNames",
  "nameOfProductCode",
  "nameOfProductHead",
] as const satisfies readonly (keyof SnapshotLine)[];
