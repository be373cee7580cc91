import { useEffect, useState } from "react";
import { globalLoader } from "@/core/loader";
import { useModal } from "@/core/modals";
import { usePageReady } from "@/core/routes";
import { showToast } from "@/shared/kit";
import type { EntryMember, LoadedEntry } from "./entryMember";
import type { EntryLinesApi } from "./useEntryLines";

/**
 * Runs the member's load once (under the global loader when it names one) and fills the form;
 * a refusal is told and, where it names a page, leaves for it. A load that arrives after the
 * page has gone is dropped.
 */
export function useMemberLoad(member: EntryMember, load: EntryLinesApi["load"]) {
  const { closeAllAndNavigate } = useModal();
  const [entry, setEntry] = useState<LoadedEntry>();
  const [autoNumbering, setAutoNumbering] = useState(false);
  const [answered, setAnswered] = useState(false);
  // The route's loader goes once the load is answered, also for a member with no loader of its own.
  usePageReady(answered);

  useEffect(() => {
    let current = true;
    const token = member.loader ? globalLoader.show(...member.loader) : undefined;
    void member
      .load()
      .then((outcome) => {
        if (!current) return;
        if (outcome.ok) {
          load(outcome.entry.values, outcome.entry.appendStart ?? null);
          setEntry(outcome.entry);
          setAutoNumbering(outcome.entry.autoNumbering);
          return;
        }
        setAutoNumbering(outcome.autoNumbering ?? false);
        showToast(outcome.message, { variant: outcome.variant });
        if (outcome.to) closeAllAndNavigate(outcome.to);
      })
      .finally(() => {
        if (token) globalLoader.hide(token);
        if (current) setAnswered(true);
      });
    return () => {
      current = false;
    };
    // One load per member; the member is made once per route.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [member]);

  return { entry, autoNumbering };
}
