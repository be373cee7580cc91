import type { PurchaseOrderArrivalLine, PurchaseOrderArrivalLines } from "@vornhal/model/records";
import type { Place, StockTree } from "@/shared/locations";

/** One returned line: which PO line, how many, and the godown, room and rack it leaves from. */
export type ReverseRow = {
  id: string;
  poLineId: string;
  qty: number;
  pricePerUnit: number;
  taxRateInPercentage: number;
  intoGodownId: string;
  intoRoomId: string;
  intoRackId: string;
  rooms: Place[];
  racks: Place[];
  remarks: string;
  /** The chosen product's stock by place, for the pickers' hints. */
  stock: StockTree;
  stockLoading: boolean;
};

export const emptyReverseRow = (id: string): ReverseRow => ({
  id,
  poLineId: "",
  qty: 1,
  pricePerUnit: 0,
  taxRateInPercentage: 0,
  intoGodownId: "",
  intoRoomId: "",
  intoRackId: "",
  rooms: [],
  racks: [],
  remarks: "",
  stock: [],
  stockLoading: false,
});

/** The lines that still have something to send back. */
export const returnableLines = (po: PurchaseOrderArrivalLines) => po.products.filter((line) => line.remaining > 0);

export const codeNameOf = (line: PurchaseOrderArrivalLine | undefined) => line?.nameOfProductCode ?? "";

/** The code's name, with " · " and the make when there is one. */
export const lineNameOf = (line: PurchaseOrderArrivalLine | undefined) => {
  const code = codeNameOf(line);
  return line?.makeName ? `${code} · ${line.makeName}` : code;
};

export const unitOf = (line: PurchaseOrderArrivalLine) => line.unitShortform ?? "";

const located = (row: ReverseRow) => row.intoGodownId !== "" && row.intoRoomId !== "" && row.intoRackId !== "";

/** "Create Reverse Entry" is offered once a row has a product and every such row is located with at least 1. */
export function canCreate(rows: readonly ReverseRow[]): boolean {
  const chosen = rows.filter((row) => row.poLineId);
  return chosen.length > 0 && chosen.every((row) => located(row) && row.qty >= 1);
}

/** The first reason the return cannot go, in the order the user is told; none when it can. */
export function reverseEntryProblem(
  rows: readonly ReverseRow[],
  lines: readonly PurchaseOrderArrivalLine[],
  files: { attachmentRequired: boolean; fileCount: number },
): string | undefined {
  const chosen = rows.filter((row) => row.poLineId);
  if (chosen.length === 0) return "Select at least one product.";
  const lineOf = (row: ReverseRow) => lines.find((line) => line.poLineId === row.poLineId);
  for (const row of chosen) {
    const line = lineOf(row);
    const name = codeNameOf(line);
    if (!located(row)) return `${name}: select Godown → Room → Rack.`;
    const remaining = line?.remaining ?? 0;
    if (!(row.qty >= 1 && row.qty <= remaining)) return `${name}: qty must be 1 – ${remaining}.`;
  }
  const sums = new Map<string, number>();
  for (const row of chosen) sums.set(row.poLineId, (sums.get(row.poLineId) ?? 0) + row.qty);
  for (const [poLineId, sum] of sums) {
    const line = lines.find((candidate) => candidate.poLineId === poLineId);
    const remaining = line?.remaining ?? 0;
    if (sum > remaining) return `${codeNameOf(line)}: total across rows is ${sum}, but only ${remaining} returnable on this PO.`;
  }
  if (files.attachmentRequired && files.fileCount === 0)
    return "Please attach a file before submitting — your firm requires an attachment for stock arrivals.";
  return undefined;
}

/** The returned lines as the service takes them. */
export function returnedProducts(rows: readonly ReverseRow[], lines: readonly PurchaseOrderArrivalLine[]) {
  return rows
    .filter((row) => row.poLineId)
    .map((row) => {
      const line = lines.find((candidate) => candidate.poLineId === row.poLineId);
      const remarks = row.remarks.trim();
      return {
        productCodeId: line?.idOfProductCode ?? "",
        quantity: row.qty,
        pricePerUnit: row.pricePerUnit || 0,
        unit: line?.unit ?? null,
        taxRateInPercentage: row.taxRateInPercentage || 0,
        intoGodownId: row.intoGodownId,
        intoRoomId: row.intoRoomId,
        intoRackId: row.intoRackId,
        ...(remarks ? { remarks } : {}),
      };
    });
}
