import { useEffect, useState } from "react";
import { orderViewOneRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";
import type { AcknowledgedOrder } from "./acknowledgedOrder";

export type AcknowledgedOrderState =
  { status: "loading" } | { status: "failed"; message: string } | { status: "missing" } | { status: "loaded"; order: AcknowledgedOrder };

/** The order behind an acknowledgment row, read once when the modal opens. */
export function useAcknowledgedOrder(orderId: string): AcknowledgedOrderState {
  const [state, setState] = useState<AcknowledgedOrderState>({ status: "loading" });
  useEffect(() => {
    let active = true;
    void sendRequest(orderViewOneRequest, { orderId }, { fallback: "Failed to load order" }).then((result) => {
      if (!active) return;
      if (!result.ok)
        setState(result.status === 404 ? { status: "missing" } : { status: "failed", message: result.message || "Failed to load order" });
      else setState({ status: "loaded", order: result.data });
    });
    return () => {
      active = false;
    };
  }, [orderId]);
  return state;
}
