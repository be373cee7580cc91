import {
  effectiveDiscountPercentage,
  hasDiscount,
  sumDiscount,
  sumGross,
  sumInclTax,
  sumNet,
  sumTax,
  type AmountLine,
} from "@vornhal/model/records/enquiryAmounts";
import { Info } from "lucide-react";
import { useState } from "react";
import { formatRupeesAccounting, formatRupeesTwoDecimals } from "@/shared/format";

function Breakdown({ lines }: { lines: readonly AmountLine[] }) {
  const discounted = hasDiscount(lines);
  return (
    <dl className="grid grid-cols-[auto_auto] gap-x-4 gap-y-1 text-xs">
      <dt>Gross (before discount)</dt>
      <dd className="text-right">{formatRupeesTwoDecimals(sumGross(lines))}</dd>
      <dt>Discount</dt>
      {discounted ? (
        <dd className="text-right text-danger">
          −{formatRupeesTwoDecimals(sumDiscount(lines))}{" "}
          <span className="text-muted">{effectiveDiscountPercentage(lines).toFixed(2)}% effective</span>
        </dd>
      ) : (
        <dd className="text-right text-muted">No discount</dd>
      )}
      <dt>Total (excl. tax)</dt>
      <dd className="text-right">{formatRupeesTwoDecimals(sumNet(lines))}</dd>
      <dt>Tax (GST)</dt>
      <dd className="text-right">+{formatRupeesTwoDecimals(sumTax(lines))}</dd>
      <dt className="font-semibold">Total (incl. tax)</dt>
      <dd className="text-right font-semibold">{formatRupeesTwoDecimals(sumInclTax(lines))}</dd>
    </dl>
  );
}

/** The running total of the lines, excluding or (after a click) including tax, with its breakdown. */
export function EnquiryTotal({ lines }: { lines: readonly AmountLine[] }) {
  const [withTax, setWithTax] = useState(false);
  const toggle = () => setWithTax((current) => !current);
  const total = withTax ? sumInclTax(lines) : sumNet(lines);
  return (
    <div className="flex flex-col gap-1 text-sm">
      <span className="flex items-center gap-1 font-medium">
        <button type="button" title="Click to toggle tax inclusion" onClick={toggle}>
          {withTax ? "Total (incl. Tax)" : "Total (excl. Tax)"}
        </button>
        <details className="relative">
          <summary aria-label="Amount Breakdown" className="cursor-pointer list-none text-muted">
            <Info className="size-3.5" aria-hidden />
          </summary>
          <div className="absolute right-0 z-20 mt-1 w-72 rounded-xl border border-border bg-overlay p-3 shadow-lg">
            <p className="mb-2 font-semibold">Amount Breakdown</p>
            <Breakdown lines={lines} />
          </div>
        </details>
      </span>
      <input
        readOnly
        aria-label="Enquiry total"
        title="Click to toggle tax inclusion"
        value={formatRupeesAccounting(total)}
        onClick={toggle}
        className="h-10 w-full cursor-pointer rounded-xl border border-border bg-field px-3 text-sm"
      />
    </div>
  );
}
