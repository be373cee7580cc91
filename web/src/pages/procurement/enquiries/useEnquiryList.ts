import { ENQUIRY_LIST_PAGE_SIZE, type EnquiryListRow } from "@vornhal/model/records/sourcingEnquiryList";
import { useCallback, useEffect, useRef, useState } from "react";
import { globalLoader } from "@/core/loader";
import { showToast } from "@/shared/kit";
import { listRequestOf, type EnquiryFilters } from "./enquiryFilters";
import { fetchEnquiryPage } from "./enquiryRequests";

/** Pages of the list: at least one, even with nothing listed. */
export const pageCountOf = (total: number) => Math.max(1, Math.ceil(total / ENQUIRY_LIST_PAGE_SIZE));

/** The list under the filters at the page; a reply to an outdated request is dropped. */
export function useEnquiryList(filters: EnquiryFilters, page: number) {
  const [rows, setRows] = useState<EnquiryListRow[]>([]);
  const [total, setTotal] = useState(0);
  const [isLoading, setIsLoading] = useState(true);
  const [reloads, setReloads] = useState(0);
  const latest = useRef(0);
  const filterKey = JSON.stringify(filters);

  useEffect(() => {
    const ticket = ++latest.current;
    setIsLoading(true);
    const token = globalLoader.show("Loading enquiries...");
    void fetchEnquiryPage(listRequestOf(JSON.parse(filterKey) as EnquiryFilters, page, ENQUIRY_LIST_PAGE_SIZE))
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
  }, [filterKey, page, reloads]);

  useEffect(
    () => () => {
      // Unmounted: whatever is still on its way belongs to no one.
      latest.current += 1;
    },
    [],
  );

  const reload = useCallback(() => setReloads((count) => count + 1), []);
  return { rows, total, pageCount: pageCountOf(total), isLoading, reload };
}
