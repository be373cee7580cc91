import { useCallback, useEffect, useState } from "react";
import { showToast } from "@/shared/kit";
import { hasPendingDeliveries, readSalesOrder } from "./salesOrderRequests";
import type { SalesOrder } from "./salesOrderTypes";

export type SalesOrderState =
  { phase: "loading" } | { phase: "missing" } | { phase: "failed" } | { phase: "loaded"; order: SalesOrder; pendingDeliveries: boolean };

/** Reads one order and whether deliveries of it wait for approval, again whenever `reload` is called. */
export function useSalesOrder(orderId: string): { state: SalesOrderState; reload: () => void } {
  const [state, setState] = useState<SalesOrderState>({ phase: "loading" });
  const [round, setRound] = useState(0);
  const reload = useCallback(() => setRound((n) => n + 1), []);
  useEffect(() => {
    let active = true;
    void (async () => {
      const result = await readSalesOrder(orderId);
      if (!active) return;
      if (!result.ok) {
        if (result.status === 404) setState({ phase: "missing" });
        else {
          showToast("Failed to load order", { variant: "danger" });
          setState((previous) => (previous.phase === "loaded" && previous.order._id === orderId ? previous : { phase: "failed" }));
        }
        return;
      }
      if (!result.data?._id) {
        setState({ phase: "missing" });
        return;
      }
      const order = result.data;
      setState((previous) => ({ phase: "loaded", order, pendingDeliveries: previous.phase === "loaded" && previous.pendingDeliveries }));
      const pendingDeliveries = await hasPendingDeliveries(orderId);
      if (active) setState({ phase: "loaded", order, pendingDeliveries });
    })();
    return () => {
      active = false;
    };
  }, [orderId, round]);
  return { state, reload };
}
