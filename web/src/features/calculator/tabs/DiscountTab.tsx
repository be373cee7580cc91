import { useState } from "react";
import { computeDiscount, DISCOUNT_MODES, type DiscountMode } from "../logic/discount";
import { parseAmount } from "../logic/worksheet";
import { ResultPanel } from "../ui/ResultPanel";
import { AmountField, ChoicePicker, WorksheetLayout } from "../ui/fields";
import { useFieldValues } from "../ui/useFieldValues";

type Field =
  "listPrice" | "discount" | "quantity" | "targetPrice" | "discountedPrice" | "d1" | "d2" | "d3" | "d4" | "costPrice" | "margin" | "sellingPrice";

export function DiscountTab() {
  const [mode, setMode] = useState<DiscountMode>("priceAfterDiscount");
  const { values, bind } = useFieldValues<Field>();
  const read = (key: Field) => parseAmount(values[key]);

  const outcome = computeDiscount(mode, {
    listPrice: read("listPrice"),
    discount: read("discount"),
    quantity: read("quantity"),
    targetPrice: read("targetPrice"),
    discountedPrice: read("discountedPrice"),
    discounts: [read("d1"), read("d2"), read("d3"), read("d4")],
    costPrice: read("costPrice"),
    margin: read("margin"),
    sellingPrice: read("sellingPrice"),
  });

  const fields = {
    priceAfterDiscount: (
      <>
        <AmountField label="List price" {...bind("listPrice")} />
        <AmountField label="Discount" suffix="%" {...bind("discount")} />
        <AmountField label="Quantity" optional {...bind("quantity")} />
      </>
    ),
    discountForTarget: (
      <>
        <AmountField label="List price" {...bind("listPrice")} />
        <AmountField label="Price the customer wants" {...bind("targetPrice")} />
      </>
    ),
    priceBeforeDiscount: (
      <>
        <AmountField label="Price after discount" {...bind("discountedPrice")} />
        <AmountField label="Discount applied" suffix="%" {...bind("discount")} />
      </>
    ),
    chainedDiscounts: (
      <>
        <AmountField label="List price" optional {...bind("listPrice")} />
        {(["d1", "d2", "d3", "d4"] as const).map((key, i) => (
          <AmountField key={key} label={`Discount ${i + 1}`} suffix="%" {...bind(key)} />
        ))}
      </>
    ),
    priceFromMargin: (
      <>
        <AmountField label="Cost price" {...bind("costPrice")} />
        <AmountField label="Margin wanted" suffix="% of selling price" {...bind("margin")} />
      </>
    ),
    marginAndMarkup: (
      <>
        <AmountField label="Cost price" {...bind("costPrice")} />
        <AmountField label="Selling price" {...bind("sellingPrice")} />
        <AmountField label="Quantity" optional {...bind("quantity")} />
      </>
    ),
  } satisfies Record<DiscountMode, React.ReactNode>;

  return (
    <WorksheetLayout
      inputs={
        <>
          <ChoicePicker label="What do you want to find?" choices={DISCOUNT_MODES} value={mode} onChange={(id) => setMode(id as DiscountMode)} />
          {fields[mode]}
        </>
      }
      result={<ResultPanel outcome={outcome} />}
    />
  );
}
