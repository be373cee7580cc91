import type { CommissionEntryRead } from "@vornhal/model";
import { moneyAmount } from "@vornhal/model/common";
import { amountOf } from "@vornhal/model/records/enquiryAmounts";
import { firstFigureProblem } from "@/shared/forms";

/** One row of the associated party expense editor; `amount` is the text of its box. */
export type ExpenseRow = {
  key: string;
  idOfCP: string;
  /** The person's name, the picker's label until it looks the person up. */
  nameOfCP: string;
  amount: string;
  remarks: string;
  /** The stored percentage of an entry whose amount was not edited; sent back as it came. */
  percentageAmount?: number;
};

let rowCounter = 0;
const nextKey = () => `p_${++rowCounter}`;

export const rowOfEntry = (entry: CommissionEntryRead): ExpenseRow => ({
  key: entry._id ?? nextKey(),
  idOfCP: entry.idOfCP ?? "",
  nameOfCP: entry.nameOfCP ?? "",
  amount: entry.amount === undefined ? "" : String(entry.amount),
  remarks: entry.remarks ?? "",
  percentageAmount: entry.isPercentage === true && typeof entry.percentageAmount === "number" ? entry.percentageAmount : undefined,
});

export const emptyExpenseRow = (): ExpenseRow => ({ key: nextKey(), idOfCP: "", nameOfCP: "", amount: "", remarks: "" });

/** The amount box's text: "<p>%" for a percentage entry, else the amount. */
export const amountText = (row: ExpenseRow) => (row.percentageAmount === undefined ? row.amount : `${row.percentageAmount}%`);

/** Typing an amount makes the row a plain amount. */
export const withTypedAmount = (row: ExpenseRow, text: string): ExpenseRow => ({
  ...row,
  amount: row.percentageAmount === undefined ? text : text.replace(/%/g, "").trim(),
  percentageAmount: undefined,
});

/** The list as the service takes it: amounts, and an untouched percentage entry with its basis. */
export const expensePayload = (rows: readonly ExpenseRow[]) =>
  rows.map((row) => ({
    idOfCP: row.idOfCP,
    amount: amountOf(row.amount),
    remarks: row.remarks.trim(),
    ...(row.percentageAmount === undefined ? {} : { isPercentage: true, percentageAmount: row.percentageAmount }),
  }));

/** Why the rows cannot be saved yet, or nothing when they can. */
export function expenseRowsProblem(rows: readonly ExpenseRow[]): string | undefined {
  if (rows.some((row) => !row.idOfCP)) return "Select a person for every entry.";
  if (rows.some((row) => row.percentageAmount === undefined && !(amountOf(row.amount) >= 0.01)))
    return "Enter an amount of at least ₹0.01 for every entry.";
  return (
    firstFigureProblem(
      moneyAmount,
      rows.map((row) => amountOf(row.amount)),
      "Amount",
    ) ?? undefined
  );
}
