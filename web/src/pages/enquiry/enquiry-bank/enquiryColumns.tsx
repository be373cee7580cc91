import { sumNet } from "@vornhal/model/records/enquiryAmounts";
import { Link } from "react-router-dom";
import { formatDate, formatRupeesTwoDecimals } from "@/shared/format";
import { Button, TruncatedTooltip } from "@/shared/kit";
import { ContactPersonHoverCard, CustomerHoverCard, productRender } from "@/features/sales";
import type { ColumnDescriptor } from "@/shared/table";
import type { EnquiryRow } from "./enquiryBankRequests";
import { enquiryStatusLabel } from "@/features/sales/enquiryStatusLabel";
import { PriceCell, unitText } from "./PriceCell";

type ColumnOptions = {
  refresh: () => void;
  /** Set while the queued filter is on and the user may send: "Send Mail" for a queued row. */
  sendMail?: (row: EnquiryRow) => void;
};

const perLine = (row: EnquiryRow, render: (line: NonNullable<EnquiryRow["products"]>[number]) => React.ReactNode) => (
  <div className="flex flex-col gap-1">
    {(row.products ?? []).map((line, index) => (
      <div key={line._id ?? index}>{render(line)}</div>
    ))}
  </div>
);

/** The columns of "enquiry-table". */
export function enquiryColumns({ refresh, sendMail }: ColumnOptions): ColumnDescriptor<EnquiryRow>[] {
  return [
    { key: "customer", label: "Customer", render: (row) => <CustomerHoverCard id={row.idOfCustomer} name={row.nameOfCustomer} refresh={refresh} /> },
    {
      key: "cp",
      label: "CP",
      render: (row) => <ContactPersonHoverCard id={row.idOfContactPerson} name={row.nameOfContactPerson} refresh={refresh} />,
    },
    {
      key: "product",
      label: "Product",
      render: (row) =>
        perLine(row, (line) =>
          productRender({ productId: line._id ?? "", productName: line.nameOfProductCode ?? "", universalProductId: line.idOfProductCode, refresh }),
        ),
    },
    { key: "quantity", label: "Quantity", render: (row) => perLine(row, (line) => `${line.quantity ?? ""} ${unitText(line)}`.trim()) },
    { key: "price", label: "Price/Unit", render: (row) => perLine(row, (line) => <PriceCell line={line} />) },
    { key: "total", label: "Total", render: (row) => formatRupeesTwoDecimals(sumNet(row.products)) },
    { key: "enquiryNo", label: "Enquiry No", render: (row) => <TruncatedTooltip text={row.enquiryNo} max={10} /> },
    { key: "quotationNo", label: "Quotation No", defaultVisible: false, render: (row) => row.quotationNoShort || "—" },
    { key: "dateOfEnquiry", label: "Date Of Enquiry", render: (row) => formatDate(row.dateOfEnquiry) },
    { key: "status", label: "Status", render: (row) => enquiryStatusLabel(row.currentStatus) },
    { key: "poNumber", label: "PO Number", defaultVisible: false, render: (row) => row.po?.poNumber ?? "" },
    { key: "poDate", label: "PO Date", defaultVisible: false, render: (row) => formatDate(row.po?.poDate) },
    {
      key: "folder",
      label: "Folder",
      defaultVisible: false,
      render: (row) => <span style={{ color: row.colorOfEnquiryFolder }}>{row.nameOfEnquiryFolder ?? ""}</span>,
    },
    { key: "createdBy", label: "Created By", render: (row) => (row.nameOfCreatedBy ?? "").toUpperCase() },
    {
      key: "actions",
      label: "Actions",
      render: (row) => (
        <div className="flex items-center gap-2">
          <Link className="text-accent underline-offset-2 hover:underline" to={`/enquiry/view/${row._id}`}>
            View
          </Link>
          {sendMail && row.isQueued ? (
            <Button size="sm" variant="secondary" onPress={() => sendMail(row)}>
              Send Mail
            </Button>
          ) : null}
        </div>
      ),
    },
  ];
}
