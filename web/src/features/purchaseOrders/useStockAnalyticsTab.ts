import { useCallback, useEffect, useRef, useState } from "react";
import { failureText } from "@/features/sales/analyticsRequest";
import { fetchStockAnalytics } from "./stockAnalyticsRequest";
import type { StockAnalyticsTab } from "./stockAnalyticsTypes";

type Shown = { key: string; data?: unknown; error?: string };

/**
 * The figures of the open tab. Replies are kept for the life of the modal by "<code id>::<tab>";
 * a tab without one asks the service, cancelling that tab's earlier request. Every request is
 * numbered, and only the latest may change the screen: a cancelled or overtaken one changes nothing.
 */
export function useStockAnalyticsTab<T>(productCodeId: string, tab: StockAnalyticsTab) {
  const [cache] = useState(() => new Map<string, unknown>());
  const pending = useRef(new Map<StockAnalyticsTab, AbortController>());
  const latest = useRef(0);
  const [shown, setShown] = useState<Shown>({ key: "" });
  const [reloads, setReloads] = useState(0);
  const key = `${productCodeId}::${tab}`;

  useEffect(() => {
    const request = ++latest.current;
    if (cache.has(key)) {
      setShown({ key, data: cache.get(key) });
      return;
    }
    pending.current.get(tab)?.abort();
    const controller = new AbortController();
    pending.current.set(tab, controller);
    setShown({ key });
    const isCurrent = () => request === latest.current && !controller.signal.aborted;
    fetchStockAnalytics(productCodeId, tab, controller.signal).then(
      (data) => {
        if (!isCurrent()) return;
        cache.set(key, data);
        setShown({ key, data });
      },
      (error: unknown) => {
        if (isCurrent()) setShown({ key, error: failureText(error) });
      },
    );
  }, [cache, key, productCodeId, tab, reloads]);

  useEffect(() => {
    const requests = pending.current;
    return () => requests.forEach((controller) => controller.abort());
  }, []);

  const retry = useCallback(() => {
    cache.delete(key);
    setReloads((n) => n + 1);
  }, [cache, key]);

  // A kept reply shows at once, before the effect has run for the new tab.
  const current = shown.key === key;
  return { data: (current ? shown.data : cache.get(key)) as T | undefined, error: current ? shown.error : undefined, retry };
}
