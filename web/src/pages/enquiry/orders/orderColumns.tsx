import type { ReactNode } from "react";
import { Link } from "react-router-dom";
import { formatDate } from "@/shared/format";
import { ToneText, TruncatedTooltip, type StatusTone } from "@/shared/kit";
import { ContactPersonHoverCard, CustomerHoverCard, ProductHoverTooltip } from "@/features/sales";
import { perLine, type ColumnDescriptor } from "@/shared/table";
import { StatusChip } from "../shared/orderChips";
import type { OrderLine, OrderRow } from "./orderListRequests";

type ColumnOptions = { refresh: () => void; productTooltips: boolean };

const linesOf = (row: OrderRow, render: (line: OrderLine) => ReactNode) => perLine(row.products, render);

const deliveredOf = (row: OrderRow, line: OrderLine) => row.deliveryData?.find((entry) => entry._id === line._id)?.deliveredQty ?? 0;

/** Green once the ordered quantity is reached, amber for a part, muted for none. */
export function deliveredTone(delivered: number, ordered: number): StatusTone {
  if (delivered > 0 && delivered >= ordered) return "success";
  return delivered > 0 ? "warning" : "default";
}

function StatusPill({ delivered }: { delivered: boolean }) {
  return delivered ? <StatusChip tone="success">Delivered</StatusChip> : <StatusChip tone="warning">Pending</StatusChip>;
}

/** The columns of "orders-table". */
export function orderColumns({ refresh, productTooltips }: ColumnOptions): ColumnDescriptor<OrderRow>[] {
  return [
    { key: "customer", label: "Customer", render: (row) => <CustomerHoverCard id={row.idOfCustomer} name={row.customerName} refresh={refresh} /> },
    {
      key: "contactPerson",
      label: "Contact Person",
      render: (row) => <ContactPersonHoverCard id={row.idOfContactPerson} name={row.cpName} refresh={refresh} />,
    },
    {
      key: "productCode",
      label: "Product",
      render: (row) =>
        linesOf(row, (line) => (
          <ProductHoverTooltip
            name={line.productCodeName}
            description={line.description}
            quantity={line.quantity}
            pricePerUnit={line.pricePerUnit}
            unit={line.unit}
            isToolTipDisabled={!productTooltips}
          />
        )),
    },
    {
      key: "qtyDelivered",
      label: "Delivered",
      render: (row) =>
        linesOf(row, (line) => {
          const delivered = deliveredOf(row, line);
          return <ToneText tone={deliveredTone(delivered, line.quantity ?? 0)}>{delivered}</ToneText>;
        }),
    },
    { key: "totalQty", label: "Total Qty", render: (row) => linesOf(row, (line) => line.quantity ?? 0) },
    { key: "poDate", label: "PO Date", render: (row) => formatDate(row.po?.poDate) },
    { key: "poNo", label: "PO No", render: (row) => <TruncatedTooltip text={row.po?.poNumber} max={10} /> },
    { key: "status", label: "Status", render: (row) => <StatusPill delivered={row.isDelivered === true} /> },
    {
      key: "actions",
      label: "",
      render: (row) => (
        <Link className="text-accent underline-offset-2 hover:underline" to={`/enquiry/orders/${row._id}`}>
          View
        </Link>
      ),
    },
    { key: "enquiryNo", label: "Enquiry Ref", defaultVisible: false, render: (row) => row.enquiryNo || "—" },
    { key: "orderDate", label: "Order Date", defaultVisible: false, render: (row) => formatDate(row.dateOfEnquiry) },
  ];
}
