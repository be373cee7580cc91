import { useCallback, useEffect, useRef, useState } from "react";
import { globalLoader } from "@/core/loader";
import type { DataResult } from "@/core/service";
import { showToast } from "../kit/showToast";

/** A page of a list as the service answers it. */
export type RowsPage<Row> = { rows?: Row[]; total?: number };

/**
 * The rows of one page of a list, fetched under the global loader whenever the request changes
 * and on `reload`; a failure is toasted and a reply to an outdated request is dropped.
 * `fetchPage` is expected to stay the same function from render to render.
 */
export function usePagedRows<Request, Row>(
  request: Request,
  fetchPage: (request: Request) => Promise<DataResult<RowsPage<Row> | null | undefined>>,
  loaderTitle: string,
) {
  const [rows, setRows] = useState<Row[]>([]);
  const [total, setTotal] = useState(0);
  const [isLoading, setIsLoading] = useState(true);
  const [reloads, setReloads] = useState(0);
  const latest = useRef(0);
  const requestKey = JSON.stringify(request);

  useEffect(() => {
    const ticket = ++latest.current;
    setIsLoading(true);
    const token = globalLoader.show(loaderTitle);
    void fetchPage(JSON.parse(requestKey) as Request)
      .then((result) => {
        if (ticket !== latest.current) return;
        if (result.ok) {
          setRows(Array.isArray(result.data?.rows) ? result.data.rows : []);
          setTotal(typeof result.data?.total === "number" ? result.data.total : 0);
        } else showToast(result.message, { variant: "danger" });
      })
      .finally(() => {
        globalLoader.hide(token);
        if (ticket === latest.current) setIsLoading(false);
      });
  }, [requestKey, reloads, loaderTitle, fetchPage]);

  useEffect(
    () => () => {
      // Unmounted: whatever is still on its way belongs to no one.
      latest.current += 1;
    },
    [],
  );

  const reload = useCallback(() => setReloads((count) => count + 1), []);
  return { rows, total, isLoading, reload };
}
