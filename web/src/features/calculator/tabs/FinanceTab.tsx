import { useMemo, useState } from "react";
import {
  atNoon,
  computeFinance,
  DEFAULT_CREDIT_DAYS,
  DEFAULT_TDS_RATE_ID,
  DURATION_UNITS,
  FINANCE_MODES,
  parseDateInput,
  TDS_RATES,
  toDateInput,
  type DurationUnit,
  type FinanceMode,
} from "../logic/finance";
import { parseAmount } from "../logic/worksheet";
import { ResultPanel } from "../ui/ResultPanel";
import { DayField } from "@/shared/forms";
import { AmountField, ChoicePicker, WorksheetLayout } from "../ui/fields";
import { useFieldValues } from "../ui/useFieldValues";

type Field =
  | "invoiceDate"
  | "creditDays"
  | "fromDate"
  | "toDate"
  | "outstanding"
  | "interestRate"
  | "duration"
  | "billAmount"
  | "customRate"
  | "loanAmount"
  | "loanRate"
  | "tenure";

export function FinanceTab() {
  const today = useMemo(() => atNoon(new Date()), []);
  const todayText = toDateInput(today);
  const [mode, setMode] = useState<FinanceMode>("dueDate");
  const [durationUnit, setDurationUnit] = useState<DurationUnit>("days");
  const [tdsRateId, setTdsRateId] = useState(DEFAULT_TDS_RATE_ID);
  const { values, bind } = useFieldValues<Field>({
    invoiceDate: todayText,
    creditDays: String(DEFAULT_CREDIT_DAYS),
    fromDate: todayText,
    toDate: todayText,
  });
  const read = (key: Field) => parseAmount(values[key]);
  const readDay = (key: Field) => parseDateInput(values[key] ?? "");

  const loan = mode === "emi";
  const outcome = computeFinance(mode, {
    today,
    invoiceDate: readDay("invoiceDate"),
    creditDays: read("creditDays"),
    fromDate: readDay("fromDate"),
    toDate: readDay("toDate"),
    amount: read(mode === "tds" ? "billAmount" : loan ? "loanAmount" : "outstanding"),
    rate: read(loan ? "loanRate" : "interestRate"),
    durationUnit,
    duration: read("duration"),
    tdsRateId,
    customRate: read("customRate"),
    tenureMonths: read("tenure"),
  });

  return (
    <WorksheetLayout
      inputs={
        <>
          <ChoicePicker label="What do you want to find?" choices={FINANCE_MODES} value={mode} onChange={(id) => setMode(id as FinanceMode)} />
          {mode === "dueDate" && (
            <>
              <DayField label="Invoice date" {...bind("invoiceDate")} />
              <AmountField label="Credit period" suffix="days" {...bind("creditDays")} />
            </>
          )}
          {mode === "daysBetween" && (
            <>
              <DayField label="From date" {...bind("fromDate")} />
              <DayField label="To date" {...bind("toDate")} />
            </>
          )}
          {mode === "interest" && (
            <>
              <AmountField label="Outstanding amount" {...bind("outstanding")} />
              <AmountField label="Interest rate" suffix="% per year" {...bind("interestRate")} />
              <ChoicePicker
                label="Duration in"
                choices={DURATION_UNITS}
                value={durationUnit}
                onChange={(id) => setDurationUnit(id as DurationUnit)}
              />
              <AmountField label="Duration" suffix={durationUnit} {...bind("duration")} />
            </>
          )}
          {mode === "tds" && (
            <>
              <AmountField label="Bill amount" {...bind("billAmount")} />
              <ChoicePicker label="TDS rate" choices={TDS_RATES} value={tdsRateId} onChange={setTdsRateId} />
              <AmountField label="Custom rate" suffix="%" optional {...bind("customRate")} />
            </>
          )}
          {loan && (
            <>
              <AmountField label="Loan amount" {...bind("loanAmount")} />
              <AmountField label="Interest rate" suffix="% per year" {...bind("loanRate")} />
              <AmountField label="Tenure" suffix="months" {...bind("tenure")} />
            </>
          )}
        </>
      }
      result={<ResultPanel outcome={outcome} />}
    />
  );
}
