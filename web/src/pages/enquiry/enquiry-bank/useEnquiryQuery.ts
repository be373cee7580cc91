import { decodeEnquiryQuery, enquiryBankAddress, type EnquiryQuery } from "@vornhal/model/records/enquiryQuery";
import { useCallback, useMemo } from "react";
import { useLocation, useNavigate } from "react-router-dom";

/** The bank's filter, kept in the address's `q`; every change replaces the history entry. */
export function useEnquiryQuery() {
  const { search } = useLocation();
  const navigate = useNavigate();
  const encoded = new URLSearchParams(search).get("q");
  const query = useMemo(() => decodeEnquiryQuery(encoded), [encoded]);

  const replaceQuery = useCallback(
    (next: EnquiryQuery) => navigate({ search: enquiryBankAddress(next).replace(/^\/enquiry/, "") }, { replace: true }),
    [navigate],
  );
  const setQuery = useCallback((partial: Partial<EnquiryQuery>) => replaceQuery({ ...query, ...partial }), [query, replaceQuery]);
  const resetQuery = useCallback(() => replaceQuery({}), [replaceQuery]);
  return { query, hasQueryParam: encoded !== null, setQuery, replaceQuery, resetQuery };
}

/** Opens the bank on a filter, replacing the history entry. */
export function useOpenEnquiryQuery() {
  const navigate = useNavigate();
  return useCallback((query: EnquiryQuery) => navigate(enquiryBankAddress(query), { replace: true }), [navigate]);
}
