import type { CartSupplierMatch } from "@vornhal/model/records/sourcingCart";
import { useEffect, useState } from "react";
import { DataTable } from "@/shared/table/DataTable";
import type { ColumnDescriptor } from "@/shared/table/columnTypes";
import { searchCartSuppliers } from "./cartRequests";

export type CartSupplierTableProps = {
  productHeadId: string;
  selectedMakes: readonly string[];
  /** Ids of the suppliers with a ticked contact. */
  ticked: ReadonlySet<string>;
  onTickToggle: (supplier: CartSupplierMatch) => void;
};

/** The suppliers of the head that carry every chosen make, re-read when either changes; the latest answer wins. */
function useMatchingSuppliers(productHeadId: string, makesKey: string) {
  const [state, setState] = useState<{ key: string; rows: CartSupplierMatch[] } | null>(null);
  const key = `${productHeadId}|${makesKey}`;
  useEffect(() => {
    if (!productHeadId) return;
    let active = true;
    void searchCartSuppliers(productHeadId, makesKey ? makesKey.split(",") : []).then((rows) => {
      if (active) setState({ key, rows });
    });
    return () => {
      active = false;
    };
  }, [productHeadId, makesKey, key]);
  return { rows: state?.key === key ? state.rows : [], isLoading: state?.key !== key };
}

/** Whom a cart line goes to: the head's suppliers, each ticked through its checkbox or its name. */
export function CartSupplierTable({ productHeadId, selectedMakes, ticked, onTickToggle }: CartSupplierTableProps) {
  const makesKey = selectedMakes.join(",");
  const { rows, isLoading } = useMatchingSuppliers(productHeadId, makesKey);
  if (!productHeadId) return <p className="text-sm text-muted">Pick a product head to see suppliers.</p>;

  const columns: ColumnDescriptor<CartSupplierMatch>[] = [
    {
      key: "supplier",
      label: "Supplier",
      render: (supplier) => (
        <button type="button" className="flex flex-col text-left" onClick={() => onTickToggle(supplier)}>
          <span className="font-medium">{supplier.name}</span>
          {supplier.contactPersonCount > 1 ? <span className="text-xs text-muted">{supplier.contactPersonCount} contact persons</span> : null}
        </button>
      ),
    },
    {
      key: "tick",
      label: "",
      render: (supplier) => (
        <input type="checkbox" aria-label={`Tick ${supplier.name}`} checked={ticked.has(supplier._id)} onChange={() => onTickToggle(supplier)} />
      ),
    },
  ];
  return (
    <DataTable
      id="procurement-supplier-search"
      columns={columns}
      data={rows}
      keyExtractor={(supplier) => supplier._id}
      isLoading={isLoading}
      emptyMessage={makesKey ? "No supplier matches both this head and the selected makes." : "No supplier registered for this head."}
    />
  );
}
