import { useEffect, useRef } from "react";
import { useSearchParams } from "react-router-dom";

/** Each opener settles when what it opened is closed. */
export type QueryOpeners = {
  openDetail: (eventId: string) => Promise<unknown>;
  openVendor: (eventId: string, invitationId: string) => Promise<unknown> | false;
};

/**
 * `eventId` in the query string opens the event's detail, and `quotationId` the vendor page
 * above it, once for each new pair. When everything opened is closed again, each key is taken
 * out of the address if it still holds the value handled (only while the page is mounted),
 * and the pair is forgotten so that the same link opens it again.
 */
export function useOpenFromQuery({ openDetail, openVendor }: QueryOpeners) {
  const [params, setParams] = useSearchParams();
  const eventId = params.get("eventId") ?? "";
  const quotationId = params.get("quotationId") ?? "";
  const handled = useRef<string | null>(null);
  const mounted = useRef(true);
  const openers = useRef({ openDetail, openVendor });
  // The address as it is now: a modal closes long after the render that opened it.
  const live = useRef({ params, setParams });
  useEffect(() => {
    openers.current = { openDetail, openVendor };
    live.current = { params, setParams };
  });

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  useEffect(() => {
    if (!eventId) return;
    const pair = JSON.stringify([eventId, quotationId]);
    if (handled.current === pair) return;
    handled.current = pair;
    const closed: Array<Promise<unknown>> = [openers.current.openDetail(eventId)];
    const vendor = quotationId ? openers.current.openVendor(eventId, quotationId) : false;
    if (vendor) closed.push(vendor);
    void Promise.all(closed).then(() => {
      if (!mounted.current) return;
      if (handled.current === pair) handled.current = null;
      const next = new URLSearchParams(live.current.params);
      if (next.get("eventId") === eventId) next.delete("eventId");
      if (quotationId && next.get("quotationId") === quotationId) next.delete("quotationId");
      if (next.toString() !== live.current.params.toString()) live.current.setParams(next, { replace: true });
    });
  }, [eventId, quotationId]);

  /** Opens an event by putting it into the address. */
  return (id: string) =>
    setParams(
      (current) => {
        const next = new URLSearchParams(current);
        next.set("eventId", id);
        next.delete("quotationId");
        return next;
      },
      { replace: true },
    );
}
