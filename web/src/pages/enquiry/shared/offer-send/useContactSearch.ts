import { useEffect, useRef, useState } from "react";
import { useDebouncedValue } from "@/shared/pageUtils";
import { searchContactPersons, type ContactRow } from "./contactPersonSearch";

const SEARCH_DELAY_MS = 250;
export const NO_CONTACT_ACCESS = "You don't have access to contact persons — use the custom email field below.";

export type ContactSearch = { rows: ContactRow[]; loading: boolean; error?: string };

/** Contact persons of the customer for the query, 250 ms after its last change; only the latest search's reply is used. */
export function useContactSearch(customerId: string | undefined, query: string, enabled: boolean): ContactSearch {
  const debounced = useDebouncedValue(query, SEARCH_DELAY_MS);
  const [state, setState] = useState<ContactSearch>({ rows: [], loading: enabled });
  const latest = useRef(0);

  useEffect(() => {
    if (!enabled || !customerId) return;
    const ticket = ++latest.current;
    setState((previous) => ({ ...previous, loading: true, error: undefined }));
    void searchContactPersons(customerId, debounced).then((result) => {
      if (ticket !== latest.current) return;
      if (result.ok) setState({ rows: Array.isArray(result.data) ? result.data : [], loading: false });
      else setState({ rows: [], loading: false, error: result.status === 403 ? NO_CONTACT_ACCESS : "Failed to load contact persons." });
    });
  }, [customerId, debounced, enabled]);

  return state;
}
