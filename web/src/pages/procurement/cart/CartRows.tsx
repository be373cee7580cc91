import { showModalImperative } from "@/core/modals";
import { Button } from "@/shared/kit";
import { EditRfqModal } from "@/features/sourcing";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { hasPermission, usePerm } from "@/shared/permissions";
import { openAttachmentsModal } from "@/features/masterRecords/attachments/openAttachmentsModal";
import type { CartSupplier } from "@/features/sourcing";

const perLine = (row: CartSupplier, text: (line: CartSupplier["lines"][number]) => string) => (
  <ul className="flex flex-col gap-1">
    {row.lines.map((line) => (
      <li key={line.lineItemId}>{text(line)}</li>
    ))}
  </ul>
);

/** The cart's vendors, one row per invitation, each with its lines and an "Edit". */
export function CartRows({ eventId, rows, onChanged }: { eventId: string; rows: CartSupplier[]; onChanged: () => void }) {
  const canSearchCp = hasPermission(usePerm(), "database.viewSupplierList");
  const edit = (group: CartSupplier) =>
    void showModalImperative<void>(
      (res) => (
        <EditRfqModal
          eventId={eventId}
          group={group}
          canSearchCp={canSearchCp}
          onChanged={onChanged}
          onClose={() => res()}
          openAttachments={(invitationId) => openAttachmentsModal({ entityType: "vendor-invitation", entityId: invitationId, size: "xl" })}
        />
      ),
      { size: "2xl", closeOnBackdropClick: true },
    );
  const columns: ColumnDescriptor<CartSupplier>[] = [
    { key: "supplier", label: "Supplier", render: (row) => row.supplierName },
    {
      key: "contact",
      label: "Contact Person",
      render: (row) => (
        <span className="flex flex-col">
          <span>{row.contactPersonName ?? "—"}</span>
          <span className="text-xs text-muted">{row.contactPersonEmail ?? ""}</span>
        </span>
      ),
    },
    { key: "codes", label: "Product Codes", render: (row) => perLine(row, (line) => line.productCodeName) },
    { key: "qty", label: "Qty", render: (row) => perLine(row, (line) => `${line.quantity} ${line.unitName}`) },
    { key: "make", label: "Make", render: (row) => perLine(row, (line) => line.makes.map((make) => make.name).join(", ") || "—") },
    {
      key: "edit",
      label: "",
      render: (row) => (
        <Button size="sm" variant="secondary" onPress={() => edit(row)}>
          Edit
        </Button>
      ),
    },
  ];
  return <DataTable id="rfq-cart-suppliers" columns={columns} data={rows} keyExtractor={(row) => row.invitationId} />;
}
