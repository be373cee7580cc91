/** The Finance worksheet: due dates, day counts, interest, TDS and EMI. */
import { addDays, differenceInCalendarDays, format, isValid, parse, set } from "date-fns";
import { formatNumber } from "./formatters";
import { money, num, preview, ready, text, type WorksheetOutcome } from "./worksheet";

export type FinanceMode = "dueDate" | "daysBetween" | "interest" | "tds" | "emi";
export type DurationUnit = "days" | "months" | "years";

export const FINANCE_MODES: { id: FinanceMode; label: string }[] = [
  { id: "dueDate", label: "Payment due date from credit days" },
  { id: "daysBetween", label: "Days between two dates" },
  { id: "interest", label: "Interest on an outstanding amount" },
  { id: "tds", label: "TDS deduction" },
  { id: "emi", label: "EMI on a loan" },
];

export const DURATION_UNITS: { id: DurationUnit; label: string }[] = [
  { id: "days", label: "days" },
  { id: "months", label: "months" },
  { id: "years", label: "years" },
];

export const TDS_RATES: { id: string; label: string; rate: number }[] = [
  { id: "194C-individual", label: "1% — 194C, contractor (individual/HUF)", rate: 1 },
  { id: "194C-others", label: "2% — 194C, contractor (others)", rate: 2 },
  { id: "194H-194I", label: "5% — 194H / 194-I plant & machinery", rate: 5 },
  { id: "194J", label: "10% — 194J, professional / technical", rate: 10 },
  { id: "194Q", label: "0.1% — 194Q, purchase of goods", rate: 0.1 },
];

export const DEFAULT_TDS_RATE_ID = "194C-others";
export const DEFAULT_CREDIT_DAYS = 30;
export const INTEREST_NOTE = "Simple interest — what you can fairly put on a debit note.";

/** A calendar day held at 12:00 local time, so that clock changes never move it. */
export function atNoon(date: Date): Date {
  return set(date, { hours: 12, minutes: 0, seconds: 0, milliseconds: 0 });
}

/** Reads a date field's "yyyy-MM-dd" value; undefined when empty or not a date. */
export function parseDateInput(value: string): Date | undefined {
  if (!value) return undefined;
  const parsed = parse(value, "yyyy-MM-dd", new Date());
  return isValid(parsed) ? atNoon(parsed) : undefined;
}

/** The value a date field shows for a day. */
export function toDateInput(date: Date): string {
  return format(date, "yyyy-MM-dd");
}

export function formatDay(date: Date | undefined): string {
  return date && isValid(date) ? format(date, "dd/MM/yy") : "—";
}

const days = (n: number) => `${formatNumber(n, 0)} ${Math.abs(n) === 1 ? "day" : "days"}`;

export interface FinanceInputs {
  today: Date;
  invoiceDate?: Date;
  creditDays?: number;
  fromDate?: Date;
  toDate?: Date;
  amount?: number;
  rate?: number;
  durationUnit?: DurationUnit;
  duration?: number;
  tdsRateId?: string;
  customRate?: number;
  tenureMonths?: number;
}

export function computeFinance(mode: FinanceMode, inputs: FinanceInputs): WorksheetOutcome {
  switch (mode) {
    case "dueDate":
      return dueDate(inputs);
    case "daysBetween":
      return daysBetween(inputs);
    case "interest":
      return interest(inputs);
    case "tds":
      return tds(inputs);
    case "emi":
      return emi(inputs);
  }
}

function dueDate({ today, invoiceDate, creditDays }: FinanceInputs): WorksheetOutcome {
  const rowNames = ["Invoice date", "Credit period", "Days remaining"];
  if (!invoiceDate || creditDays == null) return preview("Payment due on", rowNames);
  if (!Number.isInteger(creditDays) || creditDays < 0) {
    return preview("Payment due on", rowNames, { problem: "The credit period must be a whole number of days." });
  }
  const due = addDays(atNoon(invoiceDate), creditDays);
  const remaining = differenceInCalendarDays(due, atNoon(today));
  const overdue = remaining < 0;
  return ready({
    label: "Payment due on",
    value: text(formatDay(due)),
    caption: overdue ? `Overdue by ${days(-remaining)}` : `${days(remaining)} from today`,
    sections: [
      {
        title: "Working",
        rows: [
          { label: "Invoice date", value: text(formatDay(invoiceDate)) },
          { label: "Credit period", value: text(days(creditDays)) },
          overdue ? { label: "Days overdue", value: num(-remaining, 0) } : { label: "Days remaining", value: num(remaining, 0) },
        ],
      },
    ],
  });
}

