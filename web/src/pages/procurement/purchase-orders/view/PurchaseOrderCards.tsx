import type { PurchaseOrderRead } from "@vornhal/model/records/purchaseOrderRecords";
import { formatCurrency, formatDateLong } from "@/shared/format";
import { poRevisionText, purchaseOrderStatusOf, purchaseOrderViewTotals } from "@/features/purchaseOrders";
import { InfoCard, type InfoRow } from "@/features/sales/InfoCard";
import { StatusChip } from "@/features/sourcing";

const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

/** The address parts that are set, joined by ", ". */
function addressText(address: NonNullable<PurchaseOrderRead["supplierDetails"]>["address"]): string {
  if (!address) return "";
  return [address.plotNo, address.street, address.city, address.state, address.country, address.postalCode]
    .map((part) => part?.trim())
    .filter(Boolean)
    .join(", ");
}

function StatusValue({ status }: { status: string }) {
  const display = purchaseOrderStatusOf(status);
  // A status the model does not know is shown as it came, its first letter in capitals.
  return <StatusChip color={display.color}>{status === display.label ? capitalised(status) : display.label}</StatusChip>;
}

function PoNumberValue({ order }: { order: PurchaseOrderRead }) {
  const revision = poRevisionText(order.poNumberData);
  if (!order.poNumber && !revision) return null;
  return (
    <span className="flex flex-wrap items-center gap-2">
      <span>{order.poNumber || "—"}</span>
      {revision ? <StatusChip color="warning">{revision}</StatusChip> : null}
    </span>
  );
}

function infoRows(order: PurchaseOrderRead): InfoRow[] {
  const totals = purchaseOrderViewTotals(order.products, order.additionalCharges);
  const rows: Array<InfoRow | false> = [
    { label: "PO Number", value: <PoNumberValue order={order} /> },
    Boolean(order.supplierQuotationNo) && { label: "Supplier Quotation No", value: order.supplierQuotationNo },
    Boolean(order.offerDate) && { label: "Offer Date", value: formatDateLong(order.offerDate) },
    { label: "Status", value: <StatusValue status={order.currentStatus} /> },
    { label: "Date of PO", value: formatDateLong(order.dateOfPo) },
    { label: "Created By", value: order.nameOfCreatedBy?.trim().toUpperCase() },
    { label: "Created At", value: formatDateLong(order.createdAt) },
    { label: "Subtotal (excl. tax)", value: formatCurrency(totals.subtotal) },
    { label: "Total (incl. tax)", value: formatCurrency(totals.total) },
  ];
  return rows.filter((row): row is InfoRow => row !== false);
}

/** The supplier, the order's facts and totals, and the contact person it is addressed to. */
export function PurchaseOrderCards({ order }: { order: PurchaseOrderRead }) {
  const contact = order.supplierCpDetails;
  return (
    <div className="grid grid-cols-1 gap-4 lg:grid-cols-3">
      <InfoCard
        title="Supplier"
        rows={[
          { label: "Name", value: order.nameOfSupplier },
          { label: "Address", value: addressText(order.supplierDetails?.address) },
          { label: "GST", value: order.supplierDetails?.gstNumber },
        ]}
      />
      <InfoCard title="Purchase Order Info" rows={infoRows(order)} />
      <InfoCard
        title="Supplier Contact Person"
        rows={[
          { label: "Name", value: order.nameOfSupplierContactPerson },
          { label: "Email", value: contact?.email },
          { label: "Phone", value: contact?.phoneNumber },
          { label: "Post / Role", value: contact?.post },
        ]}
      />
    </div>
  );
}
