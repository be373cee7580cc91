import { Link } from "react-router-dom";
import { formatDate } from "@/shared/format";
import { ToneText, TruncatedTooltip } from "@/shared/kit";
import { ContactPersonHoverCard, CustomerHoverCard, ProductHoverTooltip } from "@/features/sales";
import { perLine, type ColumnDescriptor } from "@/shared/table";
import type { PendingLine, PendingOrderRow } from "../deliveryDeskTypes";

/** Current stock and quantities still expected from suppliers, by product code id. */
export type CodeQuantities = { stock: Readonly<Record<string, number>>; pendingArrival: Readonly<Record<string, number>> };

type ColumnOptions = CodeQuantities & { refresh: () => void; productTooltips: boolean };

const quantityOf = (quantities: Readonly<Record<string, number>>, line: PendingLine) => {
  const value = line.idOfProductCode ? quantities[line.idOfProductCode] : undefined;
  return typeof value === "number" && Number.isFinite(value) ? value : 0;
};

const deliveredOf = (row: PendingOrderRow, line: PendingLine) => row.deliveryData?.find((entry) => entry._id === line._id)?.deliveredQty ?? 0;

/** A line's stock with its unit; none left reads in bold red. */
export function StockCell({ stock, unit }: { stock: number; unit?: string }) {
  return (
    <ToneText tone={stock === 0 ? "danger" : null} className={stock === 0 ? "font-bold" : undefined}>
      {unit ? `${stock} ${unit}` : stock}
    </ToneText>
  );
}

/** The columns of "delivery-pending-table". */
export function pendingColumns({ stock, pendingArrival, refresh, productTooltips }: ColumnOptions): ColumnDescriptor<PendingOrderRow>[] {
  return [
    {
      key: "customer",
      label: "Customer",
      render: (row) => <CustomerHoverCard id={row.idOfCustomer} name={row.customerName} refresh={refresh} nameLimit={25} />,
    },
    {
      key: "contactPerson",
      label: "Contact Person",
      render: (row) => <ContactPersonHoverCard id={row.idOfContactPerson} name={row.cpName} refresh={refresh} />,
    },
    {
      key: "productCode",
      label: "Product",
      render: (row) =>
        perLine(row.products, (line) => (
          <ProductHoverTooltip
            name={line.productCodeName}
            description={line.description}
            make={line.make}
            quantity={line.quantity}
            unit={line.unit}
            isToolTipDisabled={!productTooltips}
          />
        )),
    },
    {
      key: "currentStock",
      label: "Current Stock",
      render: (row) => perLine(row.products, (line) => <StockCell stock={quantityOf(stock, line)} unit={line.unit} />),
    },
    { key: "pendingArrival", label: "Pen Arr", render: (row) => perLine(row.products, (line) => quantityOf(pendingArrival, line)) },
    { key: "qtyDelivered", label: "Dlvd", render: (row) => perLine(row.products, (line) => deliveredOf(row, line)) },
    { key: "totalQty", label: "Total", render: (row) => perLine(row.products, (line) => line.quantity ?? 0) },
    {
      key: "pendingQty",
      label: "Pend",
      render: (row) => perLine(row.products, (line) => Math.max(0, (line.quantity ?? 0) - deliveredOf(row, line))),
    },
    { key: "poDate", label: "PO Date", render: (row) => formatDate(row.po?.poDate) },
    { key: "poNo", label: "PO No", render: (row) => <TruncatedTooltip text={row.po?.poNumber} max={10} /> },
    {
      key: "actions",
      label: "View",
      render: (row) => (
        <Link className="text-accent underline-offset-2 hover:underline" to={`/enquiry/orders/${row._id}`}>
          View
        </Link>
      ),
    },
  ];
}
