import { formatDateShortYear, MISSING } from "@/shared/format";
import type { ColumnDescriptor } from "@/shared/table";
import type { AcknowledgmentRow } from "./acknowledgmentRequests";

const text = (value: string | null | undefined) => value || MISSING;

/** The acknowledgment list's columns; the frame adds "Send Button". */
export const acknowledgmentColumns: ColumnDescriptor<AcknowledgmentRow>[] = [
  { key: "customer", label: "Customer", render: (row) => text(row.customerName) },
  { key: "contactPerson", label: "Contact Person", render: (row) => text(row.contactPerson?.name) },
  { key: "enquiryNo", label: "Enquiry No", render: (row) => text(row.enquiryNo) },
  { key: "poNumber", label: "PO No", render: (row) => text(row.poNumber) },
  { key: "poDate", label: "PO Date", defaultVisible: false, render: (row) => formatDateShortYear(row.poDate) },
  { key: "orderDate", label: "Order Upload Date", render: (row) => formatDateShortYear(row.orderDate) },
  {
    key: "products",
    label: "Products",
    render: (row) =>
      row.productNames?.length ? (
        <div className="flex flex-col">
          {row.productNames.map((name, index) => (
            <span key={`${name}-${index}`}>{name}</span>
          ))}
        </div>
      ) : (
        MISSING
      ),
  },
];
