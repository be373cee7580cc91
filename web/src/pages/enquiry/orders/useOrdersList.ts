import { useCallback, useEffect, useRef, useState } from "react";
import { globalLoader } from "@/core/loader";
import { showToast } from "@/shared/kit";
import type { OrderFilterBody } from "./orderFilter";
import { fetchOrdersPage, pageCountOf, type OrderRow } from "./orderListRequests";

const totalOf = (body: unknown) => {
  const total = (body as { total?: unknown } | undefined)?.total;
  return typeof total === "number" && Number.isFinite(total) ? total : 0;
};

/** The orders list: back to page 1 whenever the filter changes (compared as JSON); only the latest reply is used. */
export function useOrdersList(filters: OrderFilterBody) {
  const [rows, setRows] = useState<OrderRow[]>([]);
  const [total, setTotal] = useState<number | undefined>(undefined);
  const [page, setPage] = useState(1);
  const [isLoading, setIsLoading] = useState(false);
  const latest = useRef(0);
  const filterKey = JSON.stringify(filters);

  const load = useCallback(async (filter: OrderFilterBody, target: number) => {
    const ticket = ++latest.current;
    setIsLoading(true);
    setPage(target);
    const token = globalLoader.show("Loading orders...");
    try {
      const result = await fetchOrdersPage(filter, target);
      if (ticket !== latest.current) return;
      if (result.ok) {
        setRows(Array.isArray(result.data) ? result.data : []);
        setTotal(totalOf(result.body));
      } else showToast("Failed to load orders", { variant: "danger" });
    } finally {
      globalLoader.hide(token);
      if (ticket === latest.current) setIsLoading(false);
    }
  }, []);

  useEffect(() => {
    void load(JSON.parse(filterKey) as OrderFilterBody, 1);
  }, [filterKey, load]);

  const changePage = useCallback((target: number) => void load(JSON.parse(filterKey) as OrderFilterBody, target), [filterKey, load]);
  const reloadCurrent = useCallback(() => void load(JSON.parse(filterKey) as OrderFilterBody, page), [filterKey, load, page]);
  const reloadFirst = useCallback(() => void load(JSON.parse(filterKey) as OrderFilterBody, 1), [filterKey, load]);

  return { rows, total, page, totalPages: pageCountOf(total ?? 0), isLoading, changePage, reloadCurrent, reloadFirst };
}
