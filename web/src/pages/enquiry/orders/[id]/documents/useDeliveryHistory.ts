import { useCallback, useEffect, useRef, useState } from "react";
import { showToast } from "@/shared/kit";
import {
  fetchLinkedDeliveryNotes,
  fetchOrderDeliveryEntries,
  type DeliveryEntry,
  type EntryStatusFilter,
  type LinkedDeliveryNote,
} from "./deliveryHistoryRequests";

export type HistoryTab = "all" | "pending" | "approved" | "rejected" | "notes";

const statusOfTab = (tab: Exclude<HistoryTab, "notes">): EntryStatusFilter => (tab === "all" ? undefined : tab);

/**
 * The lists of an order's delivery history: the entries of the chosen status tab, or its linked
 * delivery notes. It opens on the pending entries and moves to all of them once, when none is pending.
 */
export function useDeliveryHistory(orderId: string) {
  const [tab, setTab] = useState<HistoryTab>("pending");
  const [entries, setEntries] = useState<DeliveryEntry[] | undefined>(undefined);
  const [total, setTotal] = useState(0);
  const [notes, setNotes] = useState<LinkedDeliveryNote[] | undefined>(undefined);
  const [reloads, setReloads] = useState(0);
  const firstPendingSeen = useRef(false);

  useEffect(() => {
    let live = true;
    if (tab === "notes") {
      setNotes(undefined);
      void fetchLinkedDeliveryNotes(orderId).then((result) => {
        if (!live) return;
        if (!result.ok) showToast(result.message, { variant: "danger" });
        setNotes(result.ok ? (result.data?.docs ?? []) : []);
      });
    } else {
      setEntries(undefined);
      void fetchOrderDeliveryEntries(orderId, statusOfTab(tab)).then((result) => {
        if (!live) return;
        if (!result.ok) {
          showToast("Failed to load deliveries", { variant: "danger" });
          setEntries([]);
          return;
        }
        const docs = result.data?.docs ?? [];
        const firstPending = tab === "pending" && !firstPendingSeen.current;
        if (tab === "pending") firstPendingSeen.current = true;
        if (firstPending && docs.length === 0) return setTab("all");
        setEntries(docs);
        setTotal(result.data?.total ?? docs.length);
      });
    }
    return () => {
      live = false;
    };
  }, [orderId, tab, reloads]);

  const reload = useCallback(() => setReloads((count) => count + 1), []);
  return { tab, setTab, entries, total, notes, reload };
}
