import axios from "axios";
import { createContext, useCallback, useContext, useEffect, useRef, useState } from "react";
import type { ProductAnalyticsKind } from "@vornhal/model/requests";
import { failureText, postAnalytics, type AnalyticsBody, type AnalyticsReply } from "./analyticsRequests";

/** Replies kept while the analytics modal is open, by "<kind>::<context JSON>". */
export type AnalyticsCache = Map<string, unknown>;
export const AnalyticsCacheContext = createContext<AnalyticsCache | null>(null);

export const analyticsCacheKey = (kind: string, query: unknown) => `${kind}::${JSON.stringify(query)}`;

const headWide = new Set<string>(["head-codes-purchase", "head-codes-quotation"]);

const isAbort = (error: unknown) =>
  axios.isCancel(error) || (error instanceof DOMException && error.name === "AbortError") || (error as { name?: string })?.name === "CanceledError";

type PanelState<T> = { key: string; data?: T; error?: string };

/**
 * One panel's analytics: a cached reply at once, else a new request (the panel's previous one
 * aborted). Only the reply of the latest request is shown; errors of older or aborted ones are dropped.
 * Head-wide panels keep no cache: their retry just asks again.
 */
export function useProductAnalytics<K extends ProductAnalyticsKind>(kind: K, query: AnalyticsBody<K>) {
  type T = AnalyticsReply<K>;
  const modalCache = useContext(AnalyticsCacheContext);
  const cache = headWide.has(kind) ? null : modalCache;
  const key = analyticsCacheKey(kind, query);
  const [state, setState] = useState<PanelState<T>>(() => ({ key, data: cache?.get(key) as T | undefined }));
  const [attempt, setAttempt] = useState(0);
  const sequence = useRef(0);
  const pending = useRef<AbortController | null>(null);
  const body = useRef(query);
  body.current = query;

  useEffect(() => {
    if (cache?.has(key)) {
      setState({ key, data: cache.get(key) as T });
      return;
    }
    pending.current?.abort();
    const controller = new AbortController();
    pending.current = controller;
    const mine = ++sequence.current;
    setState({ key });
    postAnalytics(kind, body.current, controller.signal).then(
      (data) => {
        if (mine !== sequence.current) return;
        cache?.set(key, data);
        setState({ key, data });
      },
      (error: unknown) => {
        if (mine !== sequence.current || controller.signal.aborted || isAbort(error)) return;
        setState({ key, error: failureText(error) });
      },
    );
  }, [cache, kind, key, attempt]);

  useEffect(() => () => pending.current?.abort(), []);

  const retry = useCallback(() => {
    cache?.delete(key);
    setAttempt((n) => n + 1);
  }, [cache, key]);

  const current = state.key === key;
  return { data: current ? state.data : undefined, error: current ? state.error : undefined, retry };
}
