import { Pencil } from "lucide-react";
import type { ReactNode } from "react";
import { HoverCard } from "./HoverCard";

export const LOADING = "Loading...";

/** A name with the hover card of a customer or contact person beside it. */
export function PartyHoverCard({ shown, label, onOpen, children }: { shown: string; label: string; onOpen: () => void; children: ReactNode }) {
  return (
    <span className="inline-flex items-center gap-1">
      <span>{shown}</span>
      <HoverCard label={label} openDelayMs={150} closeDelayMs={100} onOpen={onOpen}>
        {children}
      </HoverCard>
    </span>
  );
}

/** The card's first line: the caption, the name (or "Loading...") and the pencil that opens the editor. */
export function NameLine({
  caption,
  name,
  editLabel,
  onEdit,
}: {
  caption: string;
  name: string | undefined;
  editLabel: string;
  onEdit?: () => void;
}) {
  return (
    <p className="flex items-center gap-1">
      <span className="font-semibold">{caption}</span>
      <span>{name ?? LOADING}</span>
      <button
        type="button"
        title={editLabel}
        aria-label={editLabel}
        className="ml-auto rounded p-1 hover:bg-default disabled:opacity-40"
        disabled={!onEdit}
        onClick={onEdit}
      >
        <Pencil className="size-3.5" aria-hidden />
      </button>
    </p>
  );
}

/** "Caption : value", the value "Loading..." until it is known. */
export function FieldLine({ caption, value }: { caption: string; value: string | undefined }) {
  return (
    <p>
      <span className="font-semibold">{caption}</span>
      {value ?? LOADING}
    </p>
  );
}
