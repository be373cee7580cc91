/** Pulsing placeholder tables while an analytics panel loads. */
export function AnalyticsSkeleton({ tables = 2, rows = 5, columns = 5 }: { tables?: number; rows?: number; columns?: number }) {
  return (
    <div role="status" className="flex flex-col gap-4">
      <span className="sr-only">Loading analytics…</span>
      {Array.from({ length: tables }, (_, table) => (
        <div key={table} aria-hidden className="flex animate-pulse flex-col gap-2">
          <div className="h-4 w-40 rounded bg-default" />
          {Array.from({ length: rows }, (_, row) => (
            <div key={row} className="grid gap-2" style={{ gridTemplateColumns: `repeat(${columns}, minmax(0, 1fr))` }}>
              {Array.from({ length: columns }, (_, column) => (
                <div key={column} className="h-3 rounded bg-default" />
              ))}
            </div>
          ))}
        </div>
      ))}
    </div>
  );
}
