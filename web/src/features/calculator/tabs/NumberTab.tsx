import { useState } from "react";
import { computeNumberTool, DEFAULT_ROUNDING_STEP_ID, NUMBER_MODES, ROUNDING_STEPS, type NumberMode } from "../logic/numberTools";
import { parseAmount } from "../logic/worksheet";
import { ResultPanel } from "../ui/ResultPanel";
import { AmountField, ChoicePicker, WorksheetLayout } from "../ui/fields";
import { useFieldValues } from "../ui/useFieldValues";

type Field = "amount" | "oldValue" | "newValue" | "part" | "total";

export function NumberTab() {
  const [mode, setMode] = useState<NumberMode>("words");
  const [roundingStepId, setRoundingStepId] = useState(DEFAULT_ROUNDING_STEP_ID);
  const { values, bind } = useFieldValues<Field>();
  const read = (key: Field) => parseAmount(values[key]);

  const outcome = computeNumberTool(mode, {
    amount: read("amount"),
    oldValue: read("oldValue"),
    newValue: read("newValue"),
    roundingStepId,
    part: read("part"),
    total: read("total"),
  });

  return (
    <WorksheetLayout
      inputs={
        <>
          <ChoicePicker label="What do you want to do?" choices={NUMBER_MODES} value={mode} onChange={(id) => setMode(id as NumberMode)} />
          {(mode === "words" || mode === "lakhCrore" || mode === "roundOff") && <AmountField label="Amount" {...bind("amount")} />}
          {mode === "roundOff" && <ChoicePicker label="Round to" choices={ROUNDING_STEPS} value={roundingStepId} onChange={setRoundingStepId} />}
          {mode === "percentChange" && (
            <>
              <AmountField label="Old value" {...bind("oldValue")} />
              <AmountField label="New value" {...bind("newValue")} />
            </>
          )}
          {mode === "percentOf" && (
            <>
              <AmountField label="This number" {...bind("part")} />
              <AmountField label="Out of" {...bind("total")} />
            </>
          )}
        </>
      }
      result={<ResultPanel outcome={outcome} />}
    />
  );
}
