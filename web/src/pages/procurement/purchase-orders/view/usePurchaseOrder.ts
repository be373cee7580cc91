import type { PurchaseOrderRead } from "@vornhal/model/records/purchaseOrderRecords";
import { useCallback, useEffect, useState } from "react";
import { globalLoader } from "@/core/loader";
import { showToast } from "@/shared/kit";
import { fetchPurchaseOrder } from "./purchaseOrderViewRequests";

/**
 * Reads one order under the loader "Loading purchase order...", again on `reload`; undefined
 * until it has loaded. `failure` holds why it could not be read, for the page to say so.
 */
export function usePurchaseOrder(id: string) {
  const [loaded, setLoaded] = useState<{ id: string; order: PurchaseOrderRead }>();
  const [failed, setFailed] = useState<{ id: string; message: string }>();
  const [round, setRound] = useState(0);
  const reload = useCallback(() => setRound((n) => n + 1), []);

  useEffect(() => {
    let active = true;
    const token = globalLoader.show("Loading purchase order...");
    void fetchPurchaseOrder(id)
      .then((result) => {
        if (!active) return;
        if (result.ok && result.data) {
          setLoaded({ id, order: result.data });
          setFailed(undefined);
          return;
        }
        const message = (!result.ok && result.message) || "Failed to load purchase order";
        setFailed({ id, message });
        showToast(message, { variant: "danger" });
      })
      .finally(() => globalLoader.hide(token));
    return () => {
      active = false;
    };
  }, [id, round]);

  return { order: loaded?.id === id ? loaded.order : undefined, failure: failed?.id === id ? failed.message : undefined, reload };
}
