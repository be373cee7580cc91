import { X } from "lucide-react";
import { filterChipLabel } from "./deskFilterCounts";

/** "<n> filter(s)" with a button that empties the advanced criteria; nothing while none is active. */
export function ClearFiltersChip({ count, onClear }: { count: number; onClear: () => void }) {
  if (count <= 0) return null;
  return (
    <span className="inline-flex items-center gap-1 rounded-full bg-accent/15 px-2 py-0.5 text-xs text-accent">
      {filterChipLabel(count)}
      <button type="button" aria-label="Clear advanced filters" className="rounded-full p-0.5 hover:bg-accent/20" onClick={onClear}>
        <X className="size-3" aria-hidden />
      </button>
    </span>
  );
}
