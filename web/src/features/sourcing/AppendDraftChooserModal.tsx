import type { ModalResolve } from "@/core/modals";
import { formatDate } from "@/shared/format/dates";
import { Button } from "@/shared/kit/Button";
import { DataTable } from "@/shared/table/DataTable";
import { TableUIDropdown } from "@/shared/table/TableUIDropdown";
import type { ColumnDescriptor } from "@/shared/table/columnTypes";
import type { DraftPurchaseOrder } from "./draftPurchaseOrders";
import { formatRupeesTwoDecimals } from "@/shared/format";

/** What the chooser resolves to start a new purchase order instead of appending. */
export const NEW_PURCHASE_ORDER = "__new__";

const TABLE_ID = "append-draft-chooser";

/** "₹" and the amount with Indian grouping and two decimals; a missing amount reads as 0. */
export const formatDraftAmount = (value: number | null | undefined) =>
  formatRupeesTwoDecimals(typeof value === "number" && Number.isFinite(value) ? value : 0);

export type AppendDraftChooserModalProps = {
  rows: DraftPurchaseOrder[];
  /** Which products are appended, as the text names them: "this RFQ's products", say. */
  sourceProducts?: string;
  res: ModalResolve<string>;
};

function draftColumns(choose: (id: string) => void): ColumnDescriptor<DraftPurchaseOrder>[] {
  return [
    { key: "poNumber", label: "PO Number", render: (draft) => draft.poNumber || "—" },
    { key: "products", label: "Products", render: (draft) => (draft.productCodeNames ?? []).filter(Boolean).join(", ") || "—" },
    { key: "contactPerson", label: "Contact Person", render: (draft) => draft.supplierContactPersonName || "—" },
    { key: "qty", label: "Qty", render: (draft) => String(draft.totalQuantity ?? 0) },
    { key: "price", label: "Price", render: (draft) => formatDraftAmount(draft.productsSubtotal) },
    { key: "total", label: "Total", render: (draft) => formatDraftAmount(draft.totalAmount) },
    { key: "dateOfPo", label: "PO Date", defaultVisible: false, render: (draft) => formatDate(draft.dateOfPo) },
    {
      key: "select",
      label: "",
      render: (draft) => (
        <Button size="sm" onPress={() => choose(draft._id)}>
          Append here
        </Button>
      ),
    },
  ];
}

/** Lets the user append to one of the supplier's drafts or start a new purchase order. */
export function AppendDraftChooserModal({ rows, sourceProducts = "this RFQ's products", res }: AppendDraftChooserModalProps) {
  return (
    <div className="flex flex-col gap-4 p-6">
      <div className="flex items-start justify-between gap-3">
        <div>
          <h2 className="text-xl font-semibold">Append to an existing draft PO</h2>
          <p className="text-sm text-muted">
            {`This supplier already has draft purchase order(s). Pick one to add ${sourceProducts} into it, or create a new purchase order.`}
          </p>
        </div>
        <TableUIDropdown idOfTable={TABLE_ID} hiddenKeys={["select"]} />
      </div>
      <DataTable id={TABLE_ID} columns={draftColumns(res)} data={rows} keyExtractor={(draft) => draft._id} emptyMessage="No draft purchase orders." />
      <div className="flex justify-end">
        <Button variant="primary" onPress={() => res(NEW_PURCHASE_ORDER)}>
          Create New Purchase Order
        </Button>
      </div>
    </div>
  );
}
