import { useCallback, useState } from "react";
import { usePurchaseOrderDefaults } from "./purchaseOrderDefaultsStore";
import { emptyQuery, type PurchaseOrderQuery } from "./purchaseOrderListQuery";

/**
 * The list's filters (page state, not in the address) and its page from 0. The stored default
 * status is the starting filter and what "Reset Filters" returns to; choosing a new default
 * applies it at once. Any change of the filters goes back to the first page.
 */
export function usePurchaseOrderQuery() {
  const setDefaultStatus = usePurchaseOrderDefaults((state) => state.setDefaultStatus);
  const [query, setQuery] = useState<PurchaseOrderQuery>(() => ({ ...emptyQuery, status: usePurchaseOrderDefaults.getState().defaultStatus }));
  const [page, setPage] = useState(0);

  const changeQuery = useCallback((patch: Partial<PurchaseOrderQuery>) => {
    setQuery((current) => ({ ...current, ...patch }));
    setPage(0);
  }, []);
  const resetFilters = useCallback(() => changeQuery({ ...emptyQuery, status: usePurchaseOrderDefaults.getState().defaultStatus }), [changeQuery]);
  const chooseDefaultStatus = useCallback(
    (status: string) => {
      setDefaultStatus(status);
      changeQuery({ status });
    },
    [changeQuery, setDefaultStatus],
  );

  return { query, page, setPage, changeQuery, resetFilters, chooseDefaultStatus };
}
