import type { AdditionalChargeLineRead } from "@vornhal/model";
import { moneyAmount } from "@vornhal/model/common";
import { amountOf } from "@vornhal/model/records/enquiryAmounts";
import { firstFigureProblem } from "@/shared/forms";
import type { ChargeTypeMeta } from "@/shared/pickers";

/** One row of the charges editor; `amount` is the text of its box. */
export type ChargeRow = {
  key: string;
  charge: string;
  title: string;
  amount: string;
  taxRateInPercentage: number;
  allowNegative: boolean;
  remark: string;
};

export const MAX_REMARK_LENGTH = 300;

let rowCounter = 0;
const nextKey = () => `c_${++rowCounter}`;

export const rowOfCharge = (charge: AdditionalChargeLineRead): ChargeRow => ({
  key: nextKey(),
  charge: charge.charge ?? "",
  title: charge.title,
  amount: charge.amount.toFixed(2),
  taxRateInPercentage: charge.taxRateInPercentage,
  allowNegative: charge.allowNegative === true,
  remark: charge.remark ?? "",
});

export const emptyChargeRow = (): ChargeRow => ({
  key: nextKey(),
  charge: "",
  title: "",
  amount: "0",
  taxRateInPercentage: 0,
  allowNegative: false,
  remark: "",
});

/** A row with a newly chosen type: its title, tax and sign rule; a negative amount the type forbids becomes 0. */
export function withChargeType(row: ChargeRow, charge: string, meta: ChargeTypeMeta | undefined): ChargeRow {
  const allowNegative = meta?.allowNegative === true;
  return {
    ...row,
    charge,
    title: meta?.title ?? "",
    taxRateInPercentage: meta?.taxRateInPercentage ?? 0,
    allowNegative,
    amount: !allowNegative && amountOf(row.amount) < 0 ? "0" : row.amount,
  };
}

/** The amount as typed, with a negative one turned to 0 when the row's type forbids it. */
export const typedAmount = (row: ChargeRow, text: string): string => (!row.allowNegative && amountOf(text) < 0 ? "0" : text);

/** The first amount past the model's bounds, as the form says it; null when every amount is within them. */
export const chargeAmountProblem = (rows: readonly ChargeRow[]): string | null =>
  firstFigureProblem(
    moneyAmount,
    rows.map((row) => amountOf(row.amount)),
    "Amount",
  );

/** What the service takes for each row: the type, the amount and the trimmed remark. */
export const chargesPayload = (rows: readonly ChargeRow[]) =>
  rows.map((row) => ({ charge: row.charge, amount: amountOf(row.amount), remark: row.remark.trim() }));
