import { useCallback, useEffect, useState } from "react";
import { globalLoader } from "@/core/loader";
import { showToast } from "@/shared/kit";
import { fetchVendorDetail, type VendorDetail } from "./vendorDetailRequests";

/** Reads one vendor under the loader "Loading vendor…", again whenever `reload` is called; undefined until it has loaded. */
export function useVendorDetail(eventId: string, invitationId: string, enabled: boolean) {
  const [loaded, setLoaded] = useState<{ key: string; detail: VendorDetail }>();
  const [round, setRound] = useState(0);
  const reload = useCallback(() => setRound((n) => n + 1), []);
  const key = `${eventId}/${invitationId}`;

  useEffect(() => {
    if (!enabled) return;
    let active = true;
    const token = globalLoader.show("Loading vendor…");
    void fetchVendorDetail(eventId, invitationId)
      .then((result) => {
        if (!active) return;
        if (result.ok && result.data) setLoaded({ key, detail: result.data });
        else showToast((!result.ok && result.message) || "Failed to load vendor", { variant: "danger" });
      })
      .finally(() => globalLoader.hide(token));
    return () => {
      active = false;
    };
  }, [eventId, invitationId, key, enabled, round]);

  return { detail: loaded?.key === key ? loaded.detail : undefined, reload };
}
