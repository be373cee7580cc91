import type { EventVendorGroup } from "@vornhal/model/records/sourcingEnquiryList";
import { formatNumber, MISSING } from "@/shared/format";
import { Button } from "@/shared/kit";
import type { ColumnDescriptor } from "@/shared/table";
import { VendorStatusCell } from "./vendorStatusCell";

/** One entry a line of the vendor's share. */
function PerLine({ group, text }: { group: EventVendorGroup; text: (line: EventVendorGroup["lines"][number]) => string }) {
  if (group.lines.length === 0) return <>{MISSING}</>;
  return (
    <div className="flex flex-col">
      {group.lines.map((line) => (
        <span key={line.lineItemId}>{text(line) || MISSING}</span>
      ))}
    </div>
  );
}

/** The vendors table of the event detail; "View" opens the vendor page. */
export function vendorColumns(eventStatus: string, onView: (group: EventVendorGroup) => void): ColumnDescriptor<EventVendorGroup>[] {
  return [
    { key: "supplier", label: "Supplier", render: (group) => group.supplierName || MISSING },
    {
      key: "contactPerson",
      label: "Contact Person",
      render: (group) => (
        <div className="flex flex-col">
          <span>{group.contactPersonName || MISSING}</span>
          {group.contactPersonEmail ? <span className="text-xs text-muted">{group.contactPersonEmail}</span> : null}
        </div>
      ),
    },
    { key: "productCodes", label: "Product Codes", render: (group) => <PerLine group={group} text={(line) => line.productCodeName} /> },
    {
      key: "quantity",
      label: "Qty",
      render: (group) => <PerLine group={group} text={(line) => `${formatNumber(line.quantity)}${line.unitName ? ` ${line.unitName}` : ""}`} />,
    },
    { key: "make", label: "Make", render: (group) => <PerLine group={group} text={(line) => line.makes.map((make) => make.name).join(", ")} /> },
    { key: "status", label: "Status", render: (group) => <VendorStatusCell eventStatus={eventStatus} group={group} /> },
    {
      key: "actions",
      label: "",
      render: (group) => (
        <Button size="sm" variant="secondary" onPress={() => onView(group)}>
          View
        </Button>
      ),
    },
  ];
}
