import { GST_SLABS } from "@vornhal/model/records/gstSlabs";
import { mergeClassNames } from "@/core/theme";
import { fieldBoxClass } from "@/shared/forms";

export type LinePriceKey = "pricePerUnit" | "discountInPercentage" | "taxRateInPercentage";

type LinePriceFieldsProps = {
  line: Record<LinePriceKey, number>;
  /** The product code fixes the tax rate. */
  taxLocked: boolean;
  onChange: (key: LinePriceKey, value: number) => void;
};

/** A discount as typed, held to 0–100 so that no line's amount after discount turns negative or exceeds its price. */
const discountAsTyped = (text: string): number => {
  const typed = Number(text);
  return Number.isFinite(typed) ? Math.min(100, Math.max(0, typed)) : 0;
};

/** A line's unit price in rupees, its discount and its GST slab, as three cells of the line's row. */
export function LinePriceFields({ line, taxLocked, onChange }: LinePriceFieldsProps) {
  const number = (key: LinePriceKey) => (text: string) => onChange(key, text === "" ? 0 : Number(text));
  return (
    <>
      <div className="relative">
        <span aria-hidden className="pointer-events-none absolute inset-y-0 left-2 flex items-center text-muted">
          ₹
        </span>
        <input
          aria-label="Unit Price"
          type="number"
          min={0}
          step={0.01}
          className={mergeClassNames(fieldBoxClass(), "pl-6")}
          value={line.pricePerUnit}
          onChange={(event) => number("pricePerUnit")(event.target.value)}
        />
      </div>
      <input
        aria-label="Discount (%)"
        type="number"
        min={0}
        max={100}
        className={fieldBoxClass()}
        value={line.discountInPercentage}
        onChange={(event) => onChange("discountInPercentage", discountAsTyped(event.target.value))}
      />
      <select
        aria-label="Tax"
        className={fieldBoxClass()}
        value={String(line.taxRateInPercentage)}
        disabled={taxLocked}
        onChange={(event) => number("taxRateInPercentage")(event.target.value)}
      >
        <option value="" disabled>
          Select Tax
        </option>
        {GST_SLABS.map((slab) => (
          <option key={slab} value={String(slab)}>
            {slab}%
          </option>
        ))}
      </select>
    </>
  );
}