function daysBetween({ fromDate, toDate }: FinanceInputs): WorksheetOutcome {
  if (!fromDate || !toDate) return preview("Days between", ["Weeks", "Months", "Years"]);
  const count = differenceInCalendarDays(atNoon(toDate), atNoon(fromDate));
  return ready({
    label: "Days between",
    value: num(count, 0),
    sections: [
      {
        title: "Working",
        rows: [
          { label: "Weeks", value: num(count / 7, 2) },
          { label: "Months", value: num(count / 30, 2), hint: "30-day" },
          { label: "Years", value: num(count / 365, 2), hint: "365-day" },
        ],
      },
    ],
  });
}

function durationInYears(duration: number, unit: DurationUnit): number {
  if (unit === "days") return duration / 365;
  if (unit === "months") return duration / 12;
  return duration;
}

function interest({ amount, rate, durationUnit = "days", duration }: FinanceInputs): WorksheetOutcome {
  const rowNames = ["Amount payable with interest", "Interest per day", "Interest per month"];
  if (amount == null || rate == null || duration == null) {
    return preview("Simple interest", rowNames, { note: INTEREST_NOTE });
  }
  const yearly = (amount * rate) / 100;
  const simple = yearly * durationInYears(duration, durationUnit);
  return ready({
    label: "Simple interest",
    value: money(simple),
    sections: [
      {
        title: "Working",
        rows: [
          { label: "Amount payable with interest", value: money(amount + simple) },
          { label: "Interest per day", value: money(yearly / 365) },
          { label: "Interest per month", value: money(yearly / 12) },
        ],
      },
    ],
    note: INTEREST_NOTE,
  });
}

export function tdsRate(tdsRateId: string | undefined, customRate: number | undefined): number {
  if (customRate != null && customRate > 0) return customRate;
  return (TDS_RATES.find((r) => r.id === tdsRateId) ?? TDS_RATES.find((r) => r.id === DEFAULT_TDS_RATE_ID)!).rate;
}

function tds({ amount, tdsRateId, customRate }: FinanceInputs): WorksheetOutcome {
  if (amount == null) return preview("Net payable to the party", ["Bill amount", "TDS"]);
  const rate = tdsRate(tdsRateId, customRate);
  const deducted = (amount * rate) / 100;
  return ready({
    label: "Net payable to the party",
    value: money(amount - deducted),
    sections: [
      {
        title: "Working",
        rows: [
          { label: "Bill amount", value: money(amount) },
          { label: `TDS @ ${formatNumber(rate, 3)}%`, value: money(deducted) },
        ],
      },
    ],
  });
}

/** Equated monthly instalment for a principal, a yearly rate in percent and a tenure in months. */
export function monthlyInstalment(principal: number, yearlyRate: number, months: number): number {
  const monthly = yearlyRate / 12 / 100;
  if (monthly === 0) return principal / months;
  const growth = (1 + monthly) ** months;
  return (principal * monthly * growth) / (growth - 1);
}

function emi({ amount, rate, tenureMonths }: FinanceInputs): WorksheetOutcome {
  const rowNames = ["Total repayment", "Total interest"];
  if (amount == null || rate == null || tenureMonths == null) return preview("EMI", rowNames);
  if (!Number.isInteger(tenureMonths) || tenureMonths < 1) {
    return preview("EMI", rowNames, { problem: "The tenure must be a whole number of months, at least 1." });
  }
  const instalment = monthlyInstalment(amount, rate, tenureMonths);
  const total = instalment * tenureMonths;
  return ready({
    label: "EMI",
    value: money(instalment),
    sections: [
      {
        title: "Working",
        rows: [
          { label: "Total repayment", value: money(total) },
          { label: "Total interest", value: money(total - amount) },
        ],
      },
    ],
  });
}
