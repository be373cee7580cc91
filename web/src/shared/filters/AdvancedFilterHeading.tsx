/** "Advanced Filters" with the number of criteria the form holds. */
export function AdvancedFilterHeading({ activeCount }: { activeCount: number }) {
  return (
    <div className="flex items-center gap-3">
      <h2 className="text-xl font-semibold">Advanced Filters</h2>
      <span className="rounded-full bg-default px-2 py-0.5 text-xs">{activeCount} active</span>
    </div>
  );
}
