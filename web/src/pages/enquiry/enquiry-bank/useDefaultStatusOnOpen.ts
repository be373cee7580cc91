import type { EnquiryQuery } from "@vornhal/model/records/enquiryQuery";
import { useEffect, useState } from "react";
import { useEnquiryDefaults } from "./enquiryDefaultsStore";

/**
 * On first opening without `q`, a stored default status becomes the filter (replacing the
 * history entry); until that change arrives the list is not ready to load. A link's own
 * `q` wins over the default.
 */
export function useDefaultStatusOnOpen(query: EnquiryQuery, hasQueryParam: boolean, replaceQuery: (query: EnquiryQuery) => void): boolean {
  const [pendingStatus] = useState(() => (hasQueryParam ? "" : useEnquiryDefaults.getState().defaultStatus));
  const [applied, setApplied] = useState(pendingStatus === "");

  useEffect(() => {
    if (pendingStatus !== "") replaceQuery({ status: pendingStatus });
    // Only on first mount.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  useEffect(() => {
    if (!applied && query.status === pendingStatus) setApplied(true);
  }, [applied, query.status, pendingStatus]);

  return applied;
}
