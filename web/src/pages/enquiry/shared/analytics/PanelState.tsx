import type { ReactNode } from "react";
import { AnalyticsError, AnalyticsSkeleton } from "@/features/sales";

/** A panel's body: its skeleton while loading, its error with "Retry", else its content. */
export function PanelState<T>({ state, children }: { state: { data?: T; error?: string; retry: () => void }; children: (data: T) => ReactNode }) {
  if (state.error) return <AnalyticsError message={state.error} onRetry={state.retry} />;
  if (state.data === undefined) return <AnalyticsSkeleton />;
  return <>{children(state.data)}</>;
}
