import type { EventGroupsView } from "@vornhal/model/records/sourcingEnquiryList";
import { useCallback, useEffect, useRef, useState } from "react";
import { globalLoader } from "@/core/loader";
import { showToast } from "@/shared/kit";
import { fetchEventGroups } from "../enquiryRequests";

/** One event's detail; `loaded` turns true after the first reply, whatever it was. */
export function useEventGroups(eventId: string) {
  const [view, setView] = useState<EventGroupsView | null>(null);
  const [loaded, setLoaded] = useState(false);
  const latest = useRef(0);

  const load = useCallback(async () => {
    const ticket = ++latest.current;
    const token = globalLoader.show("Loading enquiry…");
    const result = await fetchEventGroups(eventId);
    globalLoader.hide(token);
    if (ticket !== latest.current) return;
    if (result.ok)
      setView(result.data?.event ? { event: result.data.event, groups: Array.isArray(result.data.groups) ? result.data.groups : [] } : null);
    else showToast(result.message, { variant: "danger" });
    setLoaded(true);
  }, [eventId]);

  useEffect(() => {
    void load();
    return () => {
      latest.current += 1;
    };
  }, [load]);

  return { view, loaded, reload: load };
}
