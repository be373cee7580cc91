import { useEffect, useState } from "react";
import { apiClient, callService } from "@/core/service";
import type { AcknowledgedOrder } from "./acknowledgedOrder";

export type AcknowledgedOrderState = { status: "loading" } | { status: "failed"; message: string } | { status: "missing" } | { status: "loaded"; order: AcknowledgedOrder };

/** The order behind an acknowledgment row, read once when the modal opens. */
export function useAcknowledgedOrder(orderId: string): AcknowledgedOrderState {
  const [state, setState] = useState<AcknowledgedOrderState>({ status: "loading" });
  useEffect(() => {
    let active = true;
    void callService<AcknowledgedOrder | null>(apiClient.post("/api/v1/orders/view-one", { orderId }), "Failed to load order").then((result) => {
      if (!active) return;
      if (!result.ok) setState(result.status === 404 ? { status: "missing" } : { status: "failed", message: result.message || "Failed to load order" });
      else setState(result.data?._id ? { status: "loaded", order: result.data } : { status: "missing" });
    });
    return () => {
      active = false;
    };
  }, [orderId]);
  return state;
}
