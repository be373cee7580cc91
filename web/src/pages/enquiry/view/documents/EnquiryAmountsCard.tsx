import type { EnquiryRead } from "@vornhal/model";
import {
  hasDiscount,
  sumAdditionalCharges,
  sumDiscount,
  sumGrandTotal,
  sumGross,
  sumInclTax,
  sumNet,
  sumTax,
} from "@vornhal/model/records/enquiryAmounts";
import type { ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";
import { formatRupeesTwoDecimals } from "@/shared/format";
import { discountHint } from "@/features/sales";

export type EnquiryAmountsCardProps = { Enquiry: EnquiryRead };

type Tone = "default" | "muted" | "danger" | "strong" | "grand";

const toneClass: Record<Tone, string> = {
  default: "",
  muted: "text-muted",
  danger: "text-danger",
  strong: "font-semibold",
  grand: "text-lg font-bold",
};

function AmountRow({ label, value, hint, tone = "default" }: { label: string; value: ReactNode; hint?: string; tone?: Tone }) {
  return (
    <div className={mergeClassNames("flex items-baseline justify-between gap-3 text-sm", toneClass[tone])}>
      <span>{label}</span>
      <span className="flex flex-col items-end">
        <span data-amount-of={label}>{value}</span>
        {hint ? <span className="text-xs text-muted">{hint}</span> : null}
      </span>
    </div>
  );
}

const Separator = () => <hr className="border-border" />;

const chargeCountText = (count: number) => `${count} ${count === 1 ? "charge" : "charges"}`;

/** "Amounts": the enquiry's gross, discount, tax, charges and grand total. */
export function EnquiryAmountsCard({ Enquiry }: EnquiryAmountsCardProps) {
  const lines = Enquiry.products ?? [];
  const charges = Enquiry.additionalCharges ?? [];
  const chargesSum = sumAdditionalCharges(charges);
  return (
    <section aria-label="Amounts" className="flex flex-col gap-2 rounded-2xl border border-border bg-surface p-4">
      <h3 className="text-base font-semibold">Amounts</h3>
      <AmountRow label="Gross (before discount)" value={formatRupeesTwoDecimals(sumGross(lines))} />
      {hasDiscount(lines) ? (
        <AmountRow label="Discount" tone="danger" value={`-${formatRupeesTwoDecimals(sumDiscount(lines))}`} hint={discountHint(lines)} />
      ) : (
        <AmountRow label="Discount" tone="muted" value="No discount" />
      )}
      <Separator />
      <AmountRow label="Total (excl. tax)" tone="strong" value={formatRupeesTwoDecimals(sumNet(lines))} />
      <AmountRow label="Tax (GST)" tone="muted" value={`+${formatRupeesTwoDecimals(sumTax(lines))}`} />
      <AmountRow label="Total (incl. tax)" tone="strong" value={formatRupeesTwoDecimals(sumInclTax(lines))} />
      {charges.length > 0 ? (
        <AmountRow
          label="Additional charges (incl. tax)"
          tone="muted"
          value={`${chargesSum < 0 ? "-" : "+"}${formatRupeesTwoDecimals(Math.abs(chargesSum))}`}
          hint={chargeCountText(charges.length)}
        />
      ) : (
        <AmountRow label="Additional charges (incl. tax)" tone="muted" value="None" />
      )}
      <Separator />
      <AmountRow label="Grand total" tone="grand" value={formatRupeesTwoDecimals(sumGrandTotal(lines, charges))} />
    </section>
  );
}
