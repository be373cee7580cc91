import { sumInclTax, sumNet, type AmountLine } from "@vornhal/model/records/enquiryAmounts";
import { fieldBoxClass, Labelled } from "@/shared/forms";
import { formatRupeesAccounting } from "@/shared/format";

/** The running totals of a purchase order's lines, without its additional charges. */
export function POTotal({ lines }: { lines: readonly AmountLine[] | undefined }) {
  return (
    <>
      <Labelled label="Subtotal (excl. Tax)">
        <input readOnly tabIndex={-1} className={fieldBoxClass()} value={formatRupeesAccounting(sumNet(lines))} />
      </Labelled>
      <Labelled label="Total (incl. Tax)">
        <input readOnly tabIndex={-1} className={fieldBoxClass()} value={formatRupeesAccounting(sumInclTax(lines))} />
      </Labelled>
    </>
  );
}
