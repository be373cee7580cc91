import { formatCurrency } from "@/shared/format";
import { ToneText } from "@/shared/kit";
import type { ViewedCharge } from "@/features/sales/AdditionalChargesViewTable";
import { InfoCard } from "@/features/sales/InfoCard";
import { chargesInclTax, orderValue } from "./orderValue";
import type { SalesOrderLine } from "./salesOrderTypes";

const withTax = (amount: number, tax: number) => `${formatCurrency(amount)} (+${formatCurrency(tax)} tax)`;

/** The goods value of the order, delivered and pending; charges are only mentioned, not added. */
export function OrderValueCard({ lines, charges }: { lines: readonly Partial<SalesOrderLine>[]; charges: readonly ViewedCharge[] }) {
  const value = orderValue(lines);
  return (
    <InfoCard
      title="Order Value"
      rows={[
        { label: "Value (excl. tax)", value: formatCurrency(value.valueExclTax) },
        { label: "Value (incl. tax)", value: <strong>{formatCurrency(value.valueInclTax)}</strong> },
      ]}
    >
      <hr className="border-border" />
      <dl className="grid grid-cols-[max-content_1fr] gap-x-4 gap-y-2 text-sm">
        <dt className="text-muted">Delivered</dt>
        <dd className="text-success">{withTax(value.deliveredExclTax, value.deliveredTax)}</dd>
        <dt className="text-muted">Pending</dt>
        <dd>
          <ToneText tone={value.pendingInclTax > 0 ? "warning" : "success"}>{withTax(value.pendingExclTax, value.pendingTax)}</ToneText>
        </dd>
      </dl>
      {charges.length > 0 ? (
        <p className="text-xs text-muted">
          Figures cover goods only. Additional charges of {formatCurrency(chargesInclTax(charges))} (incl. tax) are listed below.
        </p>
      ) : null}
    </InfoCard>
  );
}
