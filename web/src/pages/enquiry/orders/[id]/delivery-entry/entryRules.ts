import { time } from "@vornhal/model/common";
import { figureProblem } from "@/shared/forms";
import type { Place, StockTree } from "@/shared/locations";
import type { SalesOrderLine } from "../salesOrderTypes";

export type EntryMode = "delivery" | "return";
export type Named = { id: string; name: string };

/** One row of the form: an order line, its make and quantity, and the place the goods leave or return to. */
export type EntryRow = {
  key: string;
  productId: string;
  qty: number;
  note: string;
  fromGodownId: string;
  fromRoomId: string;
  fromRackId: string;
  rooms: Place[];
  racks: Place[];
  stock: StockTree;
  stockLoading: boolean;
  makeId: string;
  makes: Named[];
  /** Several makes are offered: the user must pick one. */
  makeRequired: boolean;
};

export const emptyRow = (key: string): EntryRow => ({
  key,
  productId: "",
  qty: 1,
  note: "",
  fromGodownId: "",
  fromRoomId: "",
  fromRackId: "",
  rooms: [],
  racks: [],
  stock: [],
  stockLoading: false,
  makeId: "",
  makes: [],
  makeRequired: false,
});

export const deliveredOf = (line: Partial<SalesOrderLine>) => line.deliveredQty ?? 0;

/** How many units a row may take of the line: what is left to deliver, or what was delivered (return). */
export const lineLimit = (line: Partial<SalesOrderLine>, mode: EntryMode) =>
  mode === "delivery" ? (line.quantity ?? 0) - deliveredOf(line) : deliveredOf(line);

/** The lines a row may take: those with an identifier and something left to deliver (or to return). */
export const selectableLines = <Line extends Partial<SalesOrderLine>>(order: { products?: readonly Line[] }, mode: EntryMode) =>
  (order.products ?? []).filter((line): line is Line & { _id: string } => Boolean(line._id) && lineLimit(line, mode) > 0);

export const productNameOf = (line: Partial<SalesOrderLine> | undefined) => line?.idOfProductCode?.name || "A product";

/** The label of the entry's day. */
export const entryDateLabel = (mode: EntryMode) => (mode === "delivery" ? "Invoice Date" : "Return Invoice Date");

export type EntryFields = {
  mode: EntryMode;
  /** The time the entry is sent with as its day. */
  deliveryDate: number;
  transportName: string;
  invoiceNumber: string;
  attachmentRequired: boolean;
  fileCount: number;
};

/** Whether the submit button is enabled. */
export function canSubmit(rows: readonly EntryRow[], fields: Pick<EntryFields, "mode" | "transportName" | "invoiceNumber">): boolean {
  const chosen = rows.filter((row) => row.productId);
  if (chosen.length === 0) return false;
  if (!chosen.every((row) => row.fromGodownId && row.fromRoomId && row.fromRackId && row.qty >= 1)) return false;
  return fields.mode === "return" || (fields.transportName.trim() !== "" && fields.invoiceNumber.trim() !== "");
}

/** The first reason the entry cannot be sent, in the order the user is told; none when it can. */
export function entryProblem(rows: readonly EntryRow[], lines: readonly Partial<SalesOrderLine>[], fields: EntryFields): string | undefined {
  const dateProblem = figureProblem(time, fields.deliveryDate, entryDateLabel(fields.mode));
  if (dateProblem) return `${dateProblem}.`;
  const chosen = rows.filter((row) => row.productId);
  if (chosen.length === 0) return "Select at least one product.";
  const lineOf = (id: string) => lines.find((line) => line._id === id);
  for (const row of chosen) {
    const line = lineOf(row.productId);
    const name = productNameOf(line);
    if (!row.fromGodownId || !row.fromRoomId || !row.fromRackId) return `${name}: select Godown → Room → Rack.`;
    if (row.makes.length > 0 && !row.makeId) return `${name}: select a make before submitting.`;
    const limit = line ? lineLimit(line, fields.mode) : 0;
    if (row.qty < 1 || row.qty > limit) return `${name}: qty must be 1 – ${limit}.`;
  }
  for (const line of lines) {
    const sum = chosen.filter((row) => row.productId === line._id).reduce((total, row) => total + row.qty, 0);
    const limit = lineLimit(line, fields.mode);
    if (sum > limit) {
      return `${productNameOf(line)}: total across rows is ${sum}, but only ${limit} ${fields.mode === "delivery" ? "remaining" : "can be returned"}.`;
    }
  }
  if (fields.mode === "delivery" && (!fields.transportName.trim() || !fields.invoiceNumber.trim()))
    return "Transport name and invoice number are required.";
  if (fields.attachmentRequired && fields.fileCount === 0) {
    return `Please attach a file before submitting — your firm requires an attachment for ${fields.mode === "delivery" ? "delivery receipts" : "returns"}.`;
  }
  return undefined;
}

export type EntryLine = {
  productId: string;
  quantity: number;
  fromGodownId: string;
  fromRoomId: string;
  fromRackId: string;
  note?: string;
  makeId?: string;
};

/** The lines sent: one per row with a line, the note trimmed and left out when empty, the make when there is one. */
export const entryLines = (rows: readonly EntryRow[]): EntryLine[] =>
  rows
    .filter((row) => row.productId)
    .map((row) => ({
      productId: row.productId,
      quantity: row.qty,
      fromGodownId: row.fromGodownId,
      fromRoomId: row.fromRoomId,
      fromRackId: row.fromRackId,
      ...(row.note.trim() ? { note: row.note.trim() } : {}),
      ...(row.makeId ? { makeId: row.makeId } : {}),
    }));
