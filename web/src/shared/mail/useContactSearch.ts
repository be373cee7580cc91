import { useEffect, useRef, useState } from "react";
import type { DataResult } from "@/core/service";
import { useDebouncedValue } from "@/shared/pageUtils";

const SEARCH_DELAY_MS = 250;

export type ContactRow = { _id: string; email?: string };
export type ContactSearch<Row extends ContactRow> = { rows: Row[]; loading: boolean; error?: string };

/** The texts a search shows when it is refused (403) or fails otherwise. */
export type ContactSearchFailures = { noAccess: string; failed: string };

/** A party's contact persons for the query, 250 ms after its last change; only the latest search's reply is used. */
export function useContactSearch<Row extends ContactRow>(
  partyId: string | undefined,
  query: string,
  enabled: boolean,
  search: (partyId: string, query: string) => Promise<DataResult<Row[]>>,
  failures: ContactSearchFailures,
): ContactSearch<Row> {
  const debounced = useDebouncedValue(query, SEARCH_DELAY_MS);
  const [state, setState] = useState<ContactSearch<Row>>({ rows: [], loading: enabled });
  const latest = useRef(0);
  const { noAccess, failed } = failures;

  useEffect(() => {
    if (!enabled || !partyId) return;
    const ticket = ++latest.current;
    setState((previous) => ({ ...previous, loading: true, error: undefined }));
    void search(partyId, debounced).then((result) => {
      if (ticket !== latest.current) return;
      if (result.ok) setState({ rows: Array.isArray(result.data) ? result.data : [], loading: false });
      else setState({ rows: [], loading: false, error: result.status === 403 ? noAccess : failed });
    });
  }, [partyId, debounced, enabled, search, noAccess, failed]);

  return state;
}
