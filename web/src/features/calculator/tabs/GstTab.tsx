import { useState } from "react";
import { computeGst, DEFAULT_GST_RATE, GST_MODES, SUPPLY_TYPES, type GstMode, type SupplyType } from "../logic/gst";
import { parseAmount } from "../logic/worksheet";
import { ResultPanel } from "../ui/ResultPanel";
import { AmountField, ChoicePicker, WorksheetLayout } from "../ui/fields";
import { useFieldValues } from "../ui/useFieldValues";

type Field = "amount" | "inclusiveAmount" | "rate" | "quantity" | "amountBefore" | "amountAfter";

export function GstTab() {
  const [mode, setMode] = useState<GstMode>("addGst");
  const [supplyType, setSupplyType] = useState<SupplyType>("intraState");
  const { values, bind } = useFieldValues<Field>({ rate: String(DEFAULT_GST_RATE) });
  const read = (key: Field) => parseAmount(values[key]);

  const outcome = computeGst(mode, {
    amount: read(mode === "removeGst" ? "inclusiveAmount" : "amount"),
    rate: read("rate"),
    supplyType,
    quantity: read("quantity"),
    amountBefore: read("amountBefore"),
    amountAfter: read("amountAfter"),
  });

  const rateAndSupply = (
    <>
      <AmountField label="GST rate" suffix="%" {...bind("rate")} />
      <ChoicePicker label="Supply type" choices={SUPPLY_TYPES} value={supplyType} onChange={(id) => setSupplyType(id as SupplyType)} />
    </>
  );

  return (
    <WorksheetLayout
      inputs={
        <>
          <ChoicePicker label="What do you want to do?" choices={GST_MODES} value={mode} onChange={(id) => setMode(id as GstMode)} />
          {mode === "addGst" && (
            <>
              <AmountField label="Taxable amount" {...bind("amount")} />
              {rateAndSupply}
              <AmountField label="Quantity" optional {...bind("quantity")} />
            </>
          )}
          {mode === "removeGst" && (
            <>
              <AmountField label="Amount including GST" {...bind("inclusiveAmount")} />
              {rateAndSupply}
            </>
          )}
          {mode === "findRate" && (
            <>
              <AmountField label="Amount before tax" {...bind("amountBefore")} />
              <AmountField label="Amount after tax" {...bind("amountAfter")} />
            </>
          )}
        </>
      }
      result={<ResultPanel outcome={outcome} />}
    />
  );
}
