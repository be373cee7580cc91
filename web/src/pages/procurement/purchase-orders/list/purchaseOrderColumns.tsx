import { formatCurrency, formatDate, formatDateLong, MISSING } from "@/shared/format";
import { Button } from "@/shared/kit";
import { purchaseOrderStatusOf } from "@/features/purchaseOrders";
import { perLine, type ColumnDescriptor } from "@/shared/table";
import type { PurchaseOrderListRow } from "@vornhal/model/requests";

const textOr = (value: string | null | undefined) => value?.trim() || MISSING;
const rupees = (value: number | null | undefined) => formatCurrency(value ?? 0);

function StatusText({ status }: { status: string | null | undefined }) {
  const display = purchaseOrderStatusOf(status);
  return <span className={`font-medium ${display.listTextClass}`}>{display.label || MISSING}</span>;
}

/** The columns of the purchase-order list; "View" opens the order. */
export function purchaseOrderColumns(onView: (row: PurchaseOrderListRow) => void): ColumnDescriptor<PurchaseOrderListRow>[] {
  return [
    { key: "supplier", label: "Supplier", render: (row) => textOr(row.supplierName) },
    { key: "supplierCp", label: "Supplier CP", render: (row) => textOr(row.supplierContactPersonName) },
    {
      key: "productCodes",
      label: "Products",
      render: (row) =>
        row.productCodeNames?.length
          ? perLine(
              row.productCodeNames.map((name) => ({ name })),
              (line) => line.name,
            )
          : MISSING,
    },
    { key: "qty", label: "Qty", render: (row) => row.totalQuantity ?? 0 },
    { key: "price", label: "Price", render: (row) => rupees(row.productsSubtotal) },
    { key: "totalAmount", label: "Total (incl. tax)", render: (row) => rupees(row.totalAmount) },
    { key: "dateOfPo", label: "PO Date", render: (row) => formatDate(row.dateOfPo) },
    { key: "poNumber", label: "PO Number", render: (row) => textOr(row.poNumber) },
    { key: "createdAt", label: "Created", defaultVisible: false, render: (row) => formatDateLong(row.createdAt) },
    { key: "status", label: "Status", render: (row) => <StatusText status={row.currentStatus} /> },
    {
      key: "actions",
      label: "View",
      render: (row) => (
        <Button size="sm" variant="secondary" onPress={() => onView(row)}>
          View
        </Button>
      ),
    },
  ];
}
