import { useCallback, useEffect, useState } from "react";
import { wsClient } from "@/core/session";

/**
 * Counts the "sent" messages of a socket event while the page is open (nothing without an
 * event). The notice is open while the count is above 0; closing it resets the count, so
 * messages that came while it was open are covered by it.
 */
export function useSentNotice(event: string | undefined) {
  const [count, setCount] = useState(0);
  useEffect(() => {
    if (!event) return;
    return wsClient.sub(event, () => setCount((current) => current + 1));
  }, [event]);
  const close = useCallback(() => setCount(0), []);
  return { count, close };
}
