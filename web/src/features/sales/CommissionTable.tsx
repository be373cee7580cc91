import type { CommissionEntryRead } from "@vornhal/model";
import { formatCurrency, MISSING } from "@/shared/format";
import { DataTable, type ColumnDescriptor } from "@/shared/table";

/** An associated party expense entry; a percentage entry carries its rate beside the amount. */
export type CommissionRow = CommissionEntryRead;

export const commissionAmountText = (entry: CommissionRow) =>
  entry.isPercentage ? `${entry.percentageAmount ?? 0}%` : formatCurrency(entry.amount ?? 0);

const columns: ColumnDescriptor<CommissionRow>[] = [
  { key: "nameOfCP", label: "Contact Person", render: (entry) => entry.nameOfCP ?? MISSING },
  { key: "amount", label: "Amount", render: commissionAmountText },
  { key: "remarks", label: "Remarks", render: (entry) => entry.remarks?.trim() || MISSING },
];

/** The associated party expense of an enquiry or an order, read-only. */
export function CommissionTable({ id = "enquiry-view-commission", entries }: { id?: string; entries: CommissionRow[] }) {
  return (
    <section aria-label="Associated Party Expense" className="flex flex-col gap-2">
      <h3 className="text-base font-semibold">Associated Party Expense</h3>
      <DataTable
        id={id}
        columns={columns}
        data={entries}
        keyExtractor={(entry) => entry._id ?? `${entry.idOfCP}-${entries.indexOf(entry)}`}
        emptyMessage="No Associated Party Expense entries."
      />
    </section>
  );
}
