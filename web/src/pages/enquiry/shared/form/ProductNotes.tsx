import { lexicalStateToHtml } from "@/features/editors";
import { SafeHtml } from "@/shared/kit";
import { notesHtml } from "@/shared/productLines";

/** The code's own notes, sanitised; a stored editor state is turned into HTML first. */
export function ProductNotes({ notes }: { notes: string }) {
  return (
    <div className="flex-1 rounded-lg border border-border p-2 text-sm">
      <p className="mb-1 text-xs font-semibold text-muted">Product notes</p>
      <SafeHtml html={notesHtml(notes, lexicalStateToHtml)} fallback={<span className="text-muted">No product notes available</span>} />
    </div>
  );
}
