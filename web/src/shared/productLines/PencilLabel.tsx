import { Pencil } from "lucide-react";
import { showRoutedPageModal } from "@/core/modals";

/** A label whose pencil opens the page that keeps its records, as a page modal. */
export function PencilLabel({ text, editLabel, address }: { text: string; editLabel: string; address: string }) {
  return (
    <span className="flex items-center gap-1">
      {text}
      <button type="button" aria-label={editLabel} onClick={() => void showRoutedPageModal(address)}>
        <Pencil className="size-3" aria-hidden />
      </button>
    </span>
  );
}
