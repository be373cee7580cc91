import { formatCurrency } from "@/shared/format/numbers";
import { DataTable } from "@/shared/table/DataTable";
import type { ColumnDescriptor } from "@/shared/table/columnTypes";

/** A charge as documents carry it; receipts add the remark of the parent document's charge. */
export type ViewedCharge = {
  _id?: string;
  title?: string | null;
  amount?: number | null;
  taxRateInPercentage?: number | null;
  remark?: string | null;
  parentRemark?: string | null;
};

const numberOf = (value: number | null | undefined) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

/** The amount with its tax. */
export const chargeTotal = (charge: ViewedCharge) => numberOf(charge.amount) * (1 + numberOf(charge.taxRateInPercentage) / 100);

const remarkText = (remark: string | null | undefined) => remark?.trim() || "—";

function chargeColumns(withParentRemarks: boolean): ColumnDescriptor<ViewedCharge>[] {
  const columns: ColumnDescriptor<ViewedCharge>[] = [
    { key: "title", label: "Charge type", render: (charge) => charge.title ?? "" },
    { key: "amount", label: "Amount", render: (charge) => formatCurrency(numberOf(charge.amount)) },
    { key: "total", label: "Total", render: (charge) => formatCurrency(chargeTotal(charge)) },
    { key: "tax", label: "Tax %", render: (charge) => numberOf(charge.taxRateInPercentage) },
  ];
  if (withParentRemarks) columns.push({ key: "parentRemark", label: "Order Remark", render: (charge) => remarkText(charge.parentRemark) });
  columns.push({ key: "remark", label: withParentRemarks ? "Receipt Remark" : "Remark", render: (charge) => remarkText(charge.remark) });
  return columns;
}

export type AdditionalChargesViewTableProps = { id?: string; charges: ViewedCharge[] | null | undefined };

/** The charges of a document, read-only, with their total including tax. */
export function AdditionalChargesViewTable({ id, charges }: AdditionalChargesViewTableProps) {
  if (!charges || charges.length === 0) return null;
  const withParentRemarks = charges.some((charge) => Boolean(charge.parentRemark?.trim()));
  const sum = charges.reduce((total, charge) => total + chargeTotal(charge), 0);
  return (
    <section className="flex flex-col gap-2">
      <h3 className="text-base font-semibold">Additional Charges</h3>
      <DataTable
        id={id}
        columns={chargeColumns(withParentRemarks)}
        data={charges}
        keyExtractor={(charge) => charge._id ?? `${charge.title}-${charges.indexOf(charge)}`}
        emptyMessage="No additional charges."
      />
      <p className="text-right text-sm font-semibold">
        Total (incl. tax): <span>{formatCurrency(sum)}</span>
      </p>
    </section>
  );
}
