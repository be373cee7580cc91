import { fieldBoxClass, Labelled } from "@/shared/forms";
import { formatQuotationAmount, lineTotal, netRate } from "@/features/sourcing";
import { gstSlabOptions } from "@/features/masterRecords";
import { mergeClassNames } from "@/core/theme";
import { typedRate } from "./buildStaffQuotation";
import type { LineEntry } from "./quotationFormState";

/** Cuts a typed number to `digits` fraction digits; anything but digits and one point is dropped. */
export function limitFraction(text: string, digits: number): string {
  const [whole = "", ...rest] = text.replace(/[^\d.]/g, "").split(".");
  return rest.length === 0 ? whole : `${whole}.${rest.join("").slice(0, digits)}`;
}

/** A discount as typed, held within 0 to 100 with two fraction digits. */
const discountText = (text: string) => {
  const limited = limitFraction(text, 2);
  return Number(limited) > 100 ? "100" : limited;
};

type QuotationLineFieldsProps = {
  entry: LineEntry;
  quantity: number;
  onChange: (patch: Partial<LineEntry>) => void;
};

/** The rate, tax, discount and remarks of one line, with its net rate and total. */
export function QuotationLineFields({ entry, quantity, onChange }: QuotationLineFieldsProps) {
  const rate = typedRate(entry.rate);
  const discount = Number(entry.discountPercent) || 0;
  const shown = (value: number) => (entry.isNoBid || rate === undefined ? "—" : formatQuotationAmount(value));
  const slabs = gstSlabOptions.some((option) => option.value === entry.taxRatePercent)
    ? gstSlabOptions.map((option) => option.value as number)
    : [entry.taxRatePercent, ...gstSlabOptions.map((option) => option.value)];
  return (
    <div className="grid grid-cols-2 gap-3 p-3 md:grid-cols-5">
      <Labelled label="Rate">
        <input
          className={fieldBoxClass()}
          inputMode="decimal"
          type="number"
          min={0}
          step="0.0001"
          disabled={entry.isNoBid}
          value={entry.rate}
          onChange={(event) => onChange({ rate: limitFraction(event.target.value, 4) })}
        />
      </Labelled>
      <Labelled label="Tax %">
        <select
          className={fieldBoxClass()}
          disabled={entry.isNoBid}
          value={String(entry.taxRatePercent)}
          onChange={(event) => onChange({ taxRatePercent: Number(event.target.value) })}
        >
          <option value="" disabled>
            Select Tax
          </option>
          {slabs.map((slab) => (
            <option key={slab} value={String(slab)}>{`${slab}%`}</option>
          ))}
        </select>
      </Labelled>
      <Labelled label="Discount %">
        <input
          className={fieldBoxClass()}
          inputMode="decimal"
          type="number"
          min={0}
          max={100}
          step="0.01"
          disabled={entry.isNoBid}
          value={entry.discountPercent}
          onChange={(event) => onChange({ discountPercent: discountText(event.target.value) })}
        />
      </Labelled>
      <Labelled label="Net Rate">
        <output className={mergeClassNames(fieldBoxClass(), "flex items-center bg-default")}>
          {shown(netRate(rate ?? NaN, discount, entry.taxRatePercent))}
        </output>
      </Labelled>
      <Labelled label="Total">
        <output className={mergeClassNames(fieldBoxClass(), "flex items-center bg-default")}>
          {shown(lineTotal(rate ?? NaN, discount, entry.taxRatePercent, quantity))}
        </output>
      </Labelled>
      <Labelled label="Remarks" className="col-span-full">
        <textarea
          className={mergeClassNames(fieldBoxClass(), "h-auto py-2")}
          rows={8}
          placeholder="Any notes on this line item…"
          disabled={entry.isNoBid}
          value={entry.remarks}
          onChange={(event) => onChange({ remarks: event.target.value })}
        />
      </Labelled>
    </div>
  );
}
