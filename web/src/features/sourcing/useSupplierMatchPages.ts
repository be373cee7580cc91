import { useEffect, useMemo, useState } from "react";
import { pageSuppliers, sortSuppliers, type MatchedSupplier } from "./supplierMatchOrder";
import { useSupplierMatchSort } from "./supplierMatchSortStore";

/** The matched suppliers sorted by the kept choice and paged, back on page 1 whenever either changes. */
export function useSupplierMatchPages(suppliers: MatchedSupplier[]) {
  const sort = useSupplierMatchSort((state) => state.sort);
  const pages = useMemo(() => pageSuppliers(sortSuppliers(suppliers, sort)), [suppliers, sort]);
  const [page, setPage] = useState(1);
  useEffect(() => setPage(1), [pages]);
  const current = Math.min(page, Math.max(pages.length, 1));
  const offset = pages.slice(0, current - 1).reduce((sum, earlier) => sum + earlier.length, 0);
  return { rows: pages[current - 1] ?? [], page: current, pageCount: pages.length, offset, goTo: setPage };
}
