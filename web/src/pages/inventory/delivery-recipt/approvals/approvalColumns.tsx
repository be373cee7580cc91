import { formatDate, formatDateTime } from "@/shared/format";
import { CustomerHoverCard } from "@/features/sales";
import type { ColumnDescriptor } from "@/shared/table";
import type { DeliveryEntryRow } from "../deliveryDeskTypes";
import { deliveredByName, entryProducts, entryQuantities, viewEntryColumn } from "../entryCells";

type ColumnOptions = { productTooltips: boolean; onView: (entry: DeliveryEntryRow) => void };

/** The columns of "delivery-pending-approvals-table". */
export function approvalColumns({ productTooltips, onView }: ColumnOptions): ColumnDescriptor<DeliveryEntryRow>[] {
  return [
    { key: "products", label: "Products", render: (row) => entryProducts(row, productTooltips) },
    { key: "qty", label: "Qty", render: entryQuantities },
    { key: "deliveredBy", label: "Delivered By", render: deliveredByName },
    {
      key: "customer",
      label: "Customer",
      defaultVisible: false,
      render: (row) => <CustomerHoverCard id={row.idOfCustomer} name={row.customerName} />,
    },
    { key: "deliveryDate", label: "Delivery Date", render: (row) => formatDate(row.deliveryDate) },
    { key: "date", label: "Uploaded", render: (row) => formatDateTime(row.createdAt) },
    viewEntryColumn(onView),
  ];
}
