import { useCallback, useMemo, useState } from "react";
import { useSearchParams } from "react-router-dom";
import { noFilters, readFilters, writeFilters, type EnquiryFilters } from "./enquiryFilters";

/**
 * The filters kept in the query string (each change replaces the history entry) and the
 * page index from 0, which every filter change sets back to the first page.
 */
export function useEnquiryFilters() {
  const [params, setParams] = useSearchParams();
  const [page, setPage] = useState(0);
  const search = params.toString();
  const filters = useMemo(() => readFilters(new URLSearchParams(search)), [search]);

  const changeFilters = useCallback(
    (patch: Partial<EnquiryFilters>) => {
      setParams((current) => writeFilters(current, { ...readFilters(current), ...patch }), { replace: true });
      setPage(0);
    },
    [setParams],
  );
  const resetFilters = useCallback(() => changeFilters(noFilters), [changeFilters]);

  return { filters, page, setPage, changeFilters, resetFilters };
}
