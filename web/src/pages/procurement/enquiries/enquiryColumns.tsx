import type { EnquiryListRow } from "@vornhal/model/records/sourcingEnquiryList";
import { formatDate, MISSING } from "@/shared/format";
import { Button } from "@/shared/kit";
import type { ColumnDescriptor } from "@/shared/table";
import { eventStatusOf } from "@/features/sourcing";

/** One name a line, or "—". */
function NameLines({ names }: { names: readonly string[] | undefined }) {
  if (!names?.length) return <>{MISSING}</>;
  return (
    <div className="flex flex-col">
      {names.map((name, index) => (
        <span key={`${name}-${index}`}>{name}</span>
      ))}
    </div>
  );
}

function StatusText({ status }: { status: string }) {
  const display = eventStatusOf(status);
  const colour = "listTextClass" in display ? display.listTextClass : "";
  return <span className={`font-medium ${colour}`}>{display.label}</span>;
}

/** The columns of the placed RFQ list; "View" opens the event. */
export function enquiryColumns(onView: (row: EnquiryListRow) => void): ColumnDescriptor<EnquiryListRow>[] {
  return [
    { key: "rfqNo", label: "RFQ No", render: (row) => row.rfqNoFormatted || MISSING },
    { key: "suppliers", label: "Suppliers", render: (row) => <NameLines names={row.supplierNames} /> },
    { key: "contactPersons", label: "Supplier CP Mapped", render: (row) => <NameLines names={row.supplierContactPersonNames} /> },
    { key: "productHeads", label: "Product Heads", render: (row) => <NameLines names={row.productHeadNames} /> },
    { key: "productCodes", label: "Product Codes Mapped", defaultVisible: false, render: (row) => <NameLines names={row.productCodeNames} /> },
    { key: "status", label: "Status", render: (row) => <StatusText status={row.currentStatus} /> },
    { key: "releasedAt", label: "Sent", render: (row) => formatDate(row.releasedAt) },
    { key: "closingDate", label: "Closing Date", defaultVisible: false, render: (row) => formatDate(row.closingDate) },
    { key: "createdAt", label: "Created", defaultVisible: false, render: (row) => formatDate(row.createdAt) },
    {
      key: "actions",
      label: "",
      render: (row) => (
        <Button size="sm" variant="secondary" onPress={() => onView(row)}>
          View
        </Button>
      ),
    },
  ];
}
