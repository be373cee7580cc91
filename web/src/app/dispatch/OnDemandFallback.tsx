/** Shown while an entry module loads: a light neutral screen with a small spinning ring. */
export function OnDemandFallback() {
  return (
    <div className="flex h-screen w-screen items-center justify-center bg-neutral-100 dark:bg-neutral-900" data-testid="on-demand-fallback">
      <div role="status" aria-label="Loading" className="h-6 w-6 animate-spin rounded-full border-2 border-neutral-300 border-t-neutral-600" />
    </div>
  );
}
