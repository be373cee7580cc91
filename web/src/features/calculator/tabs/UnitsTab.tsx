import { Button } from "@heroui/react";
import { ArrowLeftRight } from "lucide-react";
import { useState } from "react";
import { computeUnits, findCategory, UNIT_CATEGORIES } from "../logic/units";
import { parseAmount } from "../logic/worksheet";
import { ResultPanel } from "../ui/ResultPanel";
import { AmountField, ChoicePicker, WorksheetLayout } from "../ui/fields";

/** The Units field accepts up to ten decimals. */
const VALUE_PATTERN = /^[+-]?[\d,]*(\.\d{0,10})?$/;

export function UnitsTab() {
  const [categoryId, setCategoryId] = useState<string | null>(null);
  const [from, setFrom] = useState<string | null>(null);
  const [to, setTo] = useState<string | null>(null);
  const [valueText, setValueText] = useState("1");
  const category = findCategory(categoryId ?? undefined);
  const unitChoices = (category?.units ?? []).map((u) => ({ id: u.key, label: u.label }));

  const chooseCategory = (id: string) => {
    const chosen = findCategory(id);
    setCategoryId(id);
    setFrom(chosen?.defaultFrom ?? null);
    setTo(chosen?.defaultTo ?? null);
  };

  const outcome = computeUnits({
    categoryId: categoryId ?? undefined,
    value: parseAmount(valueText),
    from: from ?? undefined,
    to: to ?? undefined,
  });

  return (
    <WorksheetLayout
      inputs={
        <>
          <ChoicePicker
            label="Category"
            placeholder="Select what you are converting"
            choices={UNIT_CATEGORIES}
            value={categoryId}
            onChange={chooseCategory}
          />
          <AmountField
            label="Value"
            value={valueText}
            onChange={(text) => {
              if (VALUE_PATTERN.test(text)) setValueText(text);
            }}
          />
          {category && (
            <>
              <ChoicePicker label="From" choices={unitChoices} value={from} onChange={setFrom} />
              <Button
                variant="secondary"
                size="sm"
                className="self-start"
                onPress={() => {
                  setFrom(to);
                  setTo(from);
                }}
              >
                <ArrowLeftRight size={16} aria-hidden />
                Swap
              </Button>
              <ChoicePicker label="To" choices={unitChoices} value={to} onChange={setTo} />
            </>
          )}
        </>
      }
      result={<ResultPanel outcome={outcome} />}
    />
  );
}
